// Any parameter listing gives the packet reader a result or a failure, never a crash.
#include <cstddef>
#include <cstdint>

#include "core/model/packet_reader.h"
#include "tests/fuzz/fuzz_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace r5;
    if (size == 0) return 0;
    // The first byte chooses the set: the common parameters or one of the ten profiles.
    int profile = data[0] % 11 - 1;
    SettingsModel m;
    Parse_PacketParams(fuzz::SplitLines(data + 1, size - 1), m, profile);
    return 0;
}
