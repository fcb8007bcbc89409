#include "core/updater/download_line.h"

#include "core/serial/exchange.h"
#include "core/serial/serial_line.h"
#include "platform/text_codec.h"
#include "platform/toolkit.h"

namespace r5 {
namespace {

// The answers to "AT@FWDL" and to the packet header may take this long; line errors do not end
// their wait.
constexpr int kLongWaitSec = 30;
// Beyond its time-out and its time on the line, a packet may take this long to leave.
constexpr std::int64_t kSendMarginMs = 100;

struct AnswerLine {
    std::string_view received;
    const char* stored;
};
constexpr AnswerLine kAnswers[] = {
    {"OK", kAnswerOk},   {"0", kAnswerOk},     {"ERROR", kAnswerError},
    {"4", kAnswerError}, {"\x06", kAnswerAck}, {"\x15", kAnswerNak},
};

std::string Stored(const std::string& line) {
    for (const AnswerLine& a : kAnswers) {
        if (line == a.received) return a.stored;
    }
    return Cp932ToUtf8(line);
}

}  // namespace

void Clear_CommError(SerialLine& line) {
    CommStatus stat;
    if (line.Comm_Id) line.Comm_Id->GetCommError(stat);
}

DownloadLine::DownloadLine(SerialLine& line, Exchange& exchange)
    : line_(line), exchange_(exchange), io_(line) {}

std::int64_t DownloadLine::Now_Ms() {
    return io_.Now_Ms();
}

bool DownloadLine::Send_Data(std::string_view bytes, int timeoutSec) {
    if (line_.Port_Name.empty()) return false;
    line_.UI().SetMousePointer(POINTER_HOURGLASS);
    exchange_.Busy_Flag = -1;
    if (bytes.empty()) return true;
    // An answer that came before this write belongs to an earlier one.
    line_.Clear_RecvBuf();
    return io_.Write_Bytes(bytes, timeoutSec * 1000LL + kSendMarginMs);
}

std::string DownloadLine::Wait_DLResponse(std::string_view sent, int timeoutSec,
                                          std::int64_t deadlineMs) {
    const LineErrors errors = timeoutSec == kLongWaitSec ? LineErrors::Ignore : LineErrors::Report;
    std::string answer = Read_DLResponse(sent, deadlineMs, errors);
    exchange_.Busy_Flag = 0;
    line_.UI().SetMousePointer(POINTER_DEFAULT);
    return answer;
}

std::string DownloadLine::Read_DLResponse(std::string_view sent, std::int64_t deadlineMs,
                                          LineErrors errors) {
    // A packet ends with its CR, which a line as taken no longer holds.
    std::string_view echo = sent;
    if (!echo.empty() && echo.back() == '\r') echo.remove_suffix(1);
    for (;;) {
        std::optional<std::string> line;
        while (!(line = io_.Take_Line())) {
            if (!io_.Receive(deadlineMs, errors)) return "";
        }
        if (line->empty() || *line == echo) continue;
        return Stored(*line);
    }
}

}  // namespace r5
