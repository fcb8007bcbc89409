#include "ui/input_check.h"

#include <QLineEdit>
#include <algorithm>
#include <memory>

#include "core/forms/form_texts.h"
#include "core/forms/key_input.h"
#include "platform/toolkit.h"

namespace r5 {
namespace {

// A line edit's own default: as good as none.
constexpr int kNoMaxLength = 32767;

}  // namespace

void Install_InputCheck(QLineEdit* box, Toolkit& toolkit, int limit, int mode, TextRule rule) {
    box->setMaxLength(kNoMaxLength);
    // The text before a user's change. textEdited may come before or after the textChanged of
    // the same change, and a change undone inside textEdited is still announced afterwards with
    // the refused text, so the tracker reads the box rather than the signal.
    struct Texts {
        QString before;
        QString current;
    };
    auto texts = std::make_shared<Texts>(Texts{box->text(), box->text()});
    QObject::connect(box, &QLineEdit::textChanged, box, [box, texts] {
        if (box->text() == texts->current) return;
        texts->before = texts->current;
        texts->current = box->text();
    });
    QObject::connect(
        box, &QLineEdit::textEdited, box,
        [box, texts, &toolkit, limit, mode, rule = std::move(rule)](const QString& text) {
            const QString old = texts->current != text ? texts->current : texts->before;
            const KeyRefusal refusal =
                Check_KeyInput(old.toStdString(), text.toStdString(), limit, mode);
            const char* message = refusal != KeyRefusal::None ? KeyRefusalMessage(refusal)
                                  : rule                      ? rule(text.toStdString())
                                                              : nullptr;
            if (message == nullptr) return;
            const int grown = static_cast<int>(text.size() - old.size());
            const int cursor = std::clamp(box->cursorPosition() - std::max(grown, 0), 0,
                                          static_cast<int>(old.size()));
            box->setText(old);
            box->setCursorPosition(cursor);
            toolkit.MsgBox(message, MB_OK | MB_ICONEXCLAMATION, kInputErrorTitle);
        });
}

}  // namespace r5
