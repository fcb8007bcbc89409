// The field rules of the number and text boxes: what a box takes while typing and at the check
// before registration, and the catalogue's rules against their own messages.
#include "core/model/field_rule.h"

#include <gtest/gtest.h>

#include <string>

#include "core/model/setting_catalogue.h"

namespace r5 {
namespace {

namespace c = catalogue;

constexpr int kSteps[] = {0, 10, 20};
constexpr FieldRule kRanged{.limit = 3, .range = {1, 127}, .requiredMessage = "required"};
constexpr FieldRule kStepped{.limit = 2, .accepted = kSteps};
constexpr FieldRule kFree{.limit = 4};

TEST(FieldRule, ValueIsTheLeadingDigits) {
    const struct {
        const char* text;
        long value;
    } cases[] = {{"", 0}, {"007", 7}, {"127", 127}, {"12a", 12}};
    for (const auto& v : cases) EXPECT_EQ(Field_Value(v.text), v.value) << v.text;
    // A long text stays beyond every range instead of overflowing.
    EXPECT_GT(Field_Value(std::string(40, '9')), 999);
}

TEST(FieldRule, WhileTyping) {
    const struct {
        const FieldRule* rule;
        const char* text;
        bool passes;
    } cases[] = {
        {&kRanged, "", true},
        {&kRanged, "1", true},
        {&kRanged, "0", false},
        {&kRanged, "127", true},
        {&kRanged, "128", false},
        // A value in steps is looked at once the box is full.
        {&kStepped, "", true},
        {&kStepped, "7", true},
        {&kStepped, "10", true},
        {&kStepped, "15", false},
        {&kStepped, "0", true},
        {&kFree, "9999", true},
    };
    for (const auto& t : cases) {
        EXPECT_EQ(Field_TypingPasses(*t.rule, t.text), t.passes) << t.text;
    }
}

TEST(FieldRule, CheckBeforeRegistration) {
    const struct {
        const FieldRule* rule;
        const char* text;
        FieldFault fault;
    } cases[] = {
        {&kRanged, "", FieldFault::Missing},
        {&kRanged, "0", FieldFault::OutOfRange},
        {&kRanged, "64", FieldFault::None},
        // Without a required message an empty box counts as 0.
        {&kStepped, "", FieldFault::None},
        {&kStepped, "7", FieldFault::OutOfRange},
        {&kStepped, "20", FieldFault::None},
        {&kFree, "", FieldFault::None},
    };
    for (const auto& t : cases) {
        EXPECT_EQ(Field_Check(*t.rule, t.text), t.fault) << t.text;
    }
}

// A range changed in one place only would leave a message that names another: each message of a
// rule names the first and the last value it takes, and the box holds the last one.
TEST(FieldRule, TheCatalogueMessagesNameTheirRanges) {
    for (const SettingEntry* entry : c::kAllSettings) {
        const FieldRule& rule = entry->field;
        if (!rule.range.Any() && rule.accepted.empty()) continue;
        SCOPED_TRACE(std::string(entry->key));
        const long low = rule.accepted.empty() ? rule.range.low : rule.accepted.front();
        const long high = rule.accepted.empty() ? rule.range.high : rule.accepted.back();
        const std::string from = std::to_string(low) + "から";
        const std::string to = "から" + std::to_string(high) + "まで";
        for (std::string_view message : {rule.rangeMessage, rule.CheckMessage()}) {
            EXPECT_NE(message.find(from), std::string_view::npos) << message;
            EXPECT_NE(message.find(to), std::string_view::npos) << message;
        }
        EXPECT_LE(std::to_string(high).size(), static_cast<std::size_t>(rule.limit));
        EXPECT_TRUE(rule.Holds(low));
        EXPECT_TRUE(rule.Holds(high));
        EXPECT_FALSE(rule.Holds(high + 1));
    }
}

}  // namespace
}  // namespace r5
