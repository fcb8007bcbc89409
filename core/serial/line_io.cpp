/*
 * Moves bytes between the program and the port that SerialLine holds open. Write_Bytes pushes a
 * string out in as many driver writes as it takes, then waits for the driver's send queue to
 * drain. Receive appends whatever the driver holds to SerialLine::Recv_Buf, and Take_Line cuts
 * CR-ended lines back out of that buffer. Both waits read Comm_Id again on each pass, so a port
 * closed by an event handler during a wait ends it with false. Errors go through
 * SerialLine::Comm_ErrMsg, and moved bytes are added to Bytes_Written and Bytes_Taken.
 */
#include "core/serial/line_io.h"

#include <algorithm>

#include "core/serial/serial_line.h"
#include "platform/toolkit.h"

namespace r5 {
namespace {

constexpr int kReadChunk = 4100;         // bytes per driver read
constexpr std::int64_t kSendPollMs = 5;  // between looks at the send queue
// A line in error cannot be watched (it always reads as ready); it is looked at this often.
constexpr std::int64_t kErrorPollMs = 100;

}  // namespace

LineIO::LineIO(SerialLine& line) : line_(line) {}

std::int64_t LineIO::Now_Ms() const {
    return line_.UI().Time().Now_Ms();
}

// Rounds up, and the speed is clamped to at least 1 so that it never divides by zero. For example,
// 20 bytes at 9600 bit/s gives (200000 + 9599) / 9600 = 21 ms.
std::int64_t LineIO::LineTimeMs(std::size_t count) const {
    const std::int64_t baud = std::max<std::int64_t>(line_.Line_Baud, 1);
    return (static_cast<std::int64_t>(count) * 10 * 1000 + baud - 1) / baud;
}

bool LineIO::Write_Bytes(std::string_view bytes, std::int64_t limitMs) {
    // For example, a limit of 1000 ms for 4100 bytes at 9600 bit/s gives a deadline 1000 + 4271 ms
    // away.
    const std::int64_t deadline = Now_Ms() + limitMs + LineTimeMs(bytes.size());
    bool retry = false;
    std::size_t done = 0;
    for (;;) {
        SerialPort* port = line_.Comm_Id.get();
        if (!port) return false;
        CommStatus stat;
        // Once every byte has been accepted, each pass only looks at the send queue.
        if (done < bytes.size()) {
            const int n =
                port->WriteComm(bytes.data() + done, static_cast<int>(bytes.size() - done));
            if (n < 0) {
                line_.Comm_ErrMsg("GetCommError", port->GetCommError(stat), retry);
                return false;
            }
            // A short write only advances `done`, and the rest goes out on the next pass.
            done += n;
            line_.Bytes_Written += n;
        }
        // This is checked on every pass, including the passes that only wait for the queue to
        // drain, so an error raised while sending ends the write.
        if (int word = port->GetCommError(stat)) {
            line_.Comm_ErrMsg("GetCommError", word, retry);
            return false;
        }
        // Success needs the driver's send queue to be empty as well, not just every byte accepted.
        if (done == bytes.size() && stat.cbOutQue == 0) return true;
        const std::int64_t now = Now_Ms();
        if (now > deadline) {
            port->FlushComm(0);
            return false;
        }
        // No descriptor is watched here, so the loop wakes every 5 ms. Waking at deadline + 1 lets
        // the next pass see now > deadline.
        line_.UI().WaitEvents(-1, std::min(now + kSendPollMs, deadline + 1));
    }
}

bool LineIO::Receive(std::int64_t deadlineMs, LineErrors errors) {
    bool retry = false;
    CommStatus stat;
    for (;;) {
        SerialPort* port = line_.Comm_Id.get();
        if (!port) return false;
        // Every pass also fills `stat` with the queue counts. With Ignore, a nonzero word neither
        // ends nor is reported.
        const int word = port->GetCommError(stat);
        if (word != 0 && errors == LineErrors::Report) {
            line_.Comm_ErrMsg("GetCommError", word, retry);
            return false;
        }
        // One read of at most 4100 bytes, then an immediate return; a caller that needs more calls
        // again.
        if (stat.cbInQue > 0) {
            char chunk[kReadChunk];
            const int n = port->ReadComm(chunk, kReadChunk);
            if (n < 0) {
                line_.Comm_ErrMsg("GetCommError", port->GetCommError(stat), retry);
                return false;
            }
            line_.Recv_Buf.append(chunk, n);
            line_.Bytes_Taken += n;
            return true;
        }
        const std::int64_t now = Now_Ms();
        // The time-out is tested only when nothing is queued, so bytes that are already waiting
        // are still taken after the deadline.
        if (now > deadlineMs) return false;
        if (word == 0) {
            // A line without an error is watched through its descriptor until just past the
            // deadline.
            line_.UI().WaitEvents(port->Fd(), deadlineMs + 1);
            continue;
        }
        line_.UI().WaitEvents(-1, std::min(now + kErrorPollMs, deadlineMs + 1));
        // Nothing was watched: the wait tells the clock it is idle, as a wait on the line would.
        line_.UI().Time().Idle_Until(deadlineMs);
    }
}

// Only one LF is dropped, and only at the front. For example, "\nOK\r\nX" yields "OK" and leaves
// "\nX", whose LF goes when that line is taken.
std::optional<std::string> LineIO::Take_Line() {
    std::string& buf = line_.Recv_Buf;
    const std::size_t cr = buf.find('\r');
    if (cr == std::string::npos) return std::nullopt;
    std::string text = buf.substr(0, cr);
    buf.erase(0, cr + 1);
    if (!text.empty() && text[0] == '\n') text.erase(0, 1);
    return text;
}

}  // namespace r5
