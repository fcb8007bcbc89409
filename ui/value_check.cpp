#include "ui/value_check.h"

#include <QLineEdit>

#include "core/forms/form_texts.h"
#include "platform/toolkit.h"

namespace r5 {

void Install_ValueCheck(QLineEdit* box, Toolkit& toolkit,
                        std::function<bool(const QString&)> accepted, std::string message) {
    // Connected after the key filter: a change it refused has been undone by now, so the box's
    // text is read rather than the signal's.
    QObject::connect(box, &QLineEdit::textEdited, box,
                     [box, &toolkit, accepted = std::move(accepted), message = std::move(message)] {
                         if (accepted(box->text())) return;
                         toolkit.MsgBox(message, MB_OK | MB_ICONEXCLAMATION, kInputErrorTitle);
                         box->clear();
                     });
}

}  // namespace r5
