/*
 * Tests the line reader and the atomic line writer. ReadLines must split bytes into lines and tell
 * a whole read, a missing file and one that cannot be read whole apart. WriteLinesAtomic must
 * replace the file a link leads to while keeping its permissions and the link, refuse anything
 * that is not a regular file, and clear the temporary files left by saves whose process has ended.
 * Special files come from special_files.h, and each test has its own temporary folder, with R5.TEL
 * as the path.
 */
#include "platform/text_file.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/platform/special_files.h"
#include "tests/support/temp_dir.h"

namespace r5 {
namespace {

namespace fs = std::filesystem;

using Lines = std::vector<std::string>;

class TextFileTest : public ::testing::Test {
  protected:
    test::TempDir dir;
    fs::path file = dir / "R5.TEL";
};

// CR LF, LF and a lone CR each end a line. A final end adds no empty line, so "a\nb\n" gives two
// lines, and a last line without an end still counts. In "a\r\r\nb", the lone CR ends "a" and the
// CR LF ends an empty line.
TEST_F(TextFileTest, LinesEndAtCrLfLfOrALoneCr) {
    const struct {
        const char* bytes;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\nb\r\rc", {"a", "", "b", "", "c"}},
        {"a\r\r\nb", {"a", "", "b"}},  // a lone CR, then a CR LF
        {"a\n\rb", {"a", "", "b"}},    // LF CR is two ends, not one
        {"\r\n\r\n", {"", ""}},
        {"a\r\nlast", {"a", "last"}},
    };
    for (const auto& c : cases) {
        test::WriteBytes(file, c.bytes);
        const LinesRead read = ReadLines(file);
        EXPECT_EQ(read.status, ReadStatus::Whole) << c.bytes;
        EXPECT_EQ(read.lines, c.lines) << c.bytes;
    }
}

// The result is Missing for no file, a dangling link, and a path that runs through a regular file
// (see the end of the test). It is Incomplete for a folder, a socket, a link loop and a pipe whose
// read fails. A pipe with no writer reads as a whole empty file. In the failing pipe, the unended
// "cut off" is dropped and "a" and "b" are kept.
TEST_F(TextFileTest, TellsAMissingFileFromOneThatCannotBeReadWhole) {
    const struct {
        const char* name;
        // Makes what stands at `file`; returns what must stay alive while it is read.
        std::function<std::shared_ptr<void>()> make;
        ReadStatus status;
        Lines lines;
    } cases[] = {
        {"no file", [] { return nullptr; }, ReadStatus::Missing, {}},
        {"a link to nowhere",
         [&] {
             fs::create_symlink(dir / "nowhere", file);
             return nullptr;
         },
         ReadStatus::Missing,
         {}},
        {"a folder",
         [&] {
             fs::create_directory(file);
             return nullptr;
         },
         ReadStatus::Incomplete,
         {}},
        {"a socket",
         [&] {
             EXPECT_TRUE(test::MakeSocketFile(file));
             return nullptr;
         },
         ReadStatus::Incomplete,
         {}},
        {"a link that leads to itself",
         [&] {
             // The link's target is its own name, relative to its folder, so resolving it loops.
             fs::create_symlink(file.filename(), file);
             return nullptr;
         },
         ReadStatus::Incomplete,
         {}},
        {"a read that fails part-way keeps the lines read to their end",
         [&] {
             // The pipe object is returned so its write end stays open while ReadLines runs.
             auto pipe = std::make_shared<test::PipeWithWriter>(file, "a\r\nb\rcut off");
             EXPECT_TRUE(pipe->ok());
             return pipe;
         },
         ReadStatus::Incomplete,
         {"a", "b"}},
        {"a pipe without a writer does not block",
         [&] {
             EXPECT_EQ(::mkfifo(file.c_str(), 0600), 0);
             return nullptr;
         },
         ReadStatus::Whole,
         {}},
    };
    for (const auto& c : cases) {
        // remove_all, because an earlier case may have left a folder, a link or a pipe at this
        // path.
        fs::remove_all(file);
        // keep lives until the end of the iteration, so anything make returned outlives the read.
        const auto keep = c.make();
        const LinesRead read = ReadLines(file);
        EXPECT_EQ(read.status, c.status) << c.name;
        EXPECT_EQ(read.lines, c.lines) << c.name;
    }
    test::WriteBytes(dir / "plain", "");
    EXPECT_EQ(ReadLines(dir / "plain" / "R5.TEL").status, ReadStatus::Missing);
}

// Lists the names ending in ".tmp" directly in the folder, without going into subfolders, to check
// that a save leaves no temporary file behind.
std::vector<std::string> TempFiles(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) {
        if (e.path().extension() == ".tmp") names.push_back(e.path().filename().string());
    }
    return names;
}

// Every kind of link must end up with the new bytes written to its final target, stay a link with
// the same target, and leave the replaced file with the permissions set here. A target not yet
// made is created, and its permissions are not checked.
TEST_F(TextFileTest, ASaveReplacesTheFileALinkLeadsToAndKeepsItsPermissions) {
    const fs::path real = dir / "real" / "R5.TEL";
    const struct {
        const char* name;
        std::function<void()> make;  // makes `file`, a link or not
        fs::path replaced;
        bool existed;
    } cases[] = {
        {"a plain file", [&] { test::WriteBytes(file, "old\r\n"); }, file, true},
        {"an absolute link", [&] { fs::create_symlink(real, file); }, real, true},
        {"a relative link", [&] { fs::create_symlink("real/R5.TEL", file); }, real, true},
        {"a link to a link",
         [&] {
             fs::create_symlink("real/R5.TEL", dir / "middle");
             fs::create_symlink("middle", file);
         },
         real, true},
        {"a link to a file not yet made", [&] { fs::create_symlink(real, file); }, real, false},
    };
    // Neither the default of a new file nor of the temporary one.
    const auto perms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    for (const auto& c : cases) {
        // Everything is rebuilt for each case, so a link from one case cannot point the next
        // case's save elsewhere.
        fs::remove_all(dir.path());
        fs::create_directories(real.parent_path());
        if (c.existed) test::WriteBytes(real, "old\r\n");
        c.make();
        if (c.existed) fs::permissions(c.replaced, perms);
        const bool wasLink = fs::is_symlink(file);
        const fs::path linkTarget = wasLink ? fs::read_symlink(file) : fs::path();

        ASSERT_TRUE(WriteLinesAtomic(file, {"new"})) << c.name;
        EXPECT_EQ(test::ReadBytes(c.replaced), "new\r\n") << c.name;
        if (c.existed) {
            EXPECT_EQ(fs::status(c.replaced).permissions(), perms) << c.name;
        }
        EXPECT_EQ(fs::is_symlink(file), wasLink) << c.name;
        if (wasLink) {
            std::error_code notALink;
            // The error_code overload returns an empty path instead of throwing when the file is
            // no longer a link, so that mismatch shows as a failed expectation.
            EXPECT_EQ(fs::read_symlink(file, notALink), linkTarget) << c.name;
        }
        EXPECT_EQ(TempFiles(dir.path()), std::vector<std::string>()) << c.name;
        EXPECT_EQ(TempFiles(real.parent_path()), std::vector<std::string>()) << c.name;
    }
}

TEST_F(TextFileTest, ASaveReplacesOnlyARegularFile) {
    // A pipe reads as an empty file, yet is no file to replace; so would a device be.
    const fs::path pipe = dir / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_symlink(pipe, file);
    // Both the pipe itself and a link to it must be refused, leaving the pipe, the link and no
    // temporary file.
    for (const auto& path : {pipe, file}) {
        EXPECT_FALSE(WriteLinesAtomic(path, {"new"})) << path;
        EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));
        EXPECT_TRUE(fs::is_symlink(file));
        EXPECT_EQ(TempFiles(dir.path()), std::vector<std::string>());
    }
}

