// The value check of a number box: after every change of its text by the user (typing, paste,
// drop, the input method), a value that the box does not accept is refused with a message and
// the box is emptied.
#pragma once

#include <QString>
#include <functional>
#include <string>

class QLineEdit;

namespace r5 {

class Toolkit;

// `accepted` is asked with the box's text after each change the key filter let through; when it
// says no, `message` is shown (style 48, title "エラーメッセージ") and the box emptied.
void Install_ValueCheck(QLineEdit* box, Toolkit& toolkit,
                        std::function<bool(const QString&)> accepted, std::string message);

}  // namespace r5
