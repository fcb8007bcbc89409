// The ranges of stored numbers that the restore takes, read from the catalogue's fields, and the
// restore's own range of the escape character.
#include "core/updater/profile_codes.h"

#include <gtest/gtest.h>

#include <string>

#include "core/model/setting_catalogue.h"

namespace r5 {
namespace {

namespace c = catalogue;

TEST(StoredRange, FromTheFieldOrTheRestoresOwn) {
    const CodeRule escape{&c::Pkt_EscChar, 1, {}, false, c::kEscCharStoredRange};
    const CodeRule hlc{&c::DetailData_HLC, 0};
    const CodeRule average{&c::DetailData_AnswerAverage, 0, {}, true};
    const struct {
        const CodeRule* rule;
        const char* stored;
        int choice;  // kNoChoice: none selected
        const char* text;
    } cases[] = {
        // A box takes 32 to 126; the restore also takes 127.
        {&escape, "127", 2, "127"}, {&escape, "128", kNoChoice, ""}, {&escape, "032", 2, "32"},
        {&escape, "001", 1, ""},    {&hlc, "127", 1, "127"},         {&hlc, "128", kNoChoice, ""},
        {&average, "08", 1, "08"},  {&average, "9", kNoChoice, ""},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(std::string(t.rule->setting->key) + " " + t.stored);
        const std::optional<Selection> selection = Select_Choice(*t.rule, t.stored);
        if (t.choice == kNoChoice) {
            EXPECT_FALSE(selection.has_value());
            continue;
        }
        ASSERT_TRUE(selection.has_value());
        EXPECT_EQ(selection->choice, t.choice);
        EXPECT_EQ(selection->text.value_or(""), t.text);
    }
    // A group without a paired text has no range.
    EXPECT_FALSE(StoredRange({&c::Detail_HLC, 0}).Any());
}

}  // namespace
}  // namespace r5
