// The main window's exit: the store question, the files written, the settings stored in the
// adapter and its modes restored, the port closed.
#include <optional>
#include <string>

#include "core/forms/form_texts.h"
#include "core/r5_core.h"
#include "platform/toolkit.h"
#include "settings_tool/main/frmKanni_menu.h"
#include "ui/progress_window.h"

namespace r5 {
namespace {

const char* const kSaveFailMsg = "設定ファイルの保存に失敗しました。";
const char* const kBackupFailMsg =
    "TELVOXAR-5/R-5DSU内に登録した設定ﾃﾞｰﾀのﾊﾞｯｸｱｯﾌﾟが失敗しました。";
const char* const kSaveQuestion =
    "設定値をTELVOXAR-5/R-5DSUの不揮発性メモリに書き込みますか？\n"
    "（書き込まない場合、設定値はTELVOXAR-5/R-5DSUの電源を切ると\n"
    "　保存されません。）";

}  // namespace

void frmKanni_menu::Form_Unload(bool& cancel) {
    if (Locked()) {
        cancel = true;
        return;
    }
    if (core_.Startup_Flag != -1) {
        core_.Exit_Begun = true;
        const int answer =
            core_.toolkit.MsgBox(kSaveQuestion, MB_YESNOCANCEL | MB_ICONQUESTION, "保存");
        if (answer != IDYES && answer != IDNO) {
            core_.Exit_Begun = false;
            cancel = true;
            return;
        }
        SaveFiles();
        if (!core_.serial.Get_PortName().empty()) StoreInAdapter(answer == IDYES);
    }
    core_.toolkit.WinHelp(core_.Help_Path, HELP_QUIT, 0);
}

void frmKanni_menu::SaveFiles() {
    bool saved = core_.Setting_Table.Save_IniSettings(IniSectionFilter(core_.connection.TA_Mode));
    if (!core_.Tel_Table.Tel_Untouched) saved = core_.Tel_Table.Save_TelFile() && saved;
    if (!saved) core_.toolkit.MsgBox(kSaveFailMsg, MB_OK | MB_ICONEXCLAMATION, kProductTitle);
}

void frmKanni_menu::StoreInAdapter(bool store) {
    RespBuf& resp = core_.Resp_Buf();
    const bool quiet = m_ResultCode == "N";
    std::optional<ProgressWindow> add;
    if (store) {
        add.emplace(frmAdd);
        bool stored;
        if (quiet) {
            // No result lines in quiet mode: the identification after the store tells success.
            core_.Send_Cmd("ATQ1", 1, resp, 0);
            core_.Send_Cmd("AT$S", 10, resp, 0);
            core_.Send_Cmd("ATI0", 10, resp, 0);
            stored = resp[0] == "960";
        } else {
            const int n = core_.Send_Cmd("AT$S", 10, resp, 20);
            stored = core_.exchange.LastIsOK(n, resp);
        }
        if (!stored)
            core_.toolkit.MsgBox(kBackupFailMsg, MB_OK | MB_ICONEXCLAMATION, kProductTitle);
    } else if (quiet) {
        core_.Send_Cmd("ATQ1", 1, resp, 0);
        core_.Send_Cmd("ATI0", 10, resp, 0);
    }
    const int mode = core_.TA_Mode();
    if (mode >= 1 && mode <= 3) core_.Send_Cmd("AT@CMD1", 10, resp, 20);
    add.reset();
    core_.serial.Close_IfOpen();
}

}  // namespace r5
