// Full-width forms of the figures the updater shows: port number, percentage, remaining seconds,
// program version.
#pragma once

#include <string>
#include <string_view>

namespace r5 {

// Each printable ASCII character (0x21 to 0x7E) becomes its full-width form (U+FF01 to U+FF5E)
// and the blank the ideographic space; everything else is kept as it is.
std::string To_FullWidth(std::string_view text);

}  // namespace r5
