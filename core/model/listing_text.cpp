#include "core/model/listing_text.h"

#include <algorithm>

namespace r5 {
namespace {

// Lines are UTF-8: a character starts at every byte that is not a continuation byte. Invalid
// bytes count as characters of their own, so any input gives a cut.
bool StartsChar(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

// Byte offset of character position p (from 1); the line's length when it has fewer.
std::size_t OffsetOf(std::string_view line, long p) {
    std::size_t i = 0;
    for (long chars = 1; i < line.size(); ++i) {
        if (StartsChar(line[i]) && chars++ == p) return i;
    }
    return line.size();
}

}  // namespace

std::string Mid(std::string_view line, int p, int n) {
    if (p < 1 || n <= 0) return {};
    std::size_t begin = OffsetOf(line, p);
    std::size_t end = begin + OffsetOf(line.substr(begin), static_cast<long>(n) + 1);
    return std::string(line.substr(begin, end - begin));
}

std::string MidToEnd(std::string_view line, int p) {
    if (p < 1) return {};
    return std::string(line.substr(OffsetOf(line, p)));
}

std::string Left(std::string_view line, int n) {
    return Mid(line, 1, n);
}

bool HasLabel(std::string_view line, std::string_view label) {
    return line.substr(0, label.size()) == label;
}

int InStr(std::string_view line, std::string_view what, int from) {
    if (what.empty() || from < 1) return 0;
    std::size_t at = line.find(what, OffsetOf(line, from));
    if (at == std::string_view::npos) return 0;
    return static_cast<int>(std::count_if(line.begin(), line.begin() + at, StartsChar)) + 1;
}

std::string TrimBlanks(std::string_view text) {
    std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) return {};
    std::size_t end = text.find_last_not_of(' ');
    return std::string(text.substr(begin, end - begin + 1));
}

long ReadNumber(std::string_view text) {
    constexpr long kLimit = 1'000'000'000;  // far beyond any listing value; keeps it in range
    long value = 0;
    int sign = 0;
    bool digits = false;
    for (char c : text) {
        if (c == ' ' || c == '\t') continue;
        if (!digits && sign == 0 && (c == '+' || c == '-')) {
            sign = c == '-' ? -1 : 1;
            continue;
        }
        if (c < '0' || c > '9') break;
        digits = true;
        value = std::min(kLimit, value * 10 + (c - '0'));
    }
    return sign < 0 ? -value : value;
}

}  // namespace r5
