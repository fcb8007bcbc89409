/*
 * Tests TelTable, a list of ten entries keyed "1" to "10" and kept in R5.TEL. An entry's value
 * splits at its first two commas into name, number and subaddress. A load keeps at most ten lines,
 * reads "#NULL#" as empty and accepts LF line ends. A save always writes ten CR LF lines, keeps
 * the bytes of entries not changed since the load and takes line breaks out of values. A failed
 * save returns false and leaves the old file.
 */
#include "core/settings/tel_table.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text_codec.h"
#include "tests/support/temp_dir.h"

namespace r5 {
namespace {

class TelTableTest : public ::testing::Test {
  protected:
    // dir is declared before file and table, so the folder exists before the table gets its path.
    test::TempDir dir;
    std::filesystem::path file = dir / "R5.TEL";
    TelTable table{file};
};

TEST_F(TelTableTest, SplitsAnEntryAtItsFirstTwoCommas) {
    const struct {
        const char* value;
        const char* name;
        const char* number;
        const char* subaddress;
    } cases[] = {
        {"ﾎﾟｰﾄ表,0312345678,12", "ﾎﾟｰﾄ表", "0312345678", "12"},
        {"no comma", "", "", ""},
        {"name,0312345678", "name", "0312345678", ""},
        {",,", "", "", ""},
        {"Sato, Ichiro,0312345678,12", "Sato", " Ichiro", "0312345678,12"},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        table.Set_TelEntry("3", c.value);
        // Every output starts as "x", so each case proves that the call writes every part, even an
        // empty one.
        std::string name = "x", number = "x", subaddress = "x", shortName = "x";
        table.Get_TelEntry3("3", name, number, subaddress);
        // Get_TelEntry gives only the name part of the entry.
        table.Get_TelEntry("3", shortName);
        EXPECT_EQ(name, c.name) << c.value;
        EXPECT_EQ(number, c.number) << c.value;
        EXPECT_EQ(subaddress, c.subaddress) << c.value;
        EXPECT_EQ(shortName, c.name) << c.value;
    }
}

TEST_F(TelTableTest, UnknownKeysChangeNothing) {
    // Only the exact keys "1" to "10" are known: "11" is out of range and "01" does not match.
    table.Set_TelEntry("11", "a,b,c");
    table.Set_TelEntry("01", "a,b,c");
    std::string name = "kept", number = "kept", subaddress = "kept";
    table.Get_TelEntry3("11", name, number, subaddress);
    table.Get_TelEntry("01", name);
    // With an unknown key the outputs are left as they were.
    EXPECT_EQ(name + number + subaddress, "keptkeptkept");
    for (int row = 0; row < TelTable::kRows; ++row) EXPECT_EQ(table.Row(row).Value, "") << row;
}

TEST_F(TelTableTest, LoadsAndSavesTheListFile) {
    const struct {
        const char* name;
        std::string file;  // CP932 bytes; empty: no file
        const char* entries[10];
        std::string saved;  // the file the next save writes
    } cases[] = {
        {"no file", "", {}, "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"},
        {"twelve lines",
         "1,1,1\r\n2,2,\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10,,\r\n11,,\r\n12,,\r\n",
         {"1,1,1", "2,2,", "3", "4", "5", "6", "7", "8", "9", "10,,"},
         "1,1,1\r\n2,2,\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10,,\r\n"},
        {"#NULL# and empty lines",
         "#NULL#\r\n\r\nb,2,\r\n#NULL#\r\n",
         {"", "", "b,2,"},
         "\r\n\r\nb,2,\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"},
        {"line feeds only, no end on the last line",
         "a,1,\nb,2,",
         {"a,1,", "b,2,"},
         "a,1,\r\nb,2,\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"},
        {"CP932 names",
         Utf8ToCp932("表ソﾎﾟｰﾄ,03,\r\n"),
         {"表ソﾎﾟｰﾄ,03,"},
         Utf8ToCp932("表ソﾎﾟｰﾄ,03,\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n")},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(file);
        if (!c.file.empty()) test::WriteBytes(file, c.file);
        // Entry 1 is set before each load, so every case also shows that the load clears it, even
        // with no file.
        table.Set_TelEntry("1", "stale");
        table.Load_TelFile();
        // With twelve lines only the first ten are kept; "#NULL#" lines come back empty, and the
        // save writes ten lines ending in CR LF whatever the file had.
        for (int k = 0; k < 10; ++k) {
            const char* expected = c.entries[k] ? c.entries[k] : "";
            EXPECT_EQ(table.Row(k).Key, std::to_string(k + 1)) << c.name;
            EXPECT_EQ(table.Row(k).Value, expected) << c.name << " entry " << k + 1;
        }
        ASSERT_TRUE(table.Save_TelFile()) << c.name;
        EXPECT_EQ(test::ReadBytes(file), c.saved) << c.name;
    }
}

// Names that CP932 cannot decode, or that another program wrote as UTF-8, are not this program's
// to rewrite: only what changed is encoded anew.
TEST_F(TelTableTest, AnEntryNobodyChangedKeepsItsBytes) {
    // Entries loaded from these bytes must be written back byte for byte as long as nobody sets
    // them.
    const std::string undecodable = "caf\x82\xFF";
    const std::string utf8 = "\xE6\x97\xA5\xE6\x9C\xAC";  // UTF-8, not CP932
    const std::string file = undecodable + ",0312,5\r\n" + utf8 + ",0456,\r\nold,0789,\r\n";
    const struct {
        const char* name;
        std::string entries[3];  // set after the load; "*" keeps the entry as loaded
        std::string saved;
    } cases[] = {
        {"nothing changed", {"*", "*", "*"}, file + "\r\n\r\n\r\n\r\n\r\n\r\n\r\n"},
        {"the list rewritten as loaded, the first number changed and the third name",
         {"<name>,0999,", "*", "新,0789,"},
         undecodable + ",0999,\r\n" + utf8 + ",0456,\r\n" + Utf8ToCp932("新,0789,") +
             "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"},
        {"entries deleted",
         {",,", ",,", "*"},
         ",,\r\n,,\r\nold,0789,\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"},
    };
    for (const auto& c : cases) {
        test::WriteBytes(this->file, file);
        table.Load_TelFile();
        for (int k = 0; k < 3; ++k) {
            if (c.entries[k] == "*") continue;
            std::string name;
            table.Get_TelEntry(std::to_string(k + 1), name);
            std::string value = c.entries[k];
            // "<name>" stands for the name Get_TelEntry returned, so entry 1 gets back its own
            // name with a new number; the save still writes the name's original bytes.
            if (value.rfind("<name>", 0) == 0) value = name + value.substr(6);
            // An entry set to ",," after the load is written as ",,"; the untouched third entry
            // keeps its bytes.
            table.Set_TelEntry(std::to_string(k + 1), value);
        }
        ASSERT_TRUE(table.Save_TelFile()) << c.name;
        EXPECT_EQ(test::ReadBytes(this->file), c.saved) << c.name;
    }
}

TEST_F(TelTableTest, AValueNeverSplitsItsLine) {
    // The CR and LF inside the value are removed on save, so entry 1 is written as "ab,1," on one
    // line.
    table.Set_TelEntry("1", "a\r\nb,1,\n");
    ASSERT_TRUE(table.Save_TelFile());
    EXPECT_EQ(test::ReadBytes(file), "ab,1,\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
}

TEST_F(TelTableTest, AFailedSaveIsReportedAndLeavesTheOldFile) {
    const std::string old = "a,1,\r\n";
    test::WriteBytes(file, old);
    table.Set_TelEntry("1", std::string(100, 'n') + ",1,");
    bool saved;
    {
        // The new entry is over 100 bytes and the limit is 32, so the write cannot complete.
        test::FileSizeLimit diskFull(32);
        saved = table.Save_TelFile();
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(test::ReadBytes(file), old);
    // Only R5.TEL is left in the folder: no other file stays behind after the failed save.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);

    // A folder at the list's path is not replaced, so that save fails too.
    std::filesystem::create_directory(dir / "R5.TEL.d");
    TelTable intoAFolder{dir / "R5.TEL.d"};
    EXPECT_FALSE(intoAFolder.Save_TelFile());
}

}  // namespace
}  // namespace r5
