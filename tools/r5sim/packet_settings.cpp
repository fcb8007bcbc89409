/*
 * Parses "ATP", a parameter number, "=" and a value into the packet settings. Parameters 51 to 53
 * take any text. 1 to 18 set the selected profile's entry and 30 to 62 the common map, both only
 * for values of one to three digits. Any other number is refused.
 */
#include "tools/r5sim/packet_settings.h"

#include <optional>
#include <string_view>

namespace r5::sim {
namespace {

// A number of one to three digits; nullopt for anything else.
std::optional<int> Number(std::string_view text) {
    // Values run from 0 to 999: "007" reads as 7, and "1000" or "" is refused.
    if (text.empty() || text.size() > 3) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string* PacketText(AdapterSettings& s, int parameter) {
    switch (parameter) {
        case 51:
            return &s.packetAddress;
        case 52:
            return &s.packetSubAddress;
        case 53:
            return &s.packetAnswerInfo;
        default:
            return nullptr;
    }
}

}  // namespace

bool ApplyPacketSetting(AdapterSettings& s, const std::string& cmd) {
    if (cmd == "AT@PRS") return true;
    if (!cmd.starts_with("ATP")) return false;
    const std::size_t eq = cmd.find('=');
    if (eq == std::string::npos) return false;
    // The digits between "ATP" and '=': "ATP51=" gives 51, while "ATP=" gives an empty text and is
    // refused.
    const std::optional<int> parameter = Number(std::string_view(cmd).substr(3, eq - 3));
    if (!parameter) return false;
    const std::string value = cmd.substr(eq + 1);
    // Text parameters are matched before the value is parsed, so their value may be empty or hold
    // non-digits.
    if (std::string* text = PacketText(s, *parameter)) {
        *text = value;
        return true;
    }
    const std::optional<int> number = Number(value);
    if (!number) return false;
    // Numbers 19 to 29 and above 62 fall through to false.
    if (*parameter >= 1 && *parameter <= 18) {
        s.profiles.at(s.selectedProfile)[*parameter] = *number;
        return true;
    }
    if (*parameter >= 30 && *parameter <= 62) {
        s.packetCommon[*parameter] = *number;
        return true;
    }
    return false;
}

}  // namespace r5::sim
