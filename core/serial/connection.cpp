/*
 * Opens the port, sets it to 9600 baud 8N1, learns the command mode from the answer to AT@CMD0,
 * and checks that ATI10 reports the expected model.
 */
#include "core/serial/connection.h"

#include "core/serial/exchange.h"
#include "core/serial/serial_line.h"

namespace r5 {
namespace {

constexpr char kModelCode[] = "R-5";
constexpr int kSettleMs = 200;

struct ModeAnswer {
    const char* line;
    int mode;
};
constexpr ModeAnswer kModes[] = {{"OK", 1}, {"VAL", 2}, {"ACKNOWLEDGED", 3}};

}  // namespace

int Mode_From(const RespBuf& resp, int current) {
    for (const ModeAnswer& m : kModes) {
        if (resp[0] == m.line) return m.mode;
    }
    if (resp[0] == "ERROR") return current;
    // If the first line is neither a known mode nor ERROR, a second line of ACKNOWLEDGED still
    // gives mode 3. For example, {"X", "ACKNOWLEDGED"} gives 3.
    return resp[1] == "ACKNOWLEDGED" ? 3 : current;
}

Connection::Connection(SerialLine& line, Exchange& exchange) : line_(line), exchange_(exchange) {}

int Connection::Connect_TA(const std::string& port, bool& retry) {
    // Port_DataBits is set even when the port then fails to open.
    Port_DataBits = "8";
    if (!line_.Use_Port(port, retry)) return 0;
    line_.Wait_Time(kSettleMs);
    if (!line_.Set_CommParams("9600", "N", "8", "1", "N")) return -3;

    RespBuf& resp = exchange_.Resp_Buf;
    int n = exchange_.Send_Cmd("AT@CMD0", 1, resp, 20);
    if (Exchange::Failed(n, resp)) return -3;
    TA_Mode = Mode_From(resp, TA_Mode);

    if (Check_Model() != 0) return -3;
    // Port_Baud is set only after the model check passes, so any failure leaves it unchanged.
    Port_Baud = "9600";
    return -1;
}

int Connection::Check_Model() {
    RespBuf& resp = exchange_.Resp_Buf;
    if (Exchange::Failed(exchange_.Send_Cmd("ATI10", 1, resp, 0), resp)) return -1;
    if (resp[0] == "ERROR") return -2;
    return resp[0] == kModelCode ? 0 : -3;
}

}  // namespace r5
