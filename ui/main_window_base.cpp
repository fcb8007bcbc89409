/*
 * Routes a close through the lock and the window's own Form_Unload, then records the unload once
 * it is let through, so that Unloaded fires and every later close is accepted at once.
 */
#include "ui/main_window_base.h"

#include <QCloseEvent>

#include "core/r5_core.h"
#include "ui/screen_frame.h"
#include "ui/window_caption.h"

namespace r5 {

MainWindowBase::MainWindowBase(R5Core& core, const QString& name, const ProductTitles& titles,
                               const QString& areaTitle)
    : program_(core) {
    setObjectName(name);
    Exec_Modal = [](ScreenFrame& window) { window.Open_Modal(); };
    Keep_Caption(this, titles, areaTitle);
}

bool MainWindowBase::Handlers_Blocked() const {
    return program_.Handlers_Blocked() || Locked() || unloaded_;
}

void MainWindowBase::Unload_Now() {
    // The cancel that Form_Unload returns is ignored here: the window is unloaded either way.
    bool cancel = false;
    Form_Unload(cancel);
    Mark_Unloaded();
}

void MainWindowBase::Mark_Unloaded() {
    unloaded_ = true;
    emit Unloaded();
}

void MainWindowBase::closeEvent(QCloseEvent* event) {
    if (unloaded_) {
        event->accept();
        return;
    }
    // A blocked close counts as cancelled without Form_Unload being asked.
    bool cancel = Handlers_Blocked();
    if (!cancel) Form_Unload(cancel);
    if (cancel) {
        event->ignore();
        return;
    }
    Mark_Unloaded();
    event->accept();
}

}  // namespace r5