// The pid of a process that has ended: a child that exits at once.
pid_t EndedPid() {
    // The child exits at once and waitpid reaps it, so the pid returned belongs to no running
    // process.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST_F(TextFileTest, ASaveRemovesTheTemporaryFilesOfSavesThatDied) {
    const std::string ended = std::to_string(EndedPid());
    const std::string own = std::to_string(::getpid());
    // The parent process is still running while this test runs, so its temporary file must be
    // kept.
    const std::string running = std::to_string(::getppid());
    const std::vector<std::string> removed = {
        "R5.TEL." + ended + ".0.tmp",
        "R5.TEL." + ended + ".17.tmp",
        // Our pid, yet not our save: they take turns, so one by an earlier process.
        "R5.TEL." + own + ".3.tmp",
    };
    // The files kept include one with the wrong base name, one with no or a non-numeric counter,
    // ones with extra or upper-case suffixes, one with a leading character, one with pid 0, and
    // one with an eleven-digit pid.
    const std::vector<std::string> kept = {
        "R5.TEL." + running + ".0.tmp",  // another instance may be saving right now
        "R5.INI." + ended + ".0.tmp",    // another file's
        "R5.TEL." + ended + ".tmp",
        "R5.TEL." + ended + ".x.tmp",
        "R5.TEL." + ended + ".0.tmp.bak",
        "R5.TEL." + ended + ".0.TMP",
        "R5.TEL.0.0.tmp",
        "R5.TEL.99999999999.0.tmp",
        "xR5.TEL." + ended + ".0.tmp",
        "R5.TEL.bak",
    };
    for (const auto& name : removed) test::WriteBytes(dir / name, "left\r\n");
    for (const auto& name : kept) test::WriteBytes(dir / name, "kept\r\n");
    // Named alike but not files the saves make.
    fs::create_directory(dir / ("R5.TEL." + ended + ".1.tmp"));
    fs::create_symlink("R5.TEL.bak", dir / ("R5.TEL." + ended + ".2.tmp"));

    // The cleanup happens during this save, so every check on the leftover names comes after it.
    ASSERT_TRUE(WriteLinesAtomic(file, {"new"}));
    for (const auto& name : removed) EXPECT_FALSE(fs::exists(dir / name)) << name;
    for (const auto& name : kept) EXPECT_EQ(test::ReadBytes(dir / name), "kept\r\n") << name;
    EXPECT_TRUE(fs::is_directory(dir / ("R5.TEL." + ended + ".1.tmp")));
    EXPECT_TRUE(fs::is_symlink(dir / ("R5.TEL." + ended + ".2.tmp")));
}

}  // namespace
}  // namespace r5
