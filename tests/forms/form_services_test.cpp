/*
 * Tests three form helpers: full-width conversion of a single digit, the contents and lookup of
 * the cause table, and the window caption with and without the area title.
 */
#include <gtest/gtest.h>

#include "core/forms/caption.h"
#include "core/forms/cause_table.h"
#include "core/forms/zen_digit.h"

namespace r5 {
namespace {

TEST(ToZenDigit, FullWidthDigitBetweenBlanks) {
    const char* const zen[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
    for (int d = 0; d <= 9; ++d) {
        // The "old" prefill shows that a single digit replaces the output with its full-width form
        // between two blanks.
        std::string out = "old";
        To_ZenDigit(std::to_string(d), out);
        EXPECT_EQ(out, std::string(" ") + zen[d] + " ");
    }
}

TEST(ToZenDigit, LeavesOutAloneForOtherText) {
    // Several digits, empty text, a blank, or an already full-width digit all leave the output
    // untouched.
    for (const char* d : {"A", "", "12", " ", "５"}) {
        std::string out = "old";
        To_ZenDigit(d, out);
        EXPECT_EQ(out, "old") << d;
    }
}

TEST(CauseTable, EntriesAndLookups) {
    CauseTable table;
    Init_CauseTable(table);
    EXPECT_EQ(table[0], " #001 欠番");
    EXPECT_EQ(table[5], " #016 正常切断");
    EXPECT_EQ(table[51], " #127 その他のインタワーキングクラス");

    const struct {
        const char* key;
        int index;
    } lookups[] = {{"#016", 5}, {"#001", 0}, {"#127", 51}, {"#004", -1}, {"016", -1}, {"", -1}};
    for (const auto& l : lookups) EXPECT_EQ(Find_Cause(table, l.key), l.index) << l.key;

    // The numbers ascend and every entry has the same shape.
    for (int i = 0; i < kCauseCount; ++i) {
        ASSERT_GE(table[i].size(), 7u);
        EXPECT_EQ(table[i].substr(0, 2), " #");
        EXPECT_EQ(table[i][5], ' ');
        if (i > 0) {
            EXPECT_LT(table[i - 1].substr(2, 3), table[i].substr(2, 3));
        }
    }

    // A second initialisation gives an equal table, so filling it does not depend on earlier
    // calls.
    CauseTable again;
    Init_CauseTable(again);
    EXPECT_EQ(again, table);
}

// The minimised form drops the area title and uses half-width text.
TEST(CaptionText, LongTitleWithAreaOrShortWhenMinimised) {
    EXPECT_EQ(Caption_Text(false, "簡易設定"), "ＴＥＬＶＯＸＡＲ－５ ｶﾙﾉｾｯﾄｿﾌﾄ　簡易設定");
    EXPECT_EQ(Caption_Text(true, "簡易設定"), "TELVOXAR-5 ｶﾙﾉｾｯﾄｿﾌﾄ");
}

}  // namespace
}  // namespace r5
