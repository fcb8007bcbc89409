// Numbers as the profile file and the adapter's commands carry them: texts of ASCII digits.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace r5 {

// The value of one or more ASCII digits; nullopt for any other text, the empty one included. A
// value too large for an int comes out as the largest int, beyond every range of a setting.
std::optional<int> Decimal_Value(std::string_view text);

// The text written as a decimal number without leading zeros ("007" gives "7", "000" gives "0");
// a text that is not a number, the empty one included, comes back unchanged.
std::string Plain_Number(std::string_view text);

}  // namespace r5
