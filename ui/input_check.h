// Installs the key filter's checks on a text box for every change of its text: typed keys,
// paste, drag and drop and the input method. A refused change is undone and its message shown
// (style 48, title "エラーメッセージ"). The check is the box's only length limit: a maximum
// length of the box itself would cut a key or a paste short, without a word, before the check
// sees it, so installing the check lifts it.
#pragma once

#include <functional>
#include <string>

class QLineEdit;

namespace r5 {

class Toolkit;

// A screen's own rule on the whole text a change leaves (UTF-8): the message that refuses it,
// or null when the text may stand.
using TextRule = std::function<const char*(const std::string& text)>;

// mode 0: digits only; mode 1: any character. The box never grows beyond `limit` characters,
// and never holds a text that `rule` refuses.
void Install_InputCheck(QLineEdit* box, Toolkit& toolkit, int limit, int mode, TextRule rule = {});

}  // namespace r5
