// Connecting to the adapter: open the port, set the line, learn the command mode, check the
// model.
#pragma once

#include <string>

#include "core/serial/exchange.h"

namespace r5 {

class SerialLine;

// The command mode told by the answer to "AT@CMD0": 1 "OK", 2 "VAL", 3 "ACKNOWLEDGED" or another
// first line followed by "ACKNOWLEDGED"; `current` when the answer tells none.
int Mode_From(const RespBuf& resp, int current);

class Connection {
  public:
    Connection(SerialLine& line, Exchange& exchange);

    // -1 connected and confirmed; -3 the port is open but no R-5 answered; 0 the port did not
    // open (retry then carries the user's answer).
    int Connect_TA(const std::string& port, bool& retry);
    // 0 model matched; -2 "ERROR"; -1 no answer; -3 another answer.
    int Check_Model();

    int TA_Mode = 0;
    std::string Port_Baud;
    std::string Port_DataBits;

  private:
    SerialLine& line_;
    Exchange& exchange_;
};

}  // namespace r5
