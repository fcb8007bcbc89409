#include "core/updater/speed_search.h"

#include "core/serial/connection.h"
#include "core/updater/updater_core.h"

namespace r5 {
namespace {

// The speeds tried, fastest first.
constexpr const char* kSearchSpeeds[] = {"128000", "56000", "38400", "19200", "14400",
                                         "9600",   "4800",  "2400",  "1200"};

constexpr int kCmdTimeoutSec = 1;
constexpr int kSettleMs = 2000;     // before the first "AT", and around the loader's "AT"
constexpr int kWakeMs = 5000;       // after an "AT" not answered "OK"
constexpr int kAfterWakeMs = 7000;  // after the second "AT"
constexpr char kProgramText[] = "TELVOXAR-5 PWJ";
constexpr char kLoaderMaker[] = "Brixola KDW";
constexpr char kLoaderVersion[] = "Loader Ver.";

bool Holds(const std::string& line, const char* text) {
    return line.find(text) != std::string::npos;
}

// One attempt, first answer line only.
const std::string& Ask(UpdaterCore& u, const std::string& cmd) {
    RespBuf& resp = u.Resp_Buf();
    u.Send_Cmd(cmd, kCmdTimeoutSec, resp, 0);
    return resp[0];
}

}  // namespace

int Connect_TAScan(UpdaterCore& u, const std::string& port, bool& retry) {
    u.connection.Port_DataBits = "8";
    if (!u.serial.Use_Port(port, retry)) return 0;
    const int r = Check_CmdMode(u, "9600", "N", "8", "1");
    if (r != 0) return -3;
    if (u.TA_CmdMode == 2 || u.TA_CmdMode == 3) return -2;
    // Also after an identification at 9600 bit/s: the fastest speed is what the download wants.
    for (const char* speed : kSearchSpeeds) {
        // A speed the driver cannot run is skipped; its refusal shows no message.
        if (!u.serial.Set_CommParams(speed, "N", "8", "1", "")) continue;
        u.connection.Port_Baud = speed;
        const int i = Identify_TA(u);
        if (i == -2) return -3;
        if (i == 0) return -1;
    }
    return -3;
}

int Check_CmdMode(UpdaterCore& u, const std::string& baud, const std::string& parity,
                  const std::string& data, const std::string& stop) {
    if (!u.serial.Set_CommParams(baud, parity, data, stop, "")) return 0;
    RespBuf& resp = u.Resp_Buf();
    const int n = u.Send_Cmd("AT@CMD0", kCmdTimeoutSec, resp, 20);
    if (Exchange::Failed(n, resp)) return 0;
    u.TA_CmdMode = Mode_From(resp, u.TA_CmdMode);
    if (resp[0] == "ERROR") return 0;
    return Identify_TA(u);
}

int Identify_TA(UpdaterCore& u) {
    u.serial.Wait_Time(kSettleMs);
    if (Ask(u, "AT") != "OK") {
        // An adapter that was just powered or restarted may need time before it answers.
        u.serial.Wait_Time(kWakeMs);
        Ask(u, "AT");
        u.serial.Wait_Time(kAfterWakeMs);
    }
    const std::string maker = Ask(u, "ATI4");
    if (maker == "ERROR") return -2;
    // Found: the next command may follow at once, after the rest of the answer.
    if (Holds(maker, kProgramText)) {
        u.Take_FinalLine();
        return 0;
    }
    if (Holds(maker, kLoaderMaker)) {
        u.serial.Wait_Time(kSettleMs);
        Ask(u, "AT");
        u.serial.Wait_Time(kSettleMs);
        const std::string version = Ask(u, "ATI3");
        if (Holds(version, kLoaderVersion)) {
            u.Take_FinalLine();
            return 0;
        }
        return version == "ERROR" ? -2 : -3;
    }
    return maker.empty() ? -1 : -3;
}

}  // namespace r5
