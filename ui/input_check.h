// Installs the key filter's checks on a text box for every change of its text: typed keys,
// paste, drag and drop and the input method. A refused change is undone and its message shown
// (style 48, title "エラーメッセージ").
#pragma once

class QLineEdit;

namespace r5 {

class Toolkit;

// mode 0: digits only; mode 1: any character. The box never grows beyond `limit` characters.
void Install_InputCheck(QLineEdit* box, Toolkit& toolkit, int limit, int mode);

}  // namespace r5
