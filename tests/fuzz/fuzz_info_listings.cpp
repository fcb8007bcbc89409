// Any answer lines give each information reader a result or a failure, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/info/call_charges.h"
#include "core/info/last_calls.h"
#include "core/info/line_status.h"
#include "tests/fuzz/fuzz_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace r5;
    const Lines lines = fuzz::SplitLines(data, size);
    // The first byte, when there is one, is also the separator.
    const std::string separator = size > 0 ? std::string(1, static_cast<char>(data[0])) : "";

    LineStatus status;
    Read_LineLamps(lines, status);
    Read_Disconnect(lines, status);
    CallCharges charges;
    Read_Charge(lines, charges);
    Read_PortCharges(lines, charges);
    for (const std::string& line : lines) Format_Amount(line);
    LastIncoming incoming;
    Read_LastIncoming(lines, separator, incoming);
    for (AdapterPort port : {AdapterPort::A, AdapterPort::B, AdapterPort::C, AdapterPort::Data}) {
        LastOutgoing outgoing;
        Read_LastOutgoing(lines, separator, port, outgoing);
    }
    return 0;
}
