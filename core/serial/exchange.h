// The single command exchange with the adapter: write one command, collect the answer lines,
// recognise the final result line. Stands on the byte-level line I/O; waits let window events run.
#pragma once

#include <array>
#include <string>

#include "core/serial/line_io.h"

namespace r5 {

class SerialLine;

using RespBuf = std::array<std::string, 21>;

class Exchange {
  public:
    explicit Exchange(SerialLine& line);

    // Returns the number of lines stored (at least 1). A failed exchange is 1 with resp[0] "".
    // A call made while another exchange runs (from a handler run by the event pump) is refused
    // with kRefused and leaves `resp` as it is: it may be the buffer the running exchange fills.
    int Send_Cmd(const std::string& cmd, int timeoutSec, RespBuf& resp, int maxIdx);
    static constexpr int kRefused = 0;

    int Send_Receive(const std::string& cmd, int timeoutSec, RespBuf& resp, int maxIdx);
    bool Write_Line(const std::string& text);
    int Read_Response(const std::string& cmd, int timeoutSec, RespBuf& resp, int maxIdx);

    // True when the last stored line of an answer of `n` lines is "OK".
    static bool LastIsOK(int n, const RespBuf& resp);
    // True when the exchange gave no answer: refused, or one empty line.
    static bool Failed(int n, const RespBuf& resp) {
        return n == kRefused || (n == 1 && resp[0].empty());
    }

    RespBuf Resp_Buf;
    int Busy_Flag = 0;  // -1 while an exchange runs

  private:
    SerialLine& line_;
    LineIO io_;
};

}  // namespace r5
