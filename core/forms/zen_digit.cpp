#include "core/forms/zen_digit.h"

namespace r5 {

void To_ZenDigit(const std::string& d, std::string& out) {
    if (d.size() != 1 || d[0] < '0' || d[0] > '9') return;
    // Full-width digits are U+FF10 to U+FF19: EF BC 90 to EF BC 99 in UTF-8.
    const char zen[] = {'\xEF', '\xBC', static_cast<char>('\x90' + (d[0] - '0')), '\0'};
    out = std::string(" ") + zen + " ";
}

}  // namespace r5
