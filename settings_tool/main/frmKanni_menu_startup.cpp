// The main window's start-up: load the files, connect, identify the adapter, read its settings,
// and show the port in use and the notices of its mode.
#include <QLabel>
#include <QToolButton>
#include <optional>
#include <string>

#include "core/forms/form_texts.h"
#include "core/forms/zen_digit.h"
#include "core/model/listing_reader.h"
#include "core/model/model_clear.h"
#include "core/model/model_store.h"
#include "core/r5_core.h"
#include "platform/dirs.h"
#include "platform/toolkit.h"
#include "settings_tool/main/frmKanni_Comm.h"
#include "settings_tool/main/frmKanni_menu.h"
#include "ui/form_services.h"
#include "ui/progress_window.h"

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

constexpr int kPacketEntry = 9;

}  // namespace

bool frmKanni_menu::Form_Load() {
    core_.Tel_Table.Tel_Untouched = true;
    core_.Continue_Flag = -1;
    std::optional<ProgressWindow> kido(std::in_place, frmKido);
    core_.exchange.Busy_Flag = 0;
    core_.Startup_Flag = -1;
    core_.Help_Path = (Program_Dir() / "R5_310.HLP").string();
    Center_Form(this);
    core_.Setting_Table.Load_IniSettings();
    core_.Tel_Table.Load_TelFile();

    const std::string saved = core_.Setting_Table.Get_Setting(kPortSection, "COMﾎﾟｰﾄ");
    const bool known =
        saved.size() == 4 && saved.starts_with("COM") && saved[3] >= '1' && saved[3] <= '5';
    core_.Com_Port = known ? saved : "COM1";

    bool started = false;
    bool retry = false;  // kept from one pass to the next, as the port error set it
    for (;;) {
        const int r = core_.connection.Connect_TA(core_.Com_Port, retry);
        if (r == 0) {
            if (!retry) break;
            Show_CommDialog();
        } else if (r != -1) {
            if (!AskOtherPort()) break;
        } else if (ReadAdapter()) {
            ShowReady();
            started = true;
            break;
        } else if (!AskOtherPort()) {
            // An adapter that answers but keeps failing would otherwise hold the start-up for ever.
            break;
        }
        if (core_.Continue_Flag == 0) break;
    }
    if (!started) EndStartup();
    kido.reset();
    core_.Startup_Flag = 0;
    return started;
}

bool frmKanni_menu::ReadAdapter() {
    auto& table = core_.Setting_Table;
    table.Set_Setting(kPortSection, "ﾎﾞｰﾚｰﾄ", core_.connection.Port_Baud);
    table.Set_Setting(kPortSection, "ﾃﾞｰﾀ", core_.connection.Port_DataBits);
    table.Set_SettingOrig(kPortSection, "COMﾎﾟｰﾄ", core_.Com_Port);
    table.Revert_Setting(kPortSection, "COMﾎﾟｰﾄ");

    if (Check_ResultCode()) return false;
    if (Get_FWVersion()) {
        core_.toolkit.MsgBox(kCmdFailedMsg, MB_OK | MB_ICONEXCLAMATION, kProductTitle);
        return false;
    }
    Clear_Model(core_.model, core_.FW_Major);
    if (Read_TASettings(core_.exchange, core_.model, core_.FW_Major)) {
        core_.toolkit.MsgBox(kCmdFailedMsg, MB_OK | MB_ICONEXCLAMATION, kProductTitle);
        return false;
    }
    Store_Model_ToTable(core_.model, core_.Setting_Table, core_.FW_Major);
    return true;
}

void frmKanni_menu::ShowReady() {
    std::string zen;
    To_ZenDigit(core_.Com_Port.substr(core_.Com_Port.size() - 1), zen);
    std::string digit = zen;
    std::erase(digit, ' ');
    lblPortNo->setText(QString::fromStdString("ＣＯＭ" + digit + "ポート使用中"));

    const int mode = core_.TA_Mode();
    if (mode == 1 || mode == 0) {
        core_.toolkit.MsgBox(kPacketNotice, MB_OK | MB_ICONINFORMATION, kProductTitle);
    } else if (mode == 2 || mode == 3) {
        core_.toolkit.MsgBox(kDataPortNotice, MB_OK | MB_ICONINFORMATION, kProductTitle);
    }
    if (mode == 0 || mode == -1) {
        picCommand[kPacketEntry]->setVisible(false);
        lblCommand[kPacketEntry]->setVisible(false);
    }
}

bool frmKanni_menu::AskOtherPort() {
    const int answer =
        core_.toolkit.MsgBox(core_.Com_Port + kNotConnectedMsg,
                             MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, kProductTitle);
    if (answer != IDYES) return false;
    Show_CommDialog();
    return true;
}

void frmKanni_menu::Show_CommDialog() {
    Exec_Modal(*new frmKanni_Comm(core_, this));
}

void frmKanni_menu::EndStartup() {
    core_.serial.Close_IfOpen();
    bool cancel = false;
    Form_Unload(cancel);
    unloaded_ = true;
    emit Unloaded();
}

bool frmKanni_menu::Check_ResultCode() {
    RespBuf& resp = core_.Resp_Buf();
    // Reads the final line that the model query left unread; nothing is sent.
    core_.Send_Cmd("", 1, resp, 0);
    if (resp[0] == "OK") {
        m_ResultCode = "Y";
    } else if (resp[0].empty()) {
        m_ResultCode = "N";
        const int n = core_.Send_Cmd("ATQ0", 1, resp, 20);
        if (!core_.exchange.LastIsOK(n, resp)) {
            core_.toolkit.MsgBox(kCmdFailedMsg, MB_OK | MB_ICONEXCLAMATION, kProductTitle);
            return true;
        }
    }
    return false;
}

bool frmKanni_menu::CheckVerNum(const std::string& text) {
    return text.find_first_not_of("0123456789") != std::string::npos;
}

bool frmKanni_menu::Get_FWVersion() {
    RespBuf& resp = core_.Resp_Buf();
    const int n = core_.Send_Cmd("ATI3", 1, resp, 20);
    if (Exchange::Failed(n, resp) || resp[0] == "ERROR") return true;
    const std::string& line = resp[0];
    const auto dot = line.find('.');
    if (dot == std::string::npos || dot == 0) return true;
    core_.FW_Major = line.substr(0, dot);
    core_.FW_Minor = line.substr(dot + 1);
    if (CheckVerNum(core_.FW_Major)) return true;
    if (core_.FW_Major == "2") {
        const std::string& minor = core_.FW_Minor;
        if (!CheckVerNum(minor)) {
            // By value: "3" and "03" are both below 21; long digit strings are not.
            const auto first = minor.find_first_not_of('0');
            const std::string digits = first == std::string::npos ? "" : minor.substr(first);
            if (digits.size() <= 2 && (digits.empty() || std::stoi(digits) < 21)) {
                core_.connection.TA_Mode = 0;
            }
        }
    } else {
        core_.connection.TA_Mode = -1;
    }
    return false;
}

}  // namespace r5
