/*
 * The settings tool's start-up steps, which the window code calls in order. Prepare_Startup resets
 * the flags and loads both files, Connect_And_Read loops until the adapter has been read or the
 * user gives up, and Show_ModeNotices tells the command mode. Each pass of the loop calls
 * connection.Connect_TA and, once the adapter answers, Read_Adapter. Read_Adapter records the line
 * settings and then runs the identification, Clear_Model, Read_TASettings and Store_Model_ToTable.
 * Each failing step has already shown its message, so the loop only counts passes or asks for
 * another port.
 */
#include "core/session/startup.h"

#include <string>

#include "core/forms/form_texts.h"
#include "core/model/listing_reader.h"
#include "core/model/model_clear.h"
#include "core/model/model_store.h"
#include "core/r5_core.h"
#include "core/session/identify.h"
#include "platform/toolkit.h"

namespace r5 {
namespace {

const char* const kPortSection = "簡易ﾊﾟｿｺﾝ側通信ﾎﾟｰﾄ";
const char* const kNotConnectedMsg =
    "ポートにはＴＥＬＶＯＸＡＲ－５／Ｒ－５ＤＳＵが正しく接続されていません。\n"
    "ＴＥＬＶＯＸＡＲ－５／Ｒ－５ＤＳＵの接続と電源オンを確認してください。\n"
    "ＴＥＬＶＯＸＡＲ－５／Ｒ－５ＤＳＵが接続されたＣＯＭポートが異なる場合は\n"
    "「はい」を選択してＣＯＭポートを変更してください。\n"
    "ＴＥＬＶＯＸＡＲ－５ カルノセットソフトを終了する場合は「いいえ」を\n"
    "選択してください。";
const char* const kPacketNotice =
    "本ＴＡはＤチャネルパケットモードになっていますので、\n"
    "同期アクセスポイントにはインターネット接続できません。";
const char* const kDataPortNotice =
    "本ＴＡはＤチャネルパケットモードになっていますので、\n"
    "データポートはＤチャネルパケット通信のみご利用できます。";

void ShowFailure(R5Core& core) {
    core.toolkit.MsgBox(kCmdFailedMsg, MB_OK | MB_ICONEXCLAMATION, kProductTitle);
}

// The "not connected" question; Yes shows the COM port dialog. False when the user ends.
bool AskOtherPort(R5Core& core, const std::function<void()>& showCommDialog) {
    // The port name is put in front of the message, as in "COM2" followed by the text.
    const int answer =
        core.toolkit.MsgBox(core.Com_Port + kNotConnectedMsg,
                            MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, kProductTitle);
    // Any answer other than Yes ends the program.
    if (answer != IDYES) return false;
    showCommDialog();
    return true;
}

}  // namespace

std::string Saved_ComPort(const SettingTable& table) {
    const std::string saved = table.Get_Setting(kPortSection, "COMﾎﾟｰﾄ");
    // For example, "COM3" is kept, while "COM6", "COM10", "com1" or an empty value give "COM1".
    const bool known =
        saved.size() == 4 && saved.starts_with("COM") && saved[3] >= '1' && saved[3] <= '5';
    return known ? saved : "COM1";
}

void Prepare_Startup(R5Core& core, const std::filesystem::path& programDir) {
    core.Tel_Table.Tel_Untouched = true;
    core.Continue_Flag = -1;
    core.exchange.Busy_Flag = 0;
    core.Startup_Flag = -1;
    core.Help_Path = (programDir / "R5_310.HLP").string();
    // The settings file loads before Saved_ComPort, which reads the port from the loaded table.
    core.Setting_Table.Load_IniSettings();
    core.Tel_Table.Load_TelFile();
    core.Com_Port = Saved_ComPort(core.Setting_Table);
}

bool Read_Adapter(R5Core& core) {
    SettingTable& table = core.Setting_Table;
    table.Set_Setting(kPortSection, "ﾎﾞｰﾚｰﾄ", core.connection.Port_Baud);
    table.Set_Setting(kPortSection, "ﾃﾞｰﾀ", core.connection.Port_DataBits);
    // Setting the loaded value and then reverting makes Value and LoadedValue both equal Com_Port.
    table.Set_SettingOrig(kPortSection, "COMﾎﾟｰﾄ", core.Com_Port);
    table.Revert_Setting(kPortSection, "COMﾎﾟｰﾄ");

    // Check_ResultCode shows its own message, so nothing more is shown here.
    if (Check_ResultCode(core)) return false;
    if (Get_FWVersion(core)) {
        ShowFailure(core);
        return false;
    }
    // The model is cleared for this major version on each pass, so values from an earlier failed
    // pass are not kept.
    Clear_Model(core.model, core.FW_Major);
    if (Read_TASettings(core.exchange, core.model, core.FW_Major)) {
        ShowFailure(core);
        return false;
    }
    Store_Model_ToTable(core.model, table, core.FW_Major);
    return true;
}

bool Connect_And_Read(R5Core& core, const std::function<void()>& showCommDialog) {
    bool retry = false;  // kept from one pass to the next, as the port error set it
    int failedPasses = 0;
    const auto otherPort = [&] {
        failedPasses = 0;
        showCommDialog();
    };
    for (;;) {
        // 0 comes with a port error, whose retry answer decides between the port dialog and
        // ending. -1 means the adapter answered and is read. Any other value asks the
        // not-connected question.
        const int r = core.connection.Connect_TA(core.Com_Port, retry);
        if (r == 0) {
            if (!retry) return false;
            // Choosing another port resets the count of failed passes, so each port gets
            // kPassesPerPort passes.
            otherPort();
        } else if (r != -1) {
            if (!AskOtherPort(core, otherPort)) return false;
        } else if (Read_Adapter(core)) {
            return true;
        } else if (++failedPasses >= kPassesPerPort) {
            // An adapter that answers but keeps failing would otherwise hold the start-up for
            // ever; one that failed once usually answers the next pass.
            if (!AskOtherPort(core, otherPort)) return false;
        }
        // This is checked after every pass, so the dialog can end the loop by setting
        // Continue_Flag to 0.
        if (core.Continue_Flag == 0) return false;
    }
}

void Show_ModeNotices(R5Core& core) {
    const int mode = core.TA_Mode();
    // Mode -1 and any value outside 0 to 3 get no notice.
    if (mode == 1 || mode == 0) {
        core.toolkit.MsgBox(kPacketNotice, MB_OK | MB_ICONINFORMATION, kProductTitle);
    } else if (mode == 2 || mode == 3) {
        core.toolkit.MsgBox(kDataPortNotice, MB_OK | MB_ICONINFORMATION, kProductTitle);
    }
}

}  // namespace r5
