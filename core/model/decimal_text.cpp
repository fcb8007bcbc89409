/*
 * Reads texts of digits as numbers: Plain_Number drops leading zeros, and Decimal_Value converts
 * what remains.
 */
#include "core/model/decimal_text.h"

#include <algorithm>
#include <limits>

namespace r5 {
namespace {

bool AllDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::optional<int> Decimal_Value(std::string_view text) {
    if (!AllDigits(text)) return std::nullopt;
    const std::string plain = Plain_Number(text);
    constexpr std::size_t kIntDigits = std::numeric_limits<int>::digits10;
    // The digits are counted after the zeros are dropped, so "0000000005" has one digit. More than
    // digits10 digits (nine for a 32-bit int) give the largest int before stoi can see them.
    if (plain.size() > kIntDigits) return std::numeric_limits<int>::max();
    return std::stoi(plain);
}

std::string Plain_Number(std::string_view text) {
    if (!AllDigits(text)) return std::string(text);
    const std::size_t first = text.find_first_not_of('0');
    return first == std::string_view::npos ? "0" : std::string(text.substr(first));
}

}  // namespace r5
