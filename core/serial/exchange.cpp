#include "core/serial/exchange.h"

#include <algorithm>

#include "core/serial/serial_line.h"
#include "platform/clock.h"
#include "platform/text_codec.h"
#include "platform/toolkit.h"

namespace r5 {
namespace {

constexpr int kReadChunk = 4100;              // bytes per driver read
constexpr std::int64_t kWriteLimitMs = 2000;  // for a command to leave the send queue
constexpr std::int64_t kSendPollMs = 5;       // between looks at the send queue

struct FinalLine {
    const char* received;
    const char* stored;
};
constexpr FinalLine kFinalLines[] = {
    {"OK", "OK"},   {"0", "OK"},    {"ERROR", "ERROR"},
    {"4", "ERROR"}, {"VAL", "VAL"}, {"ACKNOWLEDGED", "ACKNOWLEDGED"},
};

const char* FinalFor(const std::string& line) {
    for (const FinalLine& f : kFinalLines) {
        if (line == f.received) return f.stored;
    }
    return nullptr;
}

int ClampIdx(int maxIdx) {
    return std::clamp(maxIdx, 0, static_cast<int>(RespBuf().size()) - 1);
}

int Fail(RespBuf& resp) {
    resp[0].clear();
    return 1;
}

}  // namespace

Exchange::Exchange(SerialLine& line) : line_(line) {}

int Exchange::Send_Cmd(const std::string& cmd, int timeoutSec, RespBuf& resp, int maxIdx) {
    // A handler run from the event pump must not start a second exchange on the same line.
    if (line_.Port_Name.empty() || !line_.Comm_Id || Busy_Flag != 0) return Fail(resp);
    maxIdx = ClampIdx(maxIdx);
    Toolkit& ui = line_.UI();
    const int savedPointer = ui.MousePointer();
    ui.SetMousePointer(POINTER_HOURGLASS);
    Busy_Flag = -1;

    int n = Send_Receive(cmd, timeoutSec, resp, maxIdx);
    if (n == 0 && maxIdx != 0) n = Send_Receive(cmd, timeoutSec, resp, maxIdx);
    if (n <= 0) n = Fail(resp);

    Busy_Flag = 0;
    ui.SetMousePointer(savedPointer);
    return n;
}

int Exchange::Send_Receive(const std::string& cmd, int timeoutSec, RespBuf& resp, int maxIdx) {
    if (!cmd.empty()) {
        line_.Clear_RecvBuf();
        const std::string text = cmd + "\r\n";
        if (!Write_Line(text) && (maxIdx == 0 || !Write_Line(text))) return -1;
    }
    return Read_Response(cmd, timeoutSec, resp, maxIdx);
}

bool Exchange::Write_Line(const std::string& text) {
    const std::string bytes = Utf8ToCp932(text);
    const std::int64_t deadline = Now_Ms() + kWriteLimitMs;
    bool retry = false;
    std::size_t done = 0;
    for (;;) {
        SerialPort* port = line_.Comm_Id.get();
        if (!port) return false;
        CommStatus stat;
        if (done < bytes.size()) {
            // A short write is normal: the rest follows as the driver takes it.
            int n = port->WriteComm(bytes.data() + done, static_cast<int>(bytes.size() - done));
            if (n < 0) {
                line_.Comm_ErrMsg("GetCommError", port->GetCommError(stat), retry);
                return false;
            }
            done += n;
        }
        if (int word = port->GetCommError(stat)) {
            line_.Comm_ErrMsg("GetCommError", word, retry);
            return false;
        }
        if (done == bytes.size() && stat.cbOutQue == 0) return true;
        const std::int64_t now = Now_Ms();
        if (now > deadline) {
            port->FlushComm(0);
            return false;
        }
        line_.UI().WaitEvents(-1, std::min(now + kSendPollMs, deadline + 1));
    }
}

int Exchange::Read_Response(const std::string& cmd, int timeoutSec, RespBuf& resp, int maxIdx) {
    maxIdx = ClampIdx(maxIdx);
    const std::int64_t deadline = Now_Ms() + static_cast<std::int64_t>(timeoutSec) * 1000;
    const std::string echo = Utf8ToCp932(cmd);
    std::string& buf = line_.Recv_Buf;
    int count = 0;
    while (count <= maxIdx) {
        std::size_t cr;
        while ((cr = buf.find('\r')) == std::string::npos) {
            if (!Receive(deadline)) return 0;
        }
        std::string text = buf.substr(0, cr);
        buf.erase(0, cr + 1);
        if (!text.empty() && text[0] == '\n') text.erase(0, 1);
        if (text.empty() || text == echo) continue;
        if (const char* final = FinalFor(text)) {
            resp[count++] = final;
            break;
        }
        resp[count++] = Cp932ToUtf8(text);
    }
    return count;
}

bool Exchange::Receive(std::int64_t deadline) {
    bool retry = false;
    CommStatus stat;
    for (;;) {
        SerialPort* port = line_.Comm_Id.get();
        if (!port) return false;
        if (int word = port->GetCommError(stat)) {
            line_.Comm_ErrMsg("GetCommError", word, retry);
            return false;
        }
        if (stat.cbInQue > 0) {
            char chunk[kReadChunk];
            int n = port->ReadComm(chunk, kReadChunk);
            if (n < 0) {
                line_.Comm_ErrMsg("GetCommError", port->GetCommError(stat), retry);
                return false;
            }
            line_.Recv_Buf.append(chunk, n);
            return true;
        }
        if (Now_Ms() > deadline) return false;
        line_.UI().WaitEvents(port->Fd(), deadline + 1);
    }
}

bool Exchange::LastIsOK(int n, const RespBuf& resp) const {
    return n >= 1 && n <= static_cast<int>(resp.size()) && resp[n - 1] == "OK";
}

}  // namespace r5
