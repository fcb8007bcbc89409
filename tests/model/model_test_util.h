// Helpers for the model tests: listing lines in the adapter's columns and one-hot groups as text.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace r5::test {

// A listing line whose value starts at `column` (28 unless told).
inline std::string At(std::string label, const std::string& value, std::size_t column = 28) {
    label.resize(column - 1, ' ');
    return label + value;
}

// A one-hot group as its elements, e.g. "010".
inline std::string Bits(std::span<const std::int16_t> group) {
    std::string bits;
    for (std::int16_t e : group) bits += std::to_string(e);
    return bits;
}

}  // namespace r5::test
