// Bytes on the serial line: the write loop, waiting for what the adapter sends, taking a line.
// The AT exchange and the program download both stand on it. Every wait lets window events run
// and reads time from the toolkit's clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace r5 {

class SerialLine;

// What a wait on received bytes does with the driver's error word.
enum class LineErrors {
    Report,  // reported through Comm_ErrMsg; the wait ends
    Ignore,  // cleared and ignored; the wait goes on to its deadline
};

class LineIO {
  public:
    explicit LineIO(SerialLine& line);

    std::int64_t Now_Ms() const;

    // Writes `bytes` and waits until the driver has sent them all. The limit is `limitMs` plus
    // the time the bytes need on the line at its speed. A short write is continued, never
    // repeated. False on a driver error (reported) or once the limit has passed (the send queue
    // is discarded, no message).
    bool Write_Bytes(std::string_view bytes, std::int64_t limitMs);

    // Appends what the driver has received to Recv_Buf, waiting for it until `deadlineMs`.
    // False on a time-out or a driver error (reported; with LineErrors::Ignore only a failed
    // read is).
    bool Receive(std::int64_t deadlineMs, LineErrors errors = LineErrors::Report);

    // The text of Recv_Buf before its first CR, taken out of the buffer with the CR and without
    // one leading LF; nothing while the buffer holds no CR.
    std::optional<std::string> Take_Line();

  private:
    // How long `count` bytes take on the line: ten bits a byte.
    std::int64_t LineTimeMs(std::size_t count) const;

    SerialLine& line_;
};

}  // namespace r5
