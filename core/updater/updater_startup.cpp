/*
 * Runs the updater's start-up in steps the windows call in order. Prepare_UpdaterStartup resets
 * state and loads R5.INI. Connect_Updater loops between the adapter search and the COM port
 * dialog. Read_BeforeUpdate records the port and reads the version, the old model type and the
 * parameters. The Model_TypeOld set there decides whether Read_TAParams reads the packet profiles.
 */
#include "core/updater/updater_startup.h"

#include "core/forms/form_texts.h"
#include "core/model/model_clear.h"
#include "core/session/startup.h"
#include "core/updater/full_width.h"
#include "core/updater/model_type.h"
#include "core/updater/port_numbers.h"
#include "core/updater/speed_search.h"
#include "core/updater/updater_core.h"
#include "core/updater/updater_model.h"
#include "core/updater/updater_texts.h"
#include "platform/toolkit.h"

namespace r5 {
namespace {

// The section of R5.INI that holds the COM port setting.
const char* const kPortSection = "簡易ﾊﾟｿｺﾝ側通信ﾎﾟｰﾄ";
const char* const kNotConnectedMsg =
    "ポートにはＴＥＬＶＯＸＡＲ－５／Ｒー５ＤＳＵが接続されていないか、\n"
    "ＴＥＬＶＯＸＡＲ－５／Ｒー５ＤＳＵの電源がオフしています。\n"
    "ＣＯＭポートを変更する場合は「はい」を、\n"
    "バージョンアップを終了する場合は「いいえ」を\n"
    "選択してください。";
const char* const kCommandModeMsg =
    "ＴＥＬＶＯＸＡＲ－５／Ｒー５ＤＳＵのコマンドモードが\n"
    "Ｖ．２５ｂｉｓモード、またはＸ．２８ＰＡＤモードに\n"
    "なっていますので、バージョンアップを中止します。\n"
    "ＴＥＬＶＯＸＡＲ－５／Ｒー５ＤＳＵのディップスイッチを\n"
    "ＡＴコマンドモードに設定して電源を入れ直し、再度\n"
    "バージョンアップを実行してください。";

bool V25bisOrPad(int cmdMode) {
    return cmdMode == 2 || cmdMode == 3;
}

}  // namespace

void Prepare_UpdaterStartup(UpdaterCore& u) {
    u.Continue_Flag = -1;
    u.VerDisp_Flag = false;
    u.exchange.Busy_Flag = 0;
    u.Startup_Flag = -1;
    u.Restore_Done = false;
    // With both types back at -1, a save before the version is read writes the bandwidth-on-demand
    // section and skips the packet sections.
    u.Model_TypeOld = -1;
    u.Model_TypeNew = -1;
    // The saved COM port is read from the table just loaded, so the load must come first.
    u.Setting_Table.Load_IniSettings();
    u.Com_Port = Saved_ComPort(u.Setting_Table);
}

bool Connect_Updater(UpdaterCore& u, const std::function<void()>& showCommDialog) {
    bool retry = false;  // kept from one pass to the next, as the port error set it
    for (;;) {
        const int r = Connect_TAScan(u, u.Com_Port, retry);
        if (r == -1) return true;
        if (r == 0) {
            // retry holds the user's answer to the port error. Without it, the program ends with
            // no further message.
            if (!retry) return false;
        } else if (r == -2 && V25bisOrPad(u.TA_CmdMode)) {
            u.toolkit.MsgBox(kCommandModeMsg, MB_OK | MB_ICONEXCLAMATION, kUpdaterTitle);
            return false;
        } else {
            // The port name leads the message, for example "COM2" followed by the text. The second
            // button, "No", is the default.
            const int answer =
                u.toolkit.MsgBox(u.Com_Port + kNotConnectedMsg,
                                 MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, kUpdaterTitle);
            if (answer != IDYES) return false;
        }
        // The dialog may change Com_Port, and the next pass searches that port.
        showCommDialog();
        if (u.Continue_Flag == 0) return false;
    }
}

bool Read_BeforeUpdate(UpdaterCore& u) {
    // Set as the original and then reverted to, the COM port setting holds the port in use for the
    // next save.
    u.Setting_Table.Set_SettingOrig(kPortSection, "COMﾎﾟｰﾄ", u.Com_Port);
    u.Setting_Table.Revert_Setting(kPortSection, "COMﾎﾟｰﾄ");
    std::string ver;
    const bool read = Read_FWVersion(u, ver);
    // Model_TypeOld stays -1 when the version could not be read.
    if (read) u.Model_TypeOld = Get_ModelType(u.FW_Major, u.FW_Minor);
    // Read_TAParams returns true on failure. A failed version read skips it, and both failures end
    // in the same message.
    if (!read || Read_TAParams(u)) {
        u.toolkit.MsgBox(kCmdFailedMsg, MB_OK | MB_ICONEXCLAMATION, kUpdaterTitle);
        return false;
    }
    return true;
}

bool Read_TAParams(UpdaterCore& u) {
    // Only model type 2 has packet parameters. The common ones go into the model first, then
    // profiles 0 to 9, each into its own record. The first failure stops the reading, and the
    // Ronda count is then not read.
    if (u.Model_TypeOld == 2) {
        Clear_PacketCommon(u.model);
        if (Read_PacketParams(u, -1)) return true;
        Clear_AllPacketProfiles(u);
        for (int profile = 0; profile < UpdaterCore::kProfiles; ++profile) {
            if (Read_PacketParams(u, profile)) return true;
        }
    }
    return Read_PortNumbers(u);
}

std::string Port_Label(const std::string& comPort) {
    // Only the last character of the name becomes the digit; an empty name gives an empty digit.
    const std::string digit = comPort.empty() ? "" : comPort.substr(comPort.size() - 1);
    return "ＣＯＭ" + To_FullWidth(digit) + "ポート使用中";
}

}  // namespace r5
