// The start window's loading: the splash while the core finds the adapter and reads it, then the
// port in use.
#include <QLabel>
#include <optional>

#include "core/updater/updater_core.h"
#include "core/updater/updater_startup.h"
#include "core/updater/updater_texts.h"
#include "ui/form_services.h"
#include "ui/frmKanni_Comm.h"
#include "ui/progress_window.h"
#include "updater/frmLoadStart.h"

namespace r5 {

bool frmLoadStart::Form_Load() {
    for (QLabel* line : Label1) line->clear();
    std::optional<ProgressWindow> kido(std::in_place, frmKido);
    Prepare_UpdaterStartup(core_);
    Center_Form(this);
    const bool ready =
        Connect_Updater(core_, [this] { Show_CommDialog(); }) && Read_BeforeUpdate(core_);
    if (ready) lblPortNo->setText(QString::fromStdString(Port_Label(core_.Com_Port)));
    kido.reset();
    core_.Startup_Flag = 0;
    if (!ready) Unload_Now();
    return ready;
}

void frmLoadStart::Show_CommDialog() {
    Exec_Modal(*new frmKanni_Comm(core_, this, kUpdaterCommDialog));
}

}  // namespace r5
