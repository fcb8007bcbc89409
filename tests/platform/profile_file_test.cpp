/*
 * Tests ProfileDocument, which loads an INI file, answers lookups, takes changes and saves them as
 * CP932 with CR LF line ends. The tests cover lookups by section and key, cutting values to a
 * buffer size, reading odd line ends, writes that keep the lines they do not touch, and saves that
 * fail while leaving the old file as it was. Expected texts are written in UTF-8 with "\n" and
 * turned into disk bytes by Disk, so files are compared byte for byte. Each test gets its own
 * fixture, with its own TempDir and R5.INI path.
 */
#include "platform/profile_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "platform/text_codec.h"
#include "tests/platform/special_files.h"
#include "tests/support/temp_dir.h"

namespace r5 {
namespace {

namespace fs = std::filesystem;

// The bytes on disk of a text written with "\n": CR LF ends, CP932.
std::string Disk(std::string_view utf8) {
    // Each "\n" becomes "\r\n" before encoding. For example, "[A]\nk=v\n" turns into
    // "[A]\r\nk=v\r\n", and Utf8ToCp932 leaves those ASCII bytes as they are.
    std::string crlf;
    for (char c : utf8) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return Utf8ToCp932(crlf);
}

class ProfileFileTest : public ::testing::Test {
  protected:
    ProfileDocument LoadText(std::string_view utf8) {
        // The text is written to disk and then loaded, so each load reads the file exactly as it
        // stands.
        test::WriteBytes(file, Disk(utf8));
        return ProfileDocument::Load(file);
    }

