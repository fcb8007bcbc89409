// The text box of a number or text setting, built from the setting's field in the catalogue: the
// key filter with the field's limit and mode, the input method off unless the box takes any
// character, and after every change the user makes, a value the field does not take shows its
// range message and empties the box. The screen names the box and lays it out.
#pragma once

#include <functional>
#include <string>

class QLineEdit;
class QWidget;

namespace r5 {

struct FieldRule;
class Toolkit;

// Whether a text typed so far may stay in the box.
using TypingTest = std::function<bool(const std::string& text)>;

// Puts the field's checks on `box`; `typing` replaces the field's own test while typing.
void Install_Field(QLineEdit* box, Toolkit& toolkit, const FieldRule& rule, TypingTest typing = {});

// A new box named `name`, in `parent`, with the field's checks.
QLineEdit* New_Field(QWidget* parent, const char* name, Toolkit& toolkit, const FieldRule& rule);

// The check before registration of the box's text: a missing value, or one the field does not
// take, is told with the field's message (style 48, title "エラーメッセージ"), and a value not
// taken is emptied. False then.
bool Check_Field(QLineEdit* box, Toolkit& toolkit, const FieldRule& rule);

}  // namespace r5
