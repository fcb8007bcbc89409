// Full-width digits for display texts such as the port label.
#pragma once

#include <string>

namespace r5 {

// For d "0" to "9", out = " " + full-width digit + " " (for example " ５ "); otherwise out is
// left as it was.
void To_ZenDigit(const std::string& d, std::string& out);

}  // namespace r5
