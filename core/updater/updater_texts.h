// The updater's titles and the texts in which its build of the shared core differs from the
// settings tool's: message boxes, captions, the port-in-use question and the COM port dialog.
#pragma once

#include "core/forms/caption.h"
#include "core/forms/window_texts.h"
#include "core/serial/serial_line.h"

namespace r5 {

// Title of every message box of the updater, and of its captions.
inline constexpr char kUpdaterTitle[] = "ＴＥＬＶＯＸＡＲ－５ ｶﾙﾉﾊﾞｰｼﾞｮﾝｱｯﾌﾟ";
// A minimised window's caption, and the title of a message shown without one.
inline constexpr char kUpdaterTitleShort[] = "TELVOXAR-5 ｶﾙﾉﾊﾞｰｼﾞｮﾝｱｯﾌﾟ";
inline constexpr ProductTitles kUpdaterTitles{kUpdaterTitle, kUpdaterTitleShort};

// The serial layer of the updater: a send queue that holds a whole download packet, and the
// updater's title and port-in-use question.
SerialVariant UpdaterSerialVariant();

// The COM port dialog as the updater shows it.
inline constexpr CommDialogTexts kUpdaterCommDialog{
    "ＣＯＭポートの選択",
    "ＣＯＭポートを変更したら「はい」を選択してください。",
    "バージョンアップを終了する場合は「いいえ」を選択してください。",
};

// The version window as the updater shows it: it asks the adapter nothing.
inline constexpr VersionWindowTexts kUpdaterVersionWindow{
    kUpdaterTitles,
    "ＴＥＬＶＯＸＡＲ－５ カルノバージョンアップ Ver3.10",
    false,
};

}  // namespace r5
