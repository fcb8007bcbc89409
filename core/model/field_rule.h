// How a screen's text box takes a number or text setting: the key filter's limit and mode, the
// values it takes and the messages that refuse the others, and the text it is given when the
// screen switches it on empty. The setting catalogue holds one for each setting a box shows; the
// listing readers and the updater's restore read their ranges from there too.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "core/forms/key_input.h"

namespace r5 {

// Numbers from `low` to `high`, both included; none when `high` is below `low`.
struct NumberRange {
    int low = 1;
    int high = 0;

    constexpr bool Any() const { return low <= high; }
    constexpr bool Holds(long value) const { return low <= value && value <= high; }
};

struct FieldRule {
    int limit = 0;  // characters; 0 for a setting that no box shows
    int mode = kModeDigits;
    NumberRange range = {};
    std::span<const int> accepted = {};  // the only values taken, in place of a range
    std::string_view rangeMessage = {};  // a value typed that is not taken
    // The same at the check before registration, when it says more than rangeMessage.
    std::string_view checkMessage = {};
    // An empty box at the check before registration; none: an empty box counts as 0.
    std::string_view requiredMessage = {};
    // What a box that the screen switches on empty is given; for a parameter that is sent even
    // while it is not in use, the adapter's own value, shown then.
    std::string_view fallback = {};

    constexpr explicit operator bool() const { return limit > 0; }
    // Whether the value is taken; every value is without a range or accepted values.
    constexpr bool Holds(long value) const {
        if (!accepted.empty()) return std::ranges::find(accepted, value) != accepted.end();
        return !range.Any() || range.Holds(value);
    }
    constexpr std::string_view CheckMessage() const {
        return checkMessage.empty() ? rangeMessage : checkMessage;
    }
};

// The value of a box's text: its leading digits read as a decimal number, 0 for an empty text.
long Field_Value(std::string_view text);
// The value as a command sends it and the model keeps it: decimal, without leading zeros ("05"
// gives "5", an empty box "0").
std::string Field_ValueText(std::string_view text);

// Whether a text typed so far may stay in the box: empty, or a value the rule takes. Values in
// steps are looked at only once the box is full, for a first digit may begin any of them.
bool Field_TypingPasses(const FieldRule& rule, std::string_view text);

// The key filter's verdict on a whole text, as if it were typed into an empty box.
KeyRefusal Field_KeyRefusal(const FieldRule& rule, const std::string& text);

enum class FieldFault { None, Missing, OutOfRange };

// The check before registration: an empty box when the rule asks for a value, else a value the
// rule does not take.
FieldFault Field_Check(const FieldRule& rule, std::string_view text);

}  // namespace r5
