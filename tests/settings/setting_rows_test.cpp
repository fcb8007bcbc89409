/*
 * Checks the fixed layout that a SettingTable lays out on construction, read through Row only: the
 * section and key of each row, how many rows each section has, the ten packet profiles as
 * consecutive blocks of the same fifteen keys, unique section and key pairs with empty defaults
 * except the DEBUG switch, and blank rows after the defined ones. The table is built from a path
 * that does not exist, so every value seen is a default.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "core/settings/setting_table.h"

namespace r5 {
namespace {

// One section's expected span: a section's rows need not be contiguous, e.g. 簡易ｱﾅﾛｸﾞAﾎﾟｰﾄ has 9
// rows spread between row 3 and row 274, with other sections' rows in between.
struct SectionRows {
    const char* section;
    int firstRow;
    const char* firstKey;
    int lastRow;
    const char* lastKey;
    int count;
};

// Every section with its first and last row and its number of rows.
const SectionRows kSections[] = {
    {"簡易ﾊﾟｿｺﾝ側通信ﾎﾟｰﾄ", 0, "ﾎﾞｰﾚｰﾄ", 2, "COMﾎﾟｰﾄ", 3},
    {"簡易ｱﾅﾛｸﾞAﾎﾟｰﾄ", 3, "ｱﾅﾛｸﾞﾎﾟｰﾄ", 274, "着信ﾛﾝﾀﾞ情報", 9},
    {"簡易ｱﾅﾛｸﾞBﾎﾟｰﾄ", 8, "ｱﾅﾛｸﾞﾎﾟｰﾄ", 275, "着信ﾛﾝﾀﾞ情報", 9},
    {"簡易ｱﾅﾛｸﾞCﾎﾟｰﾄ", 13, "ｱﾅﾛｸﾞﾎﾟｰﾄ", 276, "着信ﾛﾝﾀﾞ情報", 9},
    {"簡易ｱﾅﾛｸﾞﾎﾟｰﾄ共通", 18, "三者通話", 101, "着信転送", 16},
    {"簡易ﾃﾞｰﾀﾎﾟｰﾄ", 26, "ｸﾞﾛｰﾊﾞﾙ着信応答", 277, "着信ﾛﾝﾀﾞ情報", 7},
    {"詳細ｱﾅﾛｸﾞAﾎﾟｰﾄ", 29, "識別着信", 96, "ﾘﾊﾞｰｽﾊﾟﾙｽ", 10},
    {"詳細ｱﾅﾛｸﾞBﾎﾟｰﾄ", 35, "識別着信", 99, "ﾘﾊﾞｰｽﾊﾟﾙｽ", 8},
    {"詳細ｱﾅﾛｸﾞCﾎﾟｰﾄ", 39, "識別着信", 100, "ﾘﾊﾞｰｽﾊﾟﾙｽ", 6},
    {"詳細ﾃﾞｰﾀﾎﾟｰﾄ", 43, "識別着信", 68, "強制切断ﾀｲﾏ", 7},
    {"詳細信号制御", 49, "ER信号", 51, "DR信号", 3},
    {"DEBUG", 52, "COMMERRORMSG", 52, "COMMERRORMSG", 1},
    {"BOD機能設定", 62, "ﾘｿｰｽBOD", 67, "ﾘﾝｸ削除しきい値", 6},
    {"共通ｱﾄﾞﾚｽ", 74, "契約者回線番号", 89, "内線番号7", 16},
    {"ﾊﾟｹｯﾄ通信共通ﾊﾟﾗﾒｰﾀ", 102, "ﾌｧｼﾘﾃｨ選択", 115, "CFIABの付加情報", 14},
    {"ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ0", 116, "ｴｽｹｰﾌﾟｷｬﾗｸﾀ", 130, "行表示用ｷｬﾗｸﾀ", 15},
    {"ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ9", 251, "ｴｽｹｰﾌﾟｷｬﾗｸﾀ", 265, "行表示用ｷｬﾗｸﾀ", 15},
    {"ﾛﾝﾀﾞ", 266, "ﾛﾝﾀﾞ", 269, "鳴り分け番号3", 4},
};

class SettingRowsTest : public ::testing::Test {
  protected:
    // The path does not exist, so the rows hold only what the constructor puts there.
    SettingTable table{"/nonexistent/R5.INI"};
};

TEST_F(SettingRowsTest, EverySectionHasItsRows) {
    // The counts in kSections add up to 158; with profiles 1 to 8 at 15 rows each that gives 158 +
    // 120 = 278, the value kDefinedRows must have.
    int total = 0;
    for (const auto& s : kSections) {
        EXPECT_EQ(table.Row(s.firstRow).Section, s.section);
        EXPECT_EQ(table.Row(s.firstRow).Key, s.firstKey) << s.section;
        EXPECT_EQ(table.Row(s.lastRow).Section, s.section);
        EXPECT_EQ(table.Row(s.lastRow).Key, s.lastKey) << s.section;
        int count = 0;
        // Scans every row up to kRows, spare rows included, so a stray row of the section anywhere
        // in the table raises the count or fails the range check.
        for (int row = 0; row < SettingTable::kRows; ++row) {
            if (table.Row(row).Section != s.section) continue;
            ++count;
            EXPECT_GE(row, s.firstRow) << s.section;
            EXPECT_LE(row, s.lastRow) << s.section;
        }
        EXPECT_EQ(count, s.count) << s.section;
        total += count;
    }
    // The eight profile sections between the first and the last are checked below.
    EXPECT_EQ(total + 8 * 15, SettingTable::kDefinedRows);
}

TEST_F(SettingRowsTest, ProfileSectionsRepeatTheKeysOfProfileZero) {
    // Profile p takes rows 116 + 15p to 130 + 15p: profile 0 is rows 116 to 130 and profile 9 rows
    // 251 to 265, as kSections expects.
    for (int p = 0; p < 10; ++p) {
        for (int k = 0; k < 15; ++k) {
            const auto& row = table.Row(116 + 15 * p + k);
            EXPECT_EQ(row.Section, "ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ" + std::to_string(p));
            EXPECT_EQ(row.Key, table.Row(116 + k).Key) << "profile " << p << " key " << k;
        }
    }
    // The fifteen keys of profile 0 in row order; every other profile must repeat them in the same
    // order.
    const char* keys[] = {
        "ｴｽｹｰﾌﾟｷｬﾗｸﾀ",      "通信中ｴｺｰ制御",    "ﾃﾞｰﾀ送信ｷｬﾗｸﾀ",    "ｱｲﾄﾞﾙﾀｲﾏ",
        "ﾌﾛｰ制御",          "PADｻｰﾋﾞｽ信号",     "ﾃﾞｰﾀ破棄",         "<CR>後のﾊﾟﾃﾞｨﾝｸﾞ",
        "1行の字数指定",    "<CR>後の<LF>挿入", "<LF>後のﾊﾟﾃﾞｨﾝｸﾞ", "編集機能",
        "ｷｬﾗｸﾀ削除用ｷｬﾗｸﾀ", "行削除用ｷｬﾗｸﾀ",    "行表示用ｷｬﾗｸﾀ",
    };
    for (int k = 0; k < 15; ++k) EXPECT_EQ(table.Row(116 + k).Key, keys[k]);
}

TEST_F(SettingRowsTest, PairsAreUniqueAndDefaultsEmptyButTheDebugSwitch) {
    std::set<std::pair<std::string, std::string>> pairs;
    for (int row = 0; row < SettingTable::kDefinedRows; ++row) {
        const auto& r = table.Row(row);
        EXPECT_FALSE(r.Section.empty()) << row;
        // emplace returns false in second when the pair is already in the set, so a duplicate
        // section and key pair fails at its later row.
        EXPECT_TRUE(pairs.emplace(r.Section, r.Key).second) << row;
        // Row 52 is the only defined row whose default is "N"; Value and LoadedValue start equal.
        const std::string def = r.Section == "DEBUG" && r.Key == "COMMERRORMSG" ? "N" : "";
        EXPECT_EQ(r.Value, def) << row;
        EXPECT_EQ(r.LoadedValue, def) << row;
    }
}

TEST_F(SettingRowsTest, RowsAfterTheDefinedOnesAreEmpty) {
    // Rows from kDefinedRows up to kRows are spare: nothing fills them on construction.
    for (int row = SettingTable::kDefinedRows; row < SettingTable::kRows; ++row) {
        const auto& r = table.Row(row);
        EXPECT_TRUE(r.Section.empty() && r.Key.empty() && r.Value.empty() && r.LoadedValue.empty())
            << row;
    }
}

}  // namespace
}  // namespace r5
