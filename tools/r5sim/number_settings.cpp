#include "tools/r5sim/number_settings.h"

#include <string_view>

namespace r5::sim {
namespace {

// The digit that follows `prefix` in "AT" prefix digit "=" value, and the value; -1 when `cmd`
// has another shape.
int IndexAfter(std::string_view cmd, std::string_view prefix, std::string& value) {
    if (!cmd.starts_with(prefix) || cmd.size() < prefix.size() + 2) return -1;
    const char digit = cmd[prefix.size()];
    if (digit < '0' || digit > '9' || cmd[prefix.size() + 1] != '=') return -1;
    value = std::string(cmd.substr(prefix.size() + 2));
    return digit - '0';
}

// A one-digit choice from 0 to `last`; -1 otherwise.
int Choice(const std::string& value, int last) {
    if (value.size() != 1 || value[0] < '0' || value[0] > '0' + last) return -1;
    return value[0] - '0';
}

}  // namespace

bool ApplyNumberSetting(AdapterSettings& s, const std::string& cmd) {
    std::string value;
    const int z = IndexAfter(cmd, "AT$Z", value);
    if (z == 5) {
        const int talkie = Choice(value, 3);
        if (talkie < 0) return false;
        s.transferTalkie = talkie;
        return true;
    }
    if (z >= 0 && z <= 2) {
        s.transferSource[z] = value;
        return true;
    }
    if (const int y = IndexAfter(cmd, "AT$Y", value); y >= 0 && y <= 2) {
        s.transferDestination[y] = value;
        return true;
    }
    if (IndexAfter(cmd, "AT$X", value) == 0) {
        const int state = Choice(value, 2);
        if (state < 0) return false;
        s.callTransfer = state;
        return true;
    }
    if (const int n = IndexAfter(cmd, "AT&Z", value); n >= 0) {
        // The number, then the sub-address after the adapter's separator.
        const std::size_t sep = value.find(s.separator);
        s.shortDialNumber[n] = value.substr(0, sep);
        s.shortDialSub[n] = sep == std::string::npos ? std::string() : value.substr(sep + 1);
        return true;
    }
    return false;
}

}  // namespace r5::sim
