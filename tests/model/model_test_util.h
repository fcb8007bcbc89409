// Helpers for the model tests: listing lines in the adapter's columns and one-hot groups as text.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "core/model/listing_text.h"
#include "core/model/settings_model.h"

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

// The same listing with line `at` replaced.
inline Lines WithLine(Lines lines, std::size_t at, const std::string& line) {
    lines[at] = line;
    return lines;
}

// One row of a parser table: answer lines in, one model value out.
struct ParseCase {
    const char* what;
    std::function<bool(const Lines&, SettingsModel&)> parse;
    Lines lines;
    std::function<std::string(const SettingsModel&)> read;
    std::string expected;
    bool failed = false;
    // The model before the parse; by default cleared with "/" as the separator.
    std::function<void(SettingsModel&)> before = [](SettingsModel& m) {
        m.Subaddr_Separator = "/";
    };
};

template <std::size_t N>
void RunParseCases(const ParseCase (&cases)[N]) {
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsModel m;
        c.before(m);
        EXPECT_EQ(c.parse(c.lines, m), c.failed);
        EXPECT_EQ(c.read(m), c.expected);
    }
}

}  // namespace r5::test
