/*
 * Builds the warning about refused incoming calls and asks OK or Cancel before a registration goes
 * on.
 */
#include "settings_tool/detailed/refusal_confirmation.h"

#include <string>

#include "core/forms/form_texts.h"
#include "platform/toolkit.h"

namespace r5 {
namespace {

const char* const kNoSubAddress =
    "  「ｻﾌﾞｱﾄﾞﾚｽなし着信」の設定は「着信しない」が選択されています。\n"
    "    ｻﾌﾞｱﾄﾞﾚｽのつけられない一般の電話回線からの電話の着信はすべて\n"
    "    拒否します。";
const char* const kIdentifiedOnly =
    "  「識別着信」は「する」が選択されています。\n"
    "    一般の電話回線からの着信はすべて拒否します。\n"
    "    また、ＱＮＬ回線からの電話でも相手の電話番号登録を\n"
    "    していないと着信はすべて拒否します。";
const char* const kQuestion = "    設定を登録してよいですか？";

}  // namespace

bool Confirm_Refusals(Toolkit& toolkit, bool noSubAddress, bool identifiedOnly) {
    if (!noSubAddress && !identifiedOnly) return true;
    std::string text;
    // With both refusals, the two texts are numbered ① and ② and parted by a blank line; with one,
    // its text stands alone.
    if (noSubAddress && identifiedOnly) {
        text = std::string("①") + kNoSubAddress + "\n\n②" + kIdentifiedOnly;
    } else {
        text = noSubAddress ? kNoSubAddress : kIdentifiedOnly;
    }
    text += std::string("\n\n") + kQuestion;
    // Only OK lets the registration go on; the data port screen's cmdAdd_Click returns without
    // registering on false.
    return toolkit.MsgBox(text, MB_OKCANCEL | MB_ICONEXCLAMATION, kProductTitle) == IDOK;
}

}  // namespace r5
