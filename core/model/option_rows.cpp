/*
 * Applies the answer lines of an option listing to a table of rows. ApplyOptionRows walks the
 * lines until an exact "ERROR", and each line goes to the first row whose label it carries. The
 * ten characters from column 28 pick the first matching choice or the row's fallback, and Apply
 * marks up to two groups and may set the row's text.
 */
#include "core/model/option_rows.h"

namespace r5 {
namespace {

constexpr int kValueColumn = 28;

void Mark(std::span<std::int16_t> group, int element) {
    // Marks only ever set elements to 1, so earlier marks stay unless an outcome clears the group;
    // kNone and indices past the group's end do nothing.
    if (element == kClear) {
        for (std::int16_t& e : group) e = 0;
    } else if (element >= 0 && static_cast<std::size_t>(element) < group.size()) {
        group[element] = 1;
    }
}

std::string TextFor(const Outcome& o, std::string_view line) {
    switch (o.take) {
        case TextTake::Column:
            return Mid(line, kValueColumn, o.width);
        case TextTake::Number:
            return std::to_string(ReadNumber(Mid(line, kValueColumn, o.width)));
        case TextTake::Fixed:
            return std::string(o.fixed);
        case TextTake::ZeroOrCut: {
            std::string cut = Mid(line, kValueColumn, o.width);
            return cut.starts_with('0') ? "0" : cut;
        }
        case TextTake::Keep:
            break;
    }
    return {};
}

bool Matches(const ValueChoice& choice, const std::string& value) {
    // Without a high bound the value must equal the text exactly, blanks included.
    if (choice.high.empty()) return value == choice.text;
    return choice.text <= value && value <= choice.high;
}

void Apply(const OptionRow& row, const Outcome& o, std::string_view line) {
    Mark(row.group, o.element);
    Mark(row.group2, o.element2);
    // A row without a text pointer ignores the take, and Keep leaves the text unchanged.
    if (row.text && o.take != TextTake::Keep) *row.text = TextFor(o, line);
}

}  // namespace

std::string ValueText(std::string_view line) {
    return Mid(line, kValueColumn, 10);
}

bool ApplyOptionRow(const std::vector<OptionRow>& rows, const std::string& line) {
    for (const OptionRow& row : rows) {
        if (!HasLabel(line, row.label)) continue;
        std::string value = ValueText(line);
        const Outcome* outcome = &row.other;
        for (const ValueChoice& choice : row.choices) {
            if (Matches(choice, value)) {
                outcome = &choice.outcome;
                break;
            }
        }
        Apply(row, *outcome, line);
        return true;
    }
    return false;
}

bool ApplyOptionRows(const Lines& lines, const std::vector<OptionRow>& rows) {
    for (const std::string& line : lines) {
        if (line == "ERROR") return true;
        ApplyOptionRow(rows, line);
    }
    return false;
}

}  // namespace r5
