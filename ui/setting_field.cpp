/*
 * Attaches a setting field's rule to a line edit and checks its text before registration.
 * Install_Field adds the key filter for the rule's limit and mode. It turns the input method off
 * for any mode but kModeAny. When a typing test applies, it adds a value check that runs after
 * each user edit. New_Field creates and names a box, then installs these checks. Check_Field turns
 * Field_Check's fault into a message.
 */
#include "ui/setting_field.h"

#include <QLineEdit>

#include "core/forms/form_texts.h"
#include "core/model/field_rule.h"
#include "platform/toolkit.h"
#include "ui/input_check.h"
#include "ui/value_check.h"

namespace r5 {

void Install_Field(QLineEdit* box, Toolkit& toolkit, const FieldRule& rule, TypingTest typing) {
    if (rule.mode != kModeAny) box->setAttribute(Qt::WA_InputMethodEnabled, false);
    Install_InputCheck(box, toolkit, rule.limit, rule.mode);
    // Without a caller's test, a rule with neither a range nor accepted values gets no value
    // check, so only the key filter acts.
    if (!typing) {
        if (!rule.range.Any() && rule.accepted.empty()) return;
        typing = [rule](const std::string& text) { return Field_TypingPasses(rule, text); };
    }
    Install_ValueCheck(
        box, toolkit,
        [typing = std::move(typing)](const QString& text) { return typing(text.toStdString()); },
        std::string(rule.rangeMessage));
}

QLineEdit* New_Field(QWidget* parent, const char* name, Toolkit& toolkit, const FieldRule& rule) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromUtf8(name));
    Install_Field(box, toolkit, rule);
    return box;
}

bool Check_Field(QLineEdit* box, Toolkit& toolkit, const FieldRule& rule) {
    const FieldFault fault = Field_Check(rule, box->text().toStdString());
    if (fault == FieldFault::None) return true;
    const std::string_view message =
        fault == FieldFault::Missing ? rule.requiredMessage : rule.CheckMessage();
    toolkit.MsgBox(std::string(message), MB_OK | MB_ICONEXCLAMATION, kInputErrorTitle);
    // Only an out-of-range value is cleared; a missing one leaves the box as it is.
    if (fault == FieldFault::OutOfRange) box->clear();
    return false;
}

}  // namespace r5
