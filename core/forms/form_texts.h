// Texts that every window of the settings tool shares: the product title of its captions and
// message boxes, and the messages that more than one screen shows.
#pragma once

namespace r5 {

// Caption and message-box title.
inline constexpr char kProductTitle[] = "ＴＥＬＶＯＸＡＲ－５ ｶﾙﾉｾｯﾄｿﾌﾄ";
// Caption of a minimised window.
inline constexpr char kProductTitleShort[] = "TELVOXAR-5 ｶﾙﾉｾｯﾄｿﾌﾄ";
// Title of the input-check messages.
inline constexpr char kInputErrorTitle[] = "エラーメッセージ";
// A command was refused or went unanswered.
inline constexpr char kCmdFailedMsg[] = "ＡＴコマンドの送受信が失敗しました。";

}  // namespace r5
