/*
 * Checks a number box's text against its FieldRule. Field_Value reads the leading digits with a
 * cap, and the typing and registration checks judge that value; the key check goes to the key
 * filter instead.
 */
#include "core/model/field_rule.h"

#include <climits>

namespace r5 {

long Field_Value(std::string_view text) {
    long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') break;
        // Far beyond every range: a longer text stays out of range instead of overflowing.
        if (value < LONG_MAX / 100) value = value * 10 + (c - '0');
    }
    return value;
}

std::string Field_ValueText(std::string_view text) {
    return std::to_string(Field_Value(text));
}

bool Field_TypingPasses(const FieldRule& rule, std::string_view text) {
    if (text.empty()) return true;
    // With accepted values, a shorter text passes unjudged. For limit 3 and {64, 128}, "1" stays
    // in the box, and "128" is judged once it is full.
    if (!rule.accepted.empty() && text.size() < static_cast<std::size_t>(rule.limit)) return true;
    return rule.Holds(Field_Value(text));
}

KeyRefusal Field_KeyRefusal(const FieldRule& rule, const std::string& text) {
    return Check_KeyInput("", text, rule.limit, rule.mode);
}

FieldFault Field_Check(const FieldRule& rule, std::string_view text) {
    // Without requiredMessage, an empty box reads as 0 and is judged like any other value.
    if (text.empty() && !rule.requiredMessage.empty()) return FieldFault::Missing;
    return rule.Holds(Field_Value(text)) ? FieldFault::None : FieldFault::OutOfRange;
}

}  // namespace r5
