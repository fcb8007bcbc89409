/*
 * A base dialog that centres itself and runs On_Load before it is shown, modeless or modal, and is
 * deleted once closed. Guarded buttons consult the core's blocked state, closes consult its busy
 * flag, and both also consult the subclass's Locked().
 */
#include "ui/window_base.h"

#include <QAbstractButton>
#include <QCloseEvent>

#include "core/r5_core.h"
#include "ui/form_services.h"

namespace r5 {

WindowBase::WindowBase(R5Core& core, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), program_(core) {
    // Once closed, the window is deleted, so no raw pointer to it may be kept past a close.
    setAttribute(Qt::WA_DeleteOnClose);
}

void WindowBase::Open() {
    Load();
    show();
}

void WindowBase::Open_Modal() {
    Load();
    exec();
}

void WindowBase::Load() {
    Center_Form(this);
    On_Load();
}

bool WindowBase::Handlers_Blocked() const {
    return program_.Handlers_Blocked() || Locked();
}

bool WindowBase::Close_Refused() const {
    // Any nonzero busy flag refuses the close, as does Locked().
    return program_.Busy_Flag() != 0 || Locked();
}

void WindowBase::Connect_Guarded(QAbstractButton* button, std::function<void()> handler) {
    connect(button, &QAbstractButton::clicked, this, [this, handler = std::move(handler)] {
        if (!Handlers_Blocked()) handler();
    });
}

void WindowBase::Bind_Escape(QAbstractButton* button) {
    escapeButton_ = button;
}

void WindowBase::reject() {
    // With no bound button, Escape does nothing; if the bound button has been deleted, the
    // QPointer is null and nothing happens either.
    if (escapeButton_) escapeButton_->click();
}

void WindowBase::closeEvent(QCloseEvent* event) {
    if (Close_Refused()) {
        event->ignore();
        return;
    }
    // Form_Unload runs only for a close that was not refused, before the event is accepted.
    Form_Unload();
    event->accept();
}

}  // namespace r5
