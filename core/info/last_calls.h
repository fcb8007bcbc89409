// The last incoming call ("AT\L1") and the last dialled number of each port ("AT\L0"), as the
// information screens show them: every text with one leading blank.
#pragma once

#include <string>

#include "core/model/adapter_port.h"
#include "core/model/listing_text.h"

namespace r5 {

struct LastIncoming {
    std::string calledNumber, calledSubAddress;       // 宛先番号, 宛先サブアドレス
    std::string callingNumber, callingSubAddress;     // 発信番号, 発信サブアドレス
    std::string dataPort, analogA, analogB, analogC;  // why each port took the call or not
    std::string cause;                                // the disconnection cause text
};

struct LastOutgoing {
    std::string number, subAddress;
};

// "AT\L1", with the adapter's sub-address separator. True (failure) when the answer is "ERROR"
// or holds an "ERROR" line after its heading; an answer without the heading fills nothing.
bool Read_LastIncoming(const Lines& lines, const std::string& separator, LastIncoming& shown);

// "AT\L0": the line of `port` only. As Read_LastIncoming for failures and a missing heading.
bool Read_LastOutgoing(const Lines& lines, const std::string& separator, AdapterPort port,
                       LastOutgoing& shown);

}  // namespace r5
