// The program-wide state of one program, owned by one object that main creates and hands to
// each window. Tests make a fresh one.
#pragma once

#include <filesystem>
#include <string>

#include "core/model/forwarding_state.h"
#include "core/model/settings_model.h"
#include "core/serial/connection.h"
#include "core/serial/exchange.h"
#include "core/serial/serial_line.h"
#include "core/settings/setting_table.h"
#include "core/settings/tel_table.h"

namespace r5 {

class Toolkit;

struct R5Core {
    // `dataDir` holds "R5.INI" and "R5.TEL" (the Windows directory of the original).
    R5Core(Toolkit& ui, const std::filesystem::path& dataDir,
           SerialVariant variant = SettingsToolSerialVariant());
    R5Core(const R5Core&) = delete;
    R5Core& operator=(const R5Core&) = delete;

    Toolkit& toolkit;
    SettingTable Setting_Table;
    TelTable Tel_Table;
    SerialLine serial;
    Exchange exchange;
    Connection connection;
    SettingsModel model;
    ForwardingState xfer;

    std::string Com_Port;     // "COM1".."COM5"
    std::string FW_Major;     // adapter program version, before the first "."
    std::string FW_Minor;     // and after it
    std::string Help_Path;    // the help file
    int Startup_Flag = 0;     // -1 while the main window's start-up runs
    int Continue_Flag = -1;   // 0 once the user declined in the COM port dialog
    bool Exit_Begun = false;  // the main window's exit sequence has begun
    // "Y" when the adapter answered with result codes at connection, "N" when it was quiet and
    // result codes were switched on; the exit makes it quiet again.
    std::string m_ResultCode;

    RespBuf& Resp_Buf() { return exchange.Resp_Buf; }
    int Busy_Flag() const { return exchange.Busy_Flag; }
    int TA_Mode() const { return connection.TA_Mode; }
    // True while an exchange runs or once the exit has begun: command buttons, the icon bar and
    // the menus then do nothing, so that no exchange starts inside another or after the exit.
    bool Handlers_Blocked() const { return Busy_Flag() != 0 || Exit_Begun; }
    int Send_Cmd(const std::string& cmd, int timeoutSec, RespBuf& resp, int maxIdx) {
        return exchange.Send_Cmd(cmd, timeoutSec, resp, maxIdx);
    }
};

}  // namespace r5
