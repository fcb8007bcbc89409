// The main window's start-up: the splash while the core connects and reads the adapter, then the
// port in use, the notices of its mode and the packet entry shown or hidden.
#include <QLabel>
#include <QToolButton>
#include <optional>
#include <string>

#include "core/forms/zen_digit.h"
#include "core/r5_core.h"
#include "core/session/startup.h"
#include "platform/dirs.h"
#include "settings_tool/main/frmKanni_menu.h"
#include "ui/form_services.h"
#include "ui/frmKanni_Comm.h"
#include "ui/progress_window.h"

namespace r5 {
namespace {

constexpr int kPacketEntry = 9;

}  // namespace

bool frmKanni_menu::Form_Load() {
    std::optional<ProgressWindow> kido(std::in_place, frmKido);
    Prepare_Startup(core_, Program_Dir());
    Center_Form(this);
    const bool started = Connect_And_Read(core_, [this] { Show_CommDialog(); });
    if (started) {
        ShowReady();
    } else {
        EndStartup();
    }
    kido.reset();
    core_.Startup_Flag = 0;
    return started;
}

void frmKanni_menu::ShowReady() {
    std::string zen;
    To_ZenDigit(core_.Com_Port.substr(core_.Com_Port.size() - 1), zen);
    std::erase(zen, ' ');
    lblPortNo->setText(QString::fromStdString("ＣＯＭ" + zen + "ポート使用中"));
    Show_ModeNotices(core_);
    const int mode = core_.TA_Mode();
    if (mode == 0 || mode == -1) {
        picCommand[kPacketEntry]->setVisible(false);
        lblCommand[kPacketEntry]->setVisible(false);
    }
}

void frmKanni_menu::Show_CommDialog() {
    Exec_Modal(*new frmKanni_Comm(core_, this, kSettingsToolCommDialog));
}

void frmKanni_menu::EndStartup() {
    core_.serial.Close_IfOpen();
    Unload_Now();
}

}  // namespace r5
