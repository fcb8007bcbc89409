/*
 * Writes R5.INI through Save_IniSettings in a temporary folder and compares the bytes on disk. A
 * save with no file writes the sections in the order of their first rows, as CP932 "key=value"
 * lines ending in CR LF with a blank line between sections; a save after a load keeps every
 * original line and only adds missing keys. The SaveFilter passed to each save, mostly
 * IniSectionFilter of an adapter mode, decides per section whether it is written, skipped with the
 * file's lines kept, or removed. A failed save returns false and leaves the old file and no other
 * file behind.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/settings/setting_table.h"
#include "platform/profile_file.h"
#include "platform/text_codec.h"
#include "tests/support/strict_table.h"
#include "tests/support/temp_dir.h"

namespace r5 {
namespace {

namespace fs = std::filesystem;

// The fixture that tests copy in before loading; it holds eleven of the keys a mode-1 save writes,
// a DEBUG switch of "Y", a BOD value of "80" and a section the table has no rows for.
const std::string kFixture = std::string(R5_TEST_DATA_DIR) + "/settings/R5.INI";

// The sections in the order a first save writes them: the order of their first rows.
const std::vector<std::string> kSectionOrder = {
    "簡易ﾊﾟｿｺﾝ側通信ﾎﾟｰﾄ", "簡易ｱﾅﾛｸﾞAﾎﾟｰﾄ",
    "簡易ｱﾅﾛｸﾞBﾎﾟｰﾄ",      "簡易ｱﾅﾛｸﾞCﾎﾟｰﾄ",
    "簡易ｱﾅﾛｸﾞﾎﾟｰﾄ共通",   "簡易ﾃﾞｰﾀﾎﾟｰﾄ",
    "詳細ｱﾅﾛｸﾞAﾎﾟｰﾄ",      "詳細ｱﾅﾛｸﾞBﾎﾟｰﾄ",
    "詳細ｱﾅﾛｸﾞCﾎﾟｰﾄ",      "詳細ﾃﾞｰﾀﾎﾟｰﾄ",
    "詳細信号制御",        "DEBUG",
    "BOD機能設定",         "共通ｱﾄﾞﾚｽ",
    "ﾊﾟｹｯﾄ通信共通ﾊﾟﾗﾒｰﾀ", "ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ0",
    "ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ1",   "ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ2",
    "ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ3",   "ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ4",
    "ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ5",   "ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ6",
    "ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ7",   "ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ8",
    "ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ9",   "ﾛﾝﾀﾞ",
};

// The file's lines as bytes, split at CR LF.
std::vector<std::string> DiskLines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    // Each line runs up to the next CR LF and start moves past those two bytes; a last fragment
    // without CR LF is not added to the lines and is caught by the check below.
    for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(bytes.substr(start, end - start));
    }
    EXPECT_EQ(start, bytes.size()) << "the file must end with CR LF";
    return lines;
}

class SettingSaveTest : public ::testing::Test {
  protected:
    SettingSaveTest() { test::FailOnUnknownSetting(table); }

    test::TempDir dir;
    // The members are built in declaration order, so dir exists before file is formed and file
    // before table takes it.
    fs::path file = dir / "R5.INI";
    SettingTable table{file};
};

TEST_F(SettingSaveTest, FirstSaveWritesEveryKeyTheFilterLetsThroughInRowOrder) {
    // Mode 1 skips only the six BOD rows: 278 - 6 = 272 keys. Mode -1 skips the 14 common packet
    // rows and 10 profiles of 15 rows: 278 - 14 - 150 = 114 keys.
    const struct {
        int mode;
        std::set<std::string> skipped;
        int keys;
    } cases[] = {
        {1, {"BOD機能設定"}, 278 - 6},
        {-1,
         {"ﾊﾟｹｯﾄ通信共通ﾊﾟﾗﾒｰﾀ", "ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ0", "ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ1", "ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ2",
          "ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ3", "ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ4", "ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ5", "ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ6",
          "ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ7", "ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ8", "ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ9"},
         278 - 14 - 150},
    };
    for (const auto& c : cases) {
        // Each case starts with no file and a fresh table, so the save writes the whole file from
        // the defaults.
        fs::remove(file);
        SettingTable fresh{file};
        ASSERT_TRUE(fresh.Save_IniSettings(IniSectionFilter(c.mode)));

        std::string expected;
        int keys = 0;
        for (const auto& section : kSectionOrder) {
            if (c.skipped.count(section)) continue;
            // A blank line goes between sections, never before the first or after the last.
            if (!expected.empty()) expected += "\r\n";
            expected += "[" + section + "]\r\n";
            for (int row = 0; row < SettingTable::kDefinedRows; ++row) {
                const auto& r = fresh.Row(row);
                if (r.Section != section) continue;
                // All values are defaults here, so every line is "key=" except "COMMERRORMSG=N".
                expected += r.Key + "=" + r.Value + "\r\n";
                ++keys;
            }
        }
        EXPECT_EQ(keys, c.keys) << "TA_Mode " << c.mode;
        // The expected text is built in UTF-8 and encoded to CP932 to compare with the raw bytes
        // of the file.
        EXPECT_EQ(test::ReadBytes(file), Utf8ToCp932(expected)) << "TA_Mode " << c.mode;
    }
}

TEST_F(SettingSaveTest, SaveAfterLoadKeepsTheFileAndOnlyAddsKeys) {
    fs::copy_file(kFixture, file);
    const auto original = DiskLines(test::ReadBytes(file));
    table.Load_IniSettings();
    ASSERT_TRUE(table.Save_IniSettings(IniSectionFilter(1)));
    const std::string saved = test::ReadBytes(file);

    // Every line of the original is still there, unchanged and in order; every other line is a
    // key the table added with its empty default, a section header it added, or a blank line.
    std::set<std::string> tableKeys, tableSections;
    for (int row = 0; row < SettingTable::kDefinedRows; ++row) {
        tableKeys.insert(Utf8ToCp932(table.Row(row).Key + "="));
        tableSections.insert(Utf8ToCp932("[" + table.Row(row).Section + "]"));
    }
    // next walks the original lines in order: a saved line equal to original[next] consumes it, so
    // an original line that was dropped, changed or moved leaves next short of the end.
    size_t next = 0;
    int addedKeys = 0;
    for (const auto& line : DiskLines(saved)) {
        if (next < original.size() && line == original[next]) {
            ++next;
        } else if (tableKeys.count(line)) {
            ++addedKeys;
        } else {
            EXPECT_TRUE(line.empty() || tableSections.count(line)) << Cp932ToUtf8(line);
        }
    }
    EXPECT_EQ(next, original.size()) << "lost or changed: " << Cp932ToUtf8(original[next]);
    // All but the six bandwidth-on-demand keys, less the eleven the fixture holds.
    EXPECT_EQ(addedKeys, 278 - 6 - 11);

    // What was loaded comes back, and a second save changes nothing.
    SettingTable reloaded{file};
    reloaded.Load_IniSettings();
    for (int row = 0; row < SettingTable::kRows; ++row) {
        EXPECT_EQ(reloaded.Row(row).Value, table.Row(row).Value) << row;
    }
    ASSERT_TRUE(reloaded.Save_IniSettings(IniSectionFilter(1)));
    EXPECT_EQ(test::ReadBytes(file), saved);
}

TEST_F(SettingSaveTest, SkippedSectionsKeepWhatTheFileHeld) {
    const struct {
        int mode;
        const char* bod;
        const char* profile;
    } cases[] = {{0, "80", "1"}, {-1, "90", "1"}, {2, "80", "0"}};
    for (const auto& c : cases) {
        // overwrite_existing is needed because each case copies the fixture over the file the
        // previous case saved.
        fs::copy_file(kFixture, file, fs::copy_options::overwrite_existing);
        table.Load_IniSettings();
        table.Set_Setting("BOD機能設定", "ﾘﾝｸ追加しきい値", "90");
        table.Set_Setting("ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ3", "ｴｽｹｰﾌﾟｷｬﾗｸﾀ", "0");
        table.Set_Setting("簡易ｱﾅﾛｸﾞAﾎﾟｰﾄ", "ｱﾅﾛｸﾞﾎﾟｰﾄ", "T");
        ASSERT_TRUE(table.Save_IniSettings(IniSectionFilter(c.mode)));

        const auto doc = ProfileDocument::Load(file);
        EXPECT_EQ(doc.Get("BOD機能設定", "ﾘﾝｸ追加しきい値", "?", 200), c.bod) << c.mode;
        EXPECT_EQ(doc.Get("ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ3", "ｴｽｹｰﾌﾟｷｬﾗｸﾀ", "?", 200), c.profile) << c.mode;
        EXPECT_EQ(doc.Get("簡易ｱﾅﾛｸﾞAﾎﾟｰﾄ", "ｱﾅﾛｸﾞﾎﾟｰﾄ", "?", 200), "T") << c.mode;
    }
}

TEST_F(SettingSaveTest, AFilterCanRemoveWholeSections) {
    fs::copy_file(kFixture, file);
    table.Load_IniSettings();
    ASSERT_TRUE(table.Save_IniSettings([](const std::string& section) {
        return section == "BOD機能設定" ? SaveAction::RemoveSection : SaveAction::Write;
    }));
    const auto doc = ProfileDocument::Load(file);
    // The whole section is gone from the file, so Get falls back to its default "gone".
    EXPECT_EQ(doc.Get("BOD機能設定", "ﾘｿｰｽBOD", "gone", 200), "gone");
    // A section the table has no rows for stays in the file after the save.
    EXPECT_EQ(doc.Get("表示ソフト云", "未登録", "", 200), "notfound");
    EXPECT_EQ(doc.Get("DEBUG", "COMMERRORMSG", "", 200), "Y");
    // Removing the section leaves its six rows, 62 to 67, with the section name but an empty key.
    for (int row = 62; row <= 67; ++row) {
        EXPECT_EQ(table.Row(row).Section, "BOD機能設定");
        EXPECT_EQ(table.Row(row).Key, "") << row;
    }
}

TEST_F(SettingSaveTest, AFailedSaveIsReportedAndLeavesTheOldFile) {
    fs::copy_file(kFixture, file);
    table.Load_IniSettings();
    table.Set_Setting("DEBUG", "COMMERRORMSG", "N");
    bool saved;
    {
        // While diskFull is in scope, FileSizeLimit holds the write to 512 bytes, too few for the
        // whole file.
        test::FileSizeLimit diskFull(512);
        saved = table.Save_IniSettings(IniSectionFilter(1));
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(test::ReadBytes(file), test::ReadBytes(kFixture));
    // The folder holds only R5.INI afterwards: the failed save leaves no other file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    // The failed save does not touch the value in memory.
    EXPECT_EQ(table.Get_Setting("DEBUG", "COMMERRORMSG"), "N");

    // "plain" is an ordinary file, so a path below it cannot be created and that save must fail.
    test::WriteBytes(dir / "plain", "");
    SettingTable elsewhere{dir / "plain" / "R5.INI"};
    EXPECT_FALSE(elsewhere.Save_IniSettings(IniSectionFilter(1)));
}

}  // namespace
}  // namespace r5
