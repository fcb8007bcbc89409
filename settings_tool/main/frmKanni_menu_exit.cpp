// The main window's exit: the store question, then the core writes the files, stores the
// settings in the adapter and restores its modes behind the progress window, and closes the port.
#include <optional>

#include "core/r5_core.h"
#include "core/session/shutdown.h"
#include "platform/toolkit.h"
#include "settings_tool/main/frmKanni_menu.h"
#include "ui/progress_window.h"

namespace r5 {
namespace {

const char* const kSaveQuestion =
    "設定値をTELVOXAR-5/R-5DSUの不揮発性メモリに書き込みますか？\n"
    "（書き込まない場合、設定値はTELVOXAR-5/R-5DSUの電源を切ると\n"
    "　保存されません。）";

}  // namespace

void frmKanni_menu::Form_Unload(bool& cancel) {
    if (core_.Startup_Flag != -1) {
        core_.Exit_Begun = true;
        const int answer =
            core_.toolkit.MsgBox(kSaveQuestion, MB_YESNOCANCEL | MB_ICONQUESTION, "保存");
        if (answer != IDYES && answer != IDNO) {
            core_.Exit_Begun = false;
            cancel = true;
            return;
        }
        Save_Files(core_);
        if (!core_.serial.Get_PortName().empty()) {
            std::optional<ProgressWindow> add;
            if (answer == IDYES) add.emplace(frmAdd);
            Restore_Adapter(core_, answer == IDYES);
            add.reset();
            core_.serial.Close_IfOpen();
        }
    }
    core_.toolkit.WinHelp(core_.Help_Path, HELP_QUIT, 0);
}

}  // namespace r5
