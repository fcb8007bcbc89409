/*
 * Tests SettingTable lookups and loads together with the save filter. Get_Setting and Set_Setting
 * match section and key exactly, letter case included; Set_Setting on a pair the table lacks
 * changes nothing and calls OnUnknownSetting. LoadedValue changes only through loads and
 * Set_SettingOrig, and Revert_Setting copies it back into Value. Load_IniSettings fills only the
 * defined rows, takes key names from the file without regard to case, reads "notfound" as missing
 * and cuts long values. Is_IniSection and IniSectionFilter decide from TA_Mode which sections a
 * save writes.
 */
#include "core/settings/setting_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/text_codec.h"
#include "tests/support/strict_table.h"
#include "tests/support/temp_dir.h"

namespace r5 {
namespace {

// Section names used by several tests below.
constexpr const char* kPort = "簡易ﾊﾟｿｺﾝ側通信ﾎﾟｰﾄ";
constexpr const char* kAnalogA = "簡易ｱﾅﾛｸﾞAﾎﾟｰﾄ";
constexpr const char* kData = "簡易ﾃﾞｰﾀﾎﾟｰﾄ";

class SettingTableTest : public ::testing::Test {
  protected:
    SettingTableTest() { test::FailOnUnknownSetting(table); }

    test::TempDir dir;
    SettingTable table{dir / "R5.INI"};
};

TEST_F(SettingTableTest, LookupsMatchSectionAndKeyExactly) {
    table.OnUnknownSetting = nullptr;  // as in the program: the unknown pairs below are on purpose
    table.Set_Setting(kPort, "COMﾎﾟｰﾄ", "COM4");
    EXPECT_EQ(table.Get_Setting(kPort, "COMﾎﾟｰﾄ"), "COM4");
    EXPECT_EQ(table.Row(2).Value, "COM4");
    EXPECT_EQ(table.Row(2).LoadedValue, "");  // only loads and Set_SettingOrig change it

    // Pairs the table does not hold change nothing, whatever the letter case.
    table.Set_Setting(kData, "ｱﾅﾛｸﾞﾎﾟｰﾄ", "T");
    // Same section as row 2 but the key in lower case: no match, so row 2 keeps "COM4".
    table.Set_Setting(kPort, "comﾎﾟｰﾄ", "COM5");
    table.Set_Setting("debug", "COMMERRORMSG", "Y");
    for (int row = 0; row < SettingTable::kRows; ++row) {
        if (row == 2) continue;
        // Row 52 keeps its "N" default; every other row stays empty.
        EXPECT_TRUE(table.Row(row).Value.empty() || row == 52) << row;
    }
    EXPECT_EQ(table.Get_Setting("DEBUG", "COMMERRORMSG"), "N");
    EXPECT_EQ(table.Get_Setting(kData, "ｱﾅﾛｸﾞﾎﾟｰﾄ"), "");
    EXPECT_EQ(table.Get_Setting(kPort, "comﾎﾟｰﾄ"), "");
}

TEST_F(SettingTableTest, SetSettingReportsAPairTheTableDoesNotHold) {
    std::vector<std::pair<std::string, std::string>> reported;
    // The callback gets the section and key as passed, and records them in call order.
    table.OnUnknownSetting = [&](const std::string& section, const std::string& key) {
        reported.emplace_back(section, key);
    };
    table.Set_Setting(kPort, "COMﾎﾟｰﾄ", "COM4");
    table.Set_Setting(kData, "ｱﾅﾛｸﾞﾎﾟｰﾄ", "T");
    table.Set_Setting("debug", "COMMERRORMSG", "Y");
    // Only Set_Setting: reading an unknown pair loses nothing.
    table.Get_Setting(kData, "ｱﾅﾛｸﾞﾎﾟｰﾄ");
    // The known pair COMﾎﾟｰﾄ is not reported; the other two are, in the order they were set.
    const std::vector<std::pair<std::string, std::string>> expected = {{kData, "ｱﾅﾛｸﾞﾎﾟｰﾄ"},
                                                                       {"debug", "COMMERRORMSG"}};
    EXPECT_EQ(reported, expected);
    EXPECT_EQ(table.Get_Setting(kData, "ｱﾅﾛｸﾞﾎﾟｰﾄ"), "");
}

TEST_F(SettingTableTest, RevertTakesTheLoadedValue) {
    table.Set_Setting(kPort, "COMﾎﾟｰﾄ", "COM1");
    // Set_SettingOrig writes only LoadedValue, so Value stays "COM1".
    table.Set_SettingOrig(kPort, "COMﾎﾟｰﾄ", "COM3");
    EXPECT_EQ(table.Get_Setting(kPort, "COMﾎﾟｰﾄ"), "COM1");
    EXPECT_EQ(table.Get_SettingOrig(kPort, "COMﾎﾟｰﾄ"), "COM3");
    // Revert_Setting copies LoadedValue into Value.
    table.Revert_Setting(kPort, "COMﾎﾟｰﾄ");
    EXPECT_EQ(table.Get_Setting(kPort, "COMﾎﾟｰﾄ"), "COM3");
    // A pair the table does not hold reads as empty.
    EXPECT_EQ(table.Get_SettingOrig("nowhere", "COMﾎﾟｰﾄ"), "");
}

TEST_F(SettingTableTest, LookupsReachRowsBeyondAnEmptyOneButLoadsDoNot) {
    // Row 290 lies beyond kDefinedRows (278) but below kRows, and Set_Setting and Get_Setting
    // still find it.
    table.Set_TblRow(290, "追加", "ｷｰ", "x");
    test::WriteBytes(dir / "R5.INI", Utf8ToCp932("[追加]\r\nｷｰ=from file\r\n"));
    table.Set_Setting("追加", "ｷｰ", "y");
    EXPECT_EQ(table.Get_Setting("追加", "ｷｰ"), "y");
    // The file holds "from file" for this pair, yet the load leaves the row alone.
    table.Load_IniSettings();
    EXPECT_EQ(table.Get_Setting("追加", "ｷｰ"), "y");  // the load stops at row 278
}

TEST_F(SettingTableTest, LoadWithoutAFileGivesTheDefaults) {
    // A value set before the load does not survive it: with no file every defined row goes back to
    // its default.
    table.Set_Setting(kAnalogA, "ｱﾅﾛｸﾞﾎﾟｰﾄ", "T");
    table.Load_IniSettings();
    for (int row = 0; row < SettingTable::kDefinedRows; ++row) {
        const std::string def = row == 52 ? "N" : "";
        EXPECT_EQ(table.Row(row).Value, def) << row;
        EXPECT_EQ(table.Row(row).LoadedValue, def) << row;
    }
}

TEST_F(SettingTableTest, AFolderWhereTheFileShouldBeLoadsAsNoFile) {
    // A folder at the file's path gives the same result as a missing file: the defaults.
    std::filesystem::create_directory(dir / "R5.INI");
    table.Load_IniSettings();
    EXPECT_EQ(table.Get_Setting("DEBUG", "COMMERRORMSG"), "N");
    EXPECT_EQ(table.Get_Setting(kPort, "COMﾎﾟｰﾄ"), "");
}

TEST_F(SettingTableTest, LoadTakesTheFileValues) {
    std::filesystem::copy_file(std::string(R5_TEST_DATA_DIR) + "/settings/R5.INI", dir / "R5.INI");
    table.Load_IniSettings();
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {kPort, "ﾎﾞｰﾚｰﾄ", "9600"},
        {kPort, "ﾃﾞｰﾀ", "8"},  // blanks around it in the file
        {kPort, "COMﾎﾟｰﾄ", "COM2"},
        {kAnalogA, "ｱﾅﾛｸﾞﾎﾟｰﾄ", "F"},
        {kAnalogA, "自己ｻﾌﾞｱﾄﾞﾚｽ", ""},  // present and empty
        {kAnalogA, "発信ﾛﾝﾀﾞ情報", "2"},
        {kAnalogA, "ｺｰﾙｳｪｲﾃｨﾝｸﾞ", ""},  // missing
        {"DEBUG", "COMMERRORMSG", "Y"},
        {"BOD機能設定", "ﾘﾝｸ追加しきい値", "80"},
        {"ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ3", "<CR>後の<LF>挿入", "4"},
        {"ﾛﾝﾀﾞ", "鳴り分け番号1", "0312345678"},
    };
    // A load sets Value and LoadedValue alike to the file's value, or to the default where the
    // file has none.
    for (const auto& c : cases) {
        EXPECT_EQ(table.Get_Setting(c.section, c.key), c.value) << c.section << " / " << c.key;
        EXPECT_EQ(table.Get_SettingOrig(c.section, c.key), c.value) << c.section << " / " << c.key;
    }
}

TEST_F(SettingTableTest, LoadReadsNotfoundAsMissingAndCutsLongValues) {
    // Each 表 is two bytes in CP932 and three in UTF-8: 100 of them make 200 CP932 bytes, one more
    // than the 199-byte limit.
    const std::string kanji100 = [] {
        std::string s;
        for (int i = 0; i < 100; ++i) s += "表";
        return s;
    }();
    // The file holds a "notfound" value, a 250-digit value, 100 double-byte characters and a key
    // in lower case.
    test::WriteBytes(dir / "R5.INI",
                     Utf8ToCp932("[DEBUG]\r\nCOMMERRORMSG=notfound\r\n[" + std::string(kPort) +
                                 "]\r\nﾎﾞｰﾚｰﾄ=" + std::string(250, '9') + "\r\nﾃﾞｰﾀ=" + kanji100 +
                                 "\r\ncomﾎﾟｰﾄ=COM3\r\n"));
    table.Load_IniSettings();
    // "notfound" counts as missing, so the default "N" stays.
    EXPECT_EQ(table.Get_Setting("DEBUG", "COMMERRORMSG"), "N");
    // 250 single-byte characters are cut to the first 199.
    EXPECT_EQ(table.Get_Setting(kPort, "ﾎﾞｰﾚｰﾄ"), std::string(199, '9'));
    // 199 bytes would end inside the hundredth double-byte character.
    EXPECT_EQ(table.Get_Setting(kPort, "ﾃﾞｰﾀ"), kanji100.substr(0, 99 * 3));
    EXPECT_EQ(table.Get_Setting(kPort, "COMﾎﾟｰﾄ"), "COM3");  // the file's names fold case
}

TEST(SaveFilter, FollowsTheAdapterMode) {
    const struct {
        const char* section;
        bool saved[5];  // TA_Mode -1, 0, 1, 2, 3
    } cases[] = {
        {"BOD機能設定", {true, false, false, false, false}},
        {"ﾊﾟｹｯﾄ通信共通ﾊﾟﾗﾒｰﾀ", {false, false, true, true, true}},
        {"ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ0", {false, false, true, true, true}},
        {"ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ5", {false, false, true, true, true}},
        {"ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ9", {false, false, true, true, true}},
        // The profile names are a range of codes, not a list.
        {"ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ10", {false, false, true, true, true}},
        {"ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ", {true, true, true, true, true}},
        {"ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙA", {true, true, true, true, true}},
        {"簡易ｱﾅﾛｸﾞAﾎﾟｰﾄ", {true, true, true, true, true}},
        {"DEBUG", {true, true, true, true, true}},
    };
    for (const auto& c : cases) {
        for (int mode = -1; mode <= 3; ++mode) {
            // saved is indexed by mode + 1, so mode -1 reads saved[0].
            EXPECT_EQ(Is_IniSection(c.section, mode), c.saved[mode + 1])
                << c.section << " TA_Mode " << mode;
        }
    }
}

TEST(SaveFilter, SeesTheModeAtTheTimeOfTheSave) {
    // The filter reads TA_Mode each time it is called, not when it is built, so the variable must
    // outlive the filter.
    int TA_Mode = 0;
    const SaveFilter filter = IniSectionFilter(TA_Mode);
    EXPECT_EQ(filter("BOD機能設定"), SaveAction::Skip);
    TA_Mode = -1;
    // -1 is the only mode in which BOD is written.
    EXPECT_EQ(filter("BOD機能設定"), SaveAction::Write);
}

}  // namespace
}  // namespace r5
