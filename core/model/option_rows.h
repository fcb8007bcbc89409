// The rows of the option listings as data: a label, the group it marks, the value texts and what
// each one does. One routine applies them to the answer lines of a listing.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/listing_text.h"

namespace r5 {

// Element numbers with a meaning of their own.
constexpr int kNone = -1;   // mark nothing
constexpr int kClear = -2;  // clear the whole group

// What the row's text becomes.
enum class TextTake {
    Keep,       // unchanged
    Column,     // column 28, `width` characters
    Number,     // column 28, `width` characters read as a number, without leading zeros
    Fixed,      // the text `fixed`
    ZeroOrCut,  // column 28, `width` characters; "0" when the first one is "0"
};

struct Outcome {
    constexpr Outcome(int element = kNone, int element2 = kNone)
        : element(element), element2(element2) {}
    constexpr Outcome(int element, TextTake take, int width, std::string_view fixed = {})
        : element(element), take(take), width(width), fixed(fixed) {}

    int element = kNone;   // of the row's group
    int element2 = kNone;  // of the row's second group
    TextTake take = TextTake::Keep;
    int width = 0;
    std::string_view fixed;
};

// An exact value text, or a range of texts from `text` to `high` (both included) compared by
// character codes.
struct ValueChoice {
    std::string text;
    Outcome outcome;
    std::string high = {};
};

inline ValueChoice Range(std::string low, std::string high, Outcome outcome) {
    return {std::move(low), outcome, std::move(high)};
}

struct OptionRow {
    std::string_view label;
    std::span<std::int16_t> group;  // may be empty: the row sets only its text
    std::vector<ValueChoice> choices;
    Outcome other;  // for a value text that matches no choice
    std::string* text = nullptr;
    std::span<std::int16_t> group2 = {};
};

// The value text of a listing line: column 28, 10 characters.
std::string ValueText(std::string_view line);

// Maps one line by the first row whose label it carries; false when no row does.
bool ApplyOptionRow(const std::vector<OptionRow>& rows, const std::string& line);

// Maps every line; true (failure) at the first line that is exactly "ERROR", with the lines
// before it applied.
bool ApplyOptionRows(const Lines& lines, const std::vector<OptionRow>& rows);

}  // namespace r5
