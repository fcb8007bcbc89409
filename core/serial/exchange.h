// The single command exchange with the adapter: write one command, collect the answer lines,
// recognise the final result line. Waits let window events run.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace r5 {

class SerialLine;

using RespBuf = std::array<std::string, 21>;

class Exchange {
  public:
    explicit Exchange(SerialLine& line);

    // Returns the number of lines stored (at least 1). A failed exchange is 1 with resp[0] "".
    int Send_Cmd(const std::string& cmd, int timeoutSec, RespBuf& resp, int maxIdx);

    int Send_Receive(const std::string& cmd, int timeoutSec, RespBuf& resp, int maxIdx);
    bool Write_Line(const std::string& text);
    int Read_Response(const std::string& cmd, int timeoutSec, RespBuf& resp, int maxIdx);

    // True when the last stored line of an answer of `n` lines is "OK".
    bool LastIsOK(int n, const RespBuf& resp) const;
    static bool Failed(int n, const RespBuf& resp) { return n == 1 && resp[0].empty(); }

    RespBuf Resp_Buf;
    int Busy_Flag = 0;  // -1 while an exchange runs

  private:
    // Appends what the driver received to Recv_Buf, waiting for it until `deadline`. False on
    // a time-out or a driver error (reported).
    bool Receive(std::int64_t deadline);

    SerialLine& line_;
};

}  // namespace r5
