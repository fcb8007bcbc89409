/*
 * Reads the adapter's charge listings into CallCharges. Each line whose label matches gives its
 * amount field, 10 characters from column 29, formatted by Format_Amount. An "ERROR" line ends the
 * read as a failure, and amounts set before it stay.
 */
#include "core/info/call_charges.h"

#include <array>
#include <cstdint>
#include <optional>

namespace r5 {
namespace {

constexpr int kAmountColumn = 29;
constexpr int kAmountWidth = 10;

std::string AmountOf(const std::string& line) {
    return Format_Amount(Mid(line, kAmountColumn, kAmountWidth));
}

// A whole number between blanks, with an optional minus; up to 10 characters always fit.
std::optional<std::int64_t> WholeNumber(std::string_view text) {
    // Blanks around the field are dropped first, so a padded field such as "     1200" still reads
    // as a number.
    const std::string trimmed = TrimBlanks(text);
    std::string_view digits = trimmed;
    const bool negative = digits.starts_with('-');
    // A lone "-" leaves nothing after the minus and is refused by the check below.
    if (negative) digits.remove_prefix(1);
    // At most 18 digits keeps value * 10 + digit inside std::int64_t, since 18 nines is below
    // 9.22e18; a longer field is shown as it stands.
    if (digits.empty() || digits.size() > 18) return std::nullopt;
    std::int64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

}  // namespace

std::string Format_Amount(std::string_view field) {
    const std::optional<std::int64_t> value = WholeNumber(field);
    // A field that is no whole number, such as "12.5" or a blank field, comes back trimmed, and
    // may be empty.
    if (!value) return TrimBlanks(field);
    const std::string digits = std::to_string(*value < 0 ? -*value : *value);
    std::string shown;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit that has a multiple of three digits from there to the
        // end: "1234567" gets commas before i = 1 (6 left) and i = 4 (3 left), giving "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) shown += ',';
        shown += digits[i];
    }
    // "-0" reads as 0, which is not below zero, so it shows as "0" without a minus.
    return *value < 0 ? "-" + shown : shown;
}

bool Read_Charge(const Lines& lines, CallCharges& charges) {
    for (const std::string& line : lines) {
        if (line == "ERROR") return true;
        // A later "CHARGE    " line overwrites an earlier one.
        if (HasLabel(line, "CHARGE    ")) charges.total = AmountOf(line);
    }
    return false;
}

bool Read_PortCharges(const Lines& lines, CallCharges& charges) {
    const std::array<std::pair<std::string_view, std::string*>, 4> ports = {{
        {"DATA PORT ", &charges.data},
        {"ANALOG A P", &charges.analogA},
        {"ANALOG B P", &charges.analogB},
        {"ANALOG C P", &charges.analogC},
    }};
    for (const std::string& line : lines) {
        if (line == "ERROR") return true;
        for (const auto& [label, amount] : ports) {
            // Every label is tried on every line, so one pass fills all four ports.
            if (HasLabel(line, label)) *amount = AmountOf(line);
        }
    }
    return false;
}

}  // namespace r5
