// "R5.INI" and "R5.TEL" as the platform hands them over: every line end, and files that exist
// but cannot be read whole, which a save must leave as they are.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/settings/setting_table.h"
#include "core/settings/tel_table.h"
#include "platform/text_codec.h"
#include "tests/platform/special_files.h"
#include "tests/support/strict_table.h"
#include "tests/support/temp_dir.h"

namespace r5 {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPort = "簡易ﾊﾟｿｺﾝ側通信ﾎﾟｰﾄ";

std::string Join(const std::vector<std::string>& lines, const std::string& end) {
    std::string bytes;
    for (const auto& line : lines) bytes += line + end;
    return bytes;
}

// Each name in the folder with its kind, permissions, size and inode: a replaced file gets a
// new inode, a rewritten one a new size.
using Entries = std::map<std::string, std::tuple<mode_t, off_t, ino_t>>;

Entries Snapshot(const fs::path& folder) {
    Entries entries;
    for (const auto& e : fs::directory_iterator(folder)) {
        struct stat st {};
        ::lstat(e.path().c_str(), &st);
        entries[e.path().filename().string()] = {st.st_mode, st.st_size, st.st_ino};
    }
    return entries;
}

// Two lines of the list and, in "R5.INI", the debug switch, each followed by a line that a
// read failing part-way cuts off.
const std::string kIniBytes =
    Utf8ToCp932("[DEBUG]\r\nCOMMERRORMSG=Y\r\n[" + std::string(kPort) + "]\r\nCOMﾎﾟｰﾄ=COM3");
const std::string kTelBytes = "a,1,\r\nb,2,\r\nc,3,";

class SettingsFilesTest : public ::testing::Test {
  protected:
    SettingsFilesTest() { test::FailOnUnknownSetting(table); }

    // Loads both files, which stand in the folder but cannot be read whole; checks what was
    // read, then that both saves fail and leave the folder as it was.
    void LoadThenSavesRefuse(bool readsLeadingLines) {
        table.Load_IniSettings();
        list.Load_TelFile();
        EXPECT_EQ(table.Get_Setting("DEBUG", "COMMERRORMSG"), readsLeadingLines ? "Y" : "N");
        EXPECT_EQ(table.Get_Setting(kPort, "COMﾎﾟｰﾄ"), "");
        EXPECT_EQ(list.Row(0).Value, readsLeadingLines ? "a,1," : "");
        EXPECT_EQ(list.Row(1).Value, readsLeadingLines ? "b,2," : "");
        EXPECT_EQ(list.Row(2).Value, "");

        const Entries before = Snapshot(dir.path());
        table.Set_Setting(kPort, "COMﾎﾟｰﾄ", "COM2");
        list.Set_TelEntry("3", "c,3,");
        EXPECT_FALSE(table.Save_IniSettings(IniSectionFilter(1)));
        EXPECT_FALSE(list.Save_TelFile());
        EXPECT_EQ(Snapshot(dir.path()), before);
    }

    test::TempDir dir;
    fs::path ini = dir / "R5.INI";
    fs::path tel = dir / "R5.TEL";
    SettingTable table{ini};
    TelTable list{tel};
};

TEST_F(SettingsFilesTest, LoadsEndLinesAtCrLfLfOrALoneCr) {
    const std::vector<std::string> iniLines = {
        "[DEBUG]", "COMMERRORMSG=Y", "[" + std::string(kPort) + "]", "COMﾎﾟｰﾄ=COM3", "ﾃﾞｰﾀ=7"};
    const std::vector<std::string> telLines = {"a,1,", "", "#NULL#", "d,4,5"};
    for (const std::string end : {"\r\n", "\n", "\r"}) {
        test::WriteBytes(ini, Utf8ToCp932(Join(iniLines, end)));
        test::WriteBytes(tel, Join(telLines, end));
        table.Load_IniSettings();
        list.Load_TelFile();
        const std::string what = end == "\r" ? "CR" : end == "\n" ? "LF" : "CR LF";
        EXPECT_EQ(table.Get_Setting("DEBUG", "COMMERRORMSG"), "Y") << what;
        EXPECT_EQ(table.Get_Setting(kPort, "COMﾎﾟｰﾄ"), "COM3") << what;
        EXPECT_EQ(table.Get_Setting(kPort, "ﾃﾞｰﾀ"), "7") << what;
        const char* entries[10] = {"a,1,", "", "", "d,4,5"};
        for (int k = 0; k < 10; ++k) {
            EXPECT_EQ(list.Row(k).Value, entries[k] ? entries[k] : "") << what << " entry " << k;
        }
    }
}

TEST_F(SettingsFilesTest, AReadFailingPartWayKeepsWhatWasReadAndTheSavesRefuse) {
    test::PipeWithWriter iniPipe(ini, kIniBytes), telPipe(tel, kTelBytes);
    ASSERT_TRUE(iniPipe.ok() && telPipe.ok());
    LoadThenSavesRefuse(true);
}

TEST_F(SettingsFilesTest, FilesNoOneCanOpenAreNotReplaced) {
    ASSERT_TRUE(test::MakeSocketFile(ini) && test::MakeSocketFile(tel));
    LoadThenSavesRefuse(false);
}

TEST_F(SettingsFilesTest, FilesWithoutReadPermissionAreNotReplaced) {
    test::WriteBytes(ini, kIniBytes);
    test::WriteBytes(tel, kTelBytes);
    // Written to but never read: the save may write here, the load may not read.
    fs::permissions(ini, fs::perms::owner_write);
    fs::permissions(tel, fs::perms::owner_write);
    {
        test::PermissionsBindRoot noOverride;
        if (::geteuid() == 0 && !noOverride.ok()) GTEST_SKIP() << "root reads any file";
        LoadThenSavesRefuse(false);
    }
    fs::permissions(ini, fs::perms::owner_read | fs::perms::owner_write);
    fs::permissions(tel, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(test::ReadBytes(ini), kIniBytes);
    EXPECT_EQ(test::ReadBytes(tel), kTelBytes);
}

}  // namespace
}  // namespace r5
