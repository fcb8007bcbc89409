// Fuzz input as answer lines: split at CR and LF as the exchange would hand them over.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace r5::fuzz {

inline std::vector<std::string> SplitLines(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < size; ++i) {
        char c = static_cast<char>(data[i]);
        if (c == '\r' || c == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

}  // namespace r5::fuzz
