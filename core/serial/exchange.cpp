/*
 * Sends one command to the adapter and collects its answer lines. Send_Cmd refuses a nested
 * exchange, shows the hourglass and may retry once. Send_Receive discards old input and writes the
 * command in CP932. Read_Response stores lines until a final line or the last wanted slot,
 * skipping blank lines and the echoed command and storing final codes in word form.
 */
#include "core/serial/exchange.h"

#include <algorithm>

#include "core/serial/serial_line.h"
#include "platform/text_codec.h"
#include "platform/toolkit.h"

namespace r5 {
namespace {

constexpr std::int64_t kWriteLimitMs = 2000;  // for a command to leave the send queue

struct FinalLine {
    const char* received;
    const char* stored;
};
// Numeric result codes are stored as words, 0 as OK and 4 as ERROR, so callers compare against
// words only.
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

Exchange::Exchange(SerialLine& line) : line_(line), io_(line) {}

int Exchange::Send_Cmd(const std::string& cmd, int timeoutSec, RespBuf& resp, int maxIdx) {
    // A handler run from the event pump must not start a second exchange on the same line, nor
    // touch the answer the running one is collecting.
    if (Busy_Flag != 0) return kRefused;
    if (line_.Port_Name.empty() || !line_.Comm_Id) return Fail(resp);
    maxIdx = ClampIdx(maxIdx);
    Toolkit& ui = line_.UI();
    const int savedPointer = ui.MousePointer();
    ui.SetMousePointer(POINTER_HOURGLASS);
    Busy_Flag = -1;

    int n = Send_Receive(cmd, timeoutSec, resp, maxIdx);
    // The retry happens only when the read timed out and more than one line was wanted.
    // Read_Response returns 0 on a timeout even after storing lines, and with maxIdx 0 there is no
    // retry.
    if (n == 0 && maxIdx != 0) n = Send_Receive(cmd, timeoutSec, resp, maxIdx);
    // A result of 0 or less, including -1 from a failed write, becomes 1 with an empty first line.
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
    return io_.Write_Bytes(Utf8ToCp932(text), kWriteLimitMs);
}

int Exchange::Read_Response(const std::string& cmd, int timeoutSec, RespBuf& resp, int maxIdx) {
    maxIdx = ClampIdx(maxIdx);
    const std::int64_t deadline = io_.Now_Ms() + static_cast<std::int64_t>(timeoutSec) * 1000;
    const std::string echo = Utf8ToCp932(cmd);
    int count = 0;
    while (count <= maxIdx) {
        std::optional<std::string> line;
        while (!(line = io_.Take_Line())) {
            if (!io_.Receive(deadline)) return 0;
        }
        if (line->empty() || *line == echo) continue;
        if (const char* final = FinalFor(*line)) {
            // A final line ends the read, so count is the number of stored lines. For example, one
            // information line followed by OK gives 2.
            resp[count++] = final;
            break;
        }
        resp[count++] = Cp932ToUtf8(*line);
    }
    return count;
}

bool Exchange::LastIsOK(int n, const RespBuf& resp) {
    return n >= 1 && n <= static_cast<int>(resp.size()) && resp[n - 1] == "OK";
}

}  // namespace r5
