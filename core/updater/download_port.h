// The line a download talks over: the serial line in the program (DownloadLine), a script in
// tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace r5 {

// The answers as a wait gives them: one line, in this form.
inline constexpr char kAnswerOk[] = "OK";        // "OK" or "0"
inline constexpr char kAnswerError[] = "ERROR";  // "ERROR" or "4"
inline constexpr char kAnswerAck[] = "ACK";      // 06h
inline constexpr char kAnswerNak[] = "NAK";      // 15h
// An empty line: nothing came in time. Any other text comes as received.

class DownloadPort {
  public:
    virtual ~DownloadPort() = default;

    virtual std::int64_t Now_Ms() = 0;
    // Writes `bytes` within `timeoutSec` plus their time on the line. False when they were not
    // all written; the download then counts them as sent and lets the missing answer decide.
    virtual bool Send_Data(std::string_view bytes, int timeoutSec) = 0;
    // The next answer line that came by `deadlineMs`, or "" when none did. Empty lines and the
    // echo of `sent` are passed over. `timeoutSec` is the time-out the deadline was set from:
    // the 30-second waits ride out line errors, the others end at one.
    virtual std::string Wait_DLResponse(std::string_view sent, int timeoutSec,
                                        std::int64_t deadlineMs) = 0;
};

}  // namespace r5