    test::TempDir dir;
    // Members are initialised in declaration order, so dir already exists when file is built from
    // its path.
    fs::path file = dir / "R5.INI";
};

TEST_F(ProfileFileTest, LooksUpNamesAsTheProfileFunctionsDo) {
    // In every case, Get is passed a buffer size of 200, which is long enough that no value here
    // is cut. "[DUP]" and "[dup]" fold to the same name, so only the first is searched and Y is
    // not found.
    const ProfileDocument doc = LoadText(
        "[簡易ﾊﾟｿｺﾝ側通信ﾎﾟｰﾄ]\n"
        "COMﾎﾟｰﾄ=COM3\n"
        "  ﾃﾞｰﾀ  =  8  \n"
        "[  Trimmed Section  ]\n"
        "Key=v1\n"
        "key=v2\n"
        "[表示ソフト云]\n"
        "ソフト表=C:\\ソフト\\表\n"
        "式=a=b]\n"
        "[ＦＵＬＬ]\n"
        "Ａ=full\n"
        "[ﾊﾞｰ]\n"
        "ｶ=kana\n"
        "[DUP]\n"
        "X=first\n"
        "[dup]\n"
        "X=second\n"
        "Y=only in the second\n");
    const struct {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"簡易ﾊﾟｿｺﾝ側通信ﾎﾟｰﾄ", "comﾎﾟｰﾄ", "COM3"},  // ASCII letters fold
        {"簡易ﾊﾟｿｺﾝ側通信ﾎﾟｰﾄ", "ﾃﾞｰﾀ", "8"},        // blanks trimmed
        {"trimmed section", "KEY", "v1"},            // first match wins
        {" Trimmed Section ", "Key", "v1"},
        {"表示ソフト云", "ソフト表", "C:\\ソフト\\表"},  // 0x5C and 0x5D as second bytes
        {"表示ソフト云", "式", "a=b]"},
        {"ＦＵＬＬ", "Ａ", "full"},
        {"ｆｕｌｌ", "ａ", "notfound"},  // full-width letters do not fold
        {"ﾊﾞｰ", "ｶ", "kana"},
        {"ﾊｰ", "ｶ", "notfound"},  // the voiced mark is a character of its own
        {"dup", "X", "first"},
        {"DUP", "Y", "notfound"},  // only the first section of a name is searched
        {"missing", "X", "notfound"},
        {"DUP", "missing", "notfound"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(doc.Get(c.section, c.key, "notfound", 200), c.expected)
            << c.section << " / " << c.key;
    }
}

TEST_F(ProfileFileTest, CutsValuesToTheBufferWithoutSplittingACharacter) {
    // The size counts one place beyond the text. Size 4 gives "ABC" and size 1 gives nothing.
    // Half-width kana are one byte each, so size 3 holds two of them. A kanji is two bytes, so
    // size 4 holds one, size 5 holds two, and size 7 holds all three. The default is cut the same
    // way: "notfound" at size 4 becomes "not".
    const ProfileDocument doc = LoadText("[S]\nascii=ABCDE\nkana=ｱｲｳ\nkanji=表表表\n");
    const struct {
        const char* key;
        int size;
        const char* expected;
    } cases[] = {
        {"ascii", 4, "ABC"},  {"ascii", 1, ""},       {"kana", 3, "ｱｲ"},  {"kanji", 4, "表"},
        {"kanji", 5, "表表"}, {"kanji", 7, "表表表"}, {"none", 4, "not"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(doc.Get("S", c.key, "notfound", c.size), c.expected)
            << c.key << " size " << c.size;
    }
}

TEST_F(ProfileFileTest, ReadsBareLineFeedsLoneCarriageReturnsAndALastLineWithoutEnd) {
    // Raw bytes, not through Disk: an LF, a CR LF, a lone CR, and a last line with no end. Save
    // writes the lines in their original order, C before B, and ends every line, the last one
    // included, with CR LF.
    test::WriteBytes(file, "[S]\nA=1\r\nC=3\rB=2");
    const ProfileDocument doc = ProfileDocument::Load(file);
    EXPECT_EQ(doc.Get("S", "A", "", 200), "1");
    EXPECT_EQ(doc.Get("S", "B", "", 200), "2");
    EXPECT_EQ(doc.Get("S", "C", "", 200), "3");
    ASSERT_TRUE(doc.Save(file));
    EXPECT_EQ(test::ReadBytes(file), "[S]\r\nA=1\r\nC=3\r\nB=2\r\n");
}

TEST_F(ProfileFileTest, ADocumentReadOnlyInPartIsNeverSaved) {
    // The pipe gives these bytes and then a failed read. The unended "B=cut off" is not taken, so
    // Get for B returns the default.
    test::PipeWithWriter pipe(file, "[S]\r\nA=1\r\nB=cut off");
    ASSERT_TRUE(pipe.ok());
    ProfileDocument doc = ProfileDocument::Load(file);
    EXPECT_EQ(doc.Get("S", "A", "", 200), "1");
    EXPECT_EQ(doc.Get("S", "B", "missing", 200), "missing");
    doc.Set("S", "A", "2");
    // Not even elsewhere: the document lacks the rest of its file.
    EXPECT_FALSE(doc.Save(dir / "copy.ini"));
    EXPECT_FALSE(fs::exists(dir / "copy.ini"));
}

// before and after are UTF-8 texts with "\n"; after is compared through Disk.
struct WriteCase {
    const char* name;
    const char* before;  // empty: no file
    std::function<void(ProfileDocument&)> change;
    const char* after;
};

// Notes on the cases. Sections and keys match without regard to ASCII case. A replaced line is
// written as "Key=new" without its old spacing, while an unchanged value keeps its line. A new key
// goes after the section's last non-blank line, and a new section is added after a blank line.
// When "[b]" is removed, its key line and the blank line after it go with it, and the later "[B]"
// stays.
const WriteCase kWriteCases[] = {
    {"replaces in place and keeps every other line",
     "; note\n[A]\nx=1\nKey = old\ny=2\n[B]\nKey=b\n",
     [](ProfileDocument& d) { d.Set("a", "KEY", "new"); },
     "; note\n[A]\nx=1\nKey=new\ny=2\n[B]\nKey=b\n"},
    {"an unchanged value keeps its line", "[A]\n  Key =  same  \n",
     [](ProfileDocument& d) { d.Set("A", "Key", "same"); }, "[A]\n  Key =  same  \n"},
    {"adds a key after the section's last line, before its blank lines", "[A]\nx=1\n\n\n[B]\ny=2\n",
     [](ProfileDocument& d) { d.Set("A", "z", "3"); }, "[A]\nx=1\nz=3\n\n\n[B]\ny=2\n"},
    {"adds a key under a bare header", "[A]\n", [](ProfileDocument& d) { d.Set("A", "k", ""); },
     "[A]\nk=\n"},
    {"adds a section at the end", "[A]\nx=1\n",
     [](ProfileDocument& d) { d.Set("表示ソフト", "ソ", "v"); },
     "[A]\nx=1\n\n[表示ソフト]\nソ=v\n"},
    {"creates the file", "", [](ProfileDocument& d) { d.Set("A", "k", "v"); }, "[A]\nk=v\n"},
    {"drops line breaks and NUL from values", "[A]\nk=1\n",
     [](ProfileDocument& d) { d.Set("A", "k", std::string("2\r\n[X]\0y", 8)); }, "[A]\nk=2[X]y\n"},
    {"leaves keys outside any section alone", "k=top\n[A]\nk=1\n",
     [](ProfileDocument& d) { d.Set("A", "k", "2"); }, "k=top\n[A]\nk=2\n"},
    {"removes the first section of the name", "[A]\nx=1\n\n[b]\ny=2\n\n[C]\nz=3\n[B]\nw=4\n",
     [](ProfileDocument& d) { d.RemoveSection("B"); }, "[A]\nx=1\n\n[C]\nz=3\n[B]\nw=4\n"},
    {"removing a missing section changes nothing", "[A]\nx=1\n",
     [](ProfileDocument& d) { d.RemoveSection("Z"); }, "[A]\nx=1\n"},
};

TEST_F(ProfileFileTest, WritesAsTheProfileFunctionsDo) {
    for (const auto& c : kWriteCases) {
        // Clears the file left by the previous case.
        fs::remove(file);
        // An empty before text means no file: Load then runs on a path that does not exist.
        ProfileDocument doc = *c.before ? LoadText(c.before) : ProfileDocument::Load(file);
        c.change(doc);
        ASSERT_TRUE(doc.Save(file)) << c.name;
        EXPECT_EQ(test::ReadBytes(file), Disk(c.after)) << c.name;
    }
}

TEST_F(ProfileFileTest, KeepsUntouchedLinesByteForByte) {
    // 0xED40 reads as the same character as 0xFA5C, which a re-encoding would write instead;
    // 0x80 0xFD are no CP932 at all.
    const std::string before = "[A]\r\nnec=\xED\x40\r\nbad=\x80\xFD\r\nk=1\r\n";
    // Written raw, not through Disk, so the file holds exactly these bytes.
    test::WriteBytes(file, before);
    ProfileDocument doc = ProfileDocument::Load(file);
    doc.Set("A", "nec", doc.Get("A", "nec", "", 200));
    doc.Set("A", "bad", doc.Get("A", "bad", "", 200));
    doc.Set("A", "k", "2");
    ASSERT_TRUE(doc.Save(file));
    EXPECT_EQ(test::ReadBytes(file), "[A]\r\nnec=\xED\x40\r\nbad=\x80\xFD\r\nk=2\r\n");
}

TEST_F(ProfileFileTest, CreatesTheFolder) {
    // A document built without a file. Save must create both missing folders, r5 and deeper, on
    // its way to the target.
    ProfileDocument doc;
    doc.Set("A", "k", "v");
    const fs::path deep = dir / "r5/deeper/R5.INI";
    ASSERT_TRUE(doc.Save(deep));
    EXPECT_EQ(test::ReadBytes(deep), "[A]\r\nk=v\r\n");
}

// Maps each path under the folder to its bytes, or to "<dir>" for anything that is not a regular
// file. A failed save must leave the same map, so a temporary file left behind or a changed file
// shows up as a difference.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        files[e.path().string()] = e.is_regular_file() ? test::ReadBytes(e.path()) : "<dir>";
    }
    return files;
}

TEST_F(ProfileFileTest, AFailedSaveReportsItAndLeavesTheOldFileWhole) {
    const std::string old = Disk("[A]\nk=old\n");
    const struct {
        const char* name;
        std::function<fs::path()> prepare;  // returns the file to save to
        rlim_t sizeLimit;
    } cases[] = {
        {"the folder is a regular file",
         [&] {
             test::WriteBytes(dir / "plain", old);
             return dir / "plain" / "R5.INI";
         },
         RLIM_INFINITY},
        {"the target is a folder",
         [&] {
             fs::create_directory(dir / "R5.INI");
             return dir / "R5.INI";
         },
         RLIM_INFINITY},
        {"the disk is full",
         [&] {
             test::WriteBytes(file, old);
             return file;
         },
         64},
        {"the file is read-only",
         [&] {
             test::WriteBytes(file, old);
             fs::permissions(
                 file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
             return file;
         },
         RLIM_INFINITY},
    };
    ProfileDocument doc;
    // With 200 bytes of value, the file to write is well over the 64-byte limit of the disk-full
    // case.
    doc.Set("A", "k", std::string(200, 'n'));
    for (const auto& c : cases) {
        // The folder is rebuilt for each case, so a folder, plain file or read-only file from one
        // case cannot affect the next.
        fs::remove_all(dir.path());
        fs::create_directory(dir.path());
        const fs::path target = c.prepare();
        const auto before = Snapshot(dir.path());
        bool saved;
        {
            // The size limit holds only for the Save call and is lifted when the block ends,
            // before the snapshot is taken.
            test::FileSizeLimit limit(c.sizeLimit);
            saved = doc.Save(target);
        }
        EXPECT_FALSE(saved) << c.name;
        EXPECT_EQ(Snapshot(dir.path()), before) << c.name;
    }
}

}  // namespace
}  // namespace r5
