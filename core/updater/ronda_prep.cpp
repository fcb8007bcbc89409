#include "core/updater/ronda_prep.h"

#include <array>
#include <string_view>

namespace r5 {
namespace {

// The lists a port gets when the stored one means nothing, with two and with three numbers.
struct PortDefaults {
    std::string_view outgoing2, outgoing3;
    std::string_view incoming2, incoming3;
};

constexpr std::array<PortDefaults, 4> kDefaults{{
    {"1", "1", "1", "1"},        // A
    {"2", "2", "2", "2"},        // B
    {"2", "3", "2", "3"},        // C
    {"1", "1", "1,2", "1,2,3"},  // data port
}};

// `list` without its first "3" and the "," that goes with it.
std::string WithoutThree(const std::string& list) {
    const std::size_t p = list.find('3');
    if (p == std::string::npos) return list;
    if (list.size() == 1) return {};
    if (p == 0) return list.substr(2);
    if (p + 1 == list.size()) return list.substr(0, p - 1);
    return list.substr(0, p) + list.substr(p + 2);
}

}  // namespace

std::string Ronda_OutgoingFor(AdapterPort port, const std::string& stored, int countNew) {
    if (stored == "1" || stored == "2" || (stored == "3" && countNew == 3)) return stored;
    const PortDefaults& d = kDefaults[PortIndex(port)];
    return std::string(countNew == 3 ? d.outgoing3 : d.outgoing2);
}

std::string Ronda_IncomingFor(AdapterPort port, const std::string& stored, int countOld,
                              int countNew) {
    if (countOld == 0) {
        const PortDefaults& d = kDefaults[PortIndex(port)];
        return std::string(countNew == 3 ? d.incoming3 : d.incoming2);
    }
    return countNew == 3 ? stored : WithoutThree(stored);
}

}  // namespace r5
