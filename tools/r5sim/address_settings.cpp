#include "tools/r5sim/address_settings.h"

#include <string_view>

namespace r5::sim {
namespace {

// The port of a command's letter; -1 for another letter. The data port is "D" in the
// incoming-check command and "N" in the Ronda commands.
int PortOf(char letter, char dataLetter) {
    if (letter >= 'A' && letter <= 'C') return letter - 'A';
    return letter == dataLetter ? 3 : -1;
}

// For "AT" prefix, one character, "=" and a value: the character and the value.
bool After(std::string_view cmd, std::string_view prefix, char& which, std::string& value) {
    if (!cmd.starts_with(prefix) || cmd.size() < prefix.size() + 2) return false;
    if (cmd[prefix.size() + 1] != '=') return false;
    which = cmd[prefix.size()];
    value = std::string(cmd.substr(prefix.size() + 2));
    return true;
}

// "AT#Z", the port letter (none for the data port), the number, the separator and the
// sub-address; nothing after the letter clears both.
bool ApplyOwnAddress(AdapterSettings& s, std::string_view cmd) {
    if (!cmd.starts_with("AT#Z")) return false;
    cmd.remove_prefix(4);
    int port = 3;
    if (!cmd.empty() && cmd[0] >= 'A' && cmd[0] <= 'C') {
        port = cmd[0] - 'A';
        cmd.remove_prefix(1);
    }
    const std::size_t sep = cmd.find(s.separator);
    s.ownAddress[port] = std::string(cmd.substr(0, sep));
    s.ownSubAddress[port] =
        sep == std::string_view::npos ? std::string() : std::string(cmd.substr(sep + 1));
    return true;
}

}  // namespace

bool ApplyAddressSetting(AdapterSettings& s, const std::string& cmd) {
    char which = 0;
    std::string value;
    if (After(cmd, "AT*Z", which, value)) {
        if (which >= '0' && which <= '7') {
            // The number, then the conversion number after ",".
            const std::size_t comma = value.find(',');
            s.addrNumber[which - '0'] = value.substr(0, comma);
            s.addrExtension[which - '0'] =
                comma == std::string::npos ? std::string() : value.substr(comma + 1);
            return true;
        }
        const int port = PortOf(which, 'D');
        if (port < 0) return false;
        s.incomingCheck[port] = value;
        return true;
    }
    if (After(cmd, "AT*PX", which, value)) {
        if (which != '1' || (value != "0" && value != "1")) return false;
        s.rondaOn = value == "1";
        return true;
    }
    if (After(cmd, "AT*PN", which, value)) {
        const int n = which - '0';
        if (n < 1 || n > s.rondaCount) return false;
        s.rondaNumber[n - 1] = value;
        return true;
    }
    if (After(cmd, "AT*PR", which, value)) {
        const int port = PortOf(which, 'N');
        if (port < 0) return false;
        s.rondaIn[port] = value;
        return true;
    }
    if (After(cmd, "AT*PC", which, value)) {
        const int port = PortOf(which, 'N');
        const bool entry =
            value.empty() || (value.size() == 1 && value[0] >= '1' && value[0] <= '3');
        if (port < 0 || !entry) return false;
        s.rondaOut[port] = value;
        return true;
    }
    return ApplyOwnAddress(s, cmd);
}

}  // namespace r5::sim
