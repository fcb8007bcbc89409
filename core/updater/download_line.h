// The download's line operations on the serial line: raw packet writes with a send deadline, one
// answer line per wait with the download's own answers (ACK, NAK), and the line-error reset. They
// share Recv_Buf, Busy_Flag and the hourglass with the command exchange.
#pragma once

#include "core/serial/line_io.h"
#include "core/updater/download_port.h"

namespace r5 {

class Exchange;
class SerialLine;

// Reads and so clears the driver's error word of the open port; nothing else.
void Clear_CommError(SerialLine& line);

class DownloadLine : public DownloadPort {
  public:
    DownloadLine(SerialLine& line, Exchange& exchange);

    std::int64_t Now_Ms() override;
    // No open port: false, nothing else. Otherwise the hourglass and Busy_Flag are set until the
    // next wait; received bytes not yet taken are dropped, then the bytes written.
    bool Send_Data(std::string_view bytes, int timeoutSec) override;
    // Clears Busy_Flag and the hourglass when it returns. A line error ends a wait at once with
    // "" (reported in the diagnostic mode), except in the 30-second waits.
    std::string Wait_DLResponse(std::string_view sent, int timeoutSec,
                                std::int64_t deadlineMs) override;

  private:
    std::string Read_DLResponse(std::string_view sent, std::int64_t deadlineMs, LineErrors errors);

    SerialLine& line_;
    Exchange& exchange_;
    LineIO io_;
};

}  // namespace r5
