#include "platform/text_file.h"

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
             fs::create_symlink(file.filename(), file);
             return nullptr;
         },
         ReadStatus::Incomplete,
         {}},
        {"a read that fails part-way keeps the lines read to their end",
         [&] {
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
        fs::remove_all(file);
        const auto keep = c.make();
        const LinesRead read = ReadLines(file);
        EXPECT_EQ(read.status, c.status) << c.name;
        EXPECT_EQ(read.lines, c.lines) << c.name;
    }
    test::WriteBytes(dir / "plain", "");
    EXPECT_EQ(ReadLines(dir / "plain" / "R5.TEL").status, ReadStatus::Missing);
}

}  // namespace
}  // namespace r5
