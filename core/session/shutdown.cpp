/*
 * The settings tool's exit steps on R5Core. Save_Files writes both files and tells one message for
 * any failure. Restore_Adapter sends the closing commands through Send_Cmd, choosing them from
 * m_ResultCode and the command mode.
 */
#include "core/session/shutdown.h"

#include "core/forms/form_texts.h"
#include "core/r5_core.h"
#include "platform/toolkit.h"

namespace r5 {
namespace {

const char* const kSaveFailMsg = "設定ファイルの保存に失敗しました。";
const char* const kBackupFailMsg =
    "TELVOXAR-5/R-5DSU内に登録した設定ﾃﾞｰﾀのﾊﾞｯｸｱｯﾌﾟが失敗しました。";

}  // namespace

void Save_Files(R5Core& core) {
    // The filter holds a reference to connection.TA_Mode, so the sections written follow the mode
    // found at connection.
    bool saved = core.Setting_Table.Save_IniSettings(IniSectionFilter(core.connection.TA_Mode));
    // The phone file's save runs first, so it is attempted even when the settings file failed.
    if (!core.Tel_Table.Tel_Untouched) saved = core.Tel_Table.Save_TelFile() && saved;
    if (!saved) core.toolkit.MsgBox(kSaveFailMsg, MB_OK | MB_ICONEXCLAMATION, kProductTitle);
}

void Restore_Adapter(R5Core& core, bool store) {
    RespBuf& resp = core.Resp_Buf();
    // "N" means Check_ResultCode found the adapter quiet and switched result codes on.
    const bool quiet = core.m_ResultCode == "N";
    if (store) {
        bool stored;
        if (quiet) {
            // No result lines in quiet mode: the identification after the store tells success.
            core.Send_Cmd("ATQ1", 1, resp, 0);
            // The answer is not read: a store in quiet mode is judged only by the identification
            // that follows.
            core.Send_Cmd("AT$S", 10, resp, 0);
            const int n = core.Send_Cmd("ATI0", 10, resp, 0);
            stored = !Exchange::Failed(n, resp) && resp[0] == "960";
        } else {
            const int n = core.Send_Cmd("AT$S", 10, resp, 20);
            stored = Exchange::LastIsOK(n, resp);
        }
        if (!stored) core.toolkit.MsgBox(kBackupFailMsg, MB_OK | MB_ICONEXCLAMATION, kProductTitle);
    } else if (quiet) {
        core.Send_Cmd("ATQ1", 1, resp, 0);
        // Without a store, "ATI0" is still sent after "ATQ1", and its answer is ignored.
        core.Send_Cmd("ATI0", 10, resp, 0);
    }
    const int mode = core.TA_Mode();
    // Only modes 1 to 3 get "AT@CMD1"; modes -1 and 0 send nothing more.
    if (mode >= 1 && mode <= 3) core.Send_Cmd("AT@CMD1", 10, resp, 20);
}

}  // namespace r5
