#include "platform/text_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace r5 {
namespace {

struct CodecCase {
    const char* utf8;
    std::string cp932;
};

// Both directions must give these exact bytes; 0x5C and 0x7E stay ASCII, and 0x5C also occurs
// as the second byte of kanji and katakana.
const CodecCase kCodecCases[] = {
    {"AT&F\r", "AT&F\r"},
    {"C:\\R5~", "C:\\R5~"},
    {"ﾎﾟｰﾄ", "\xCE\xDF\xB0\xC4"},
    {"表ソ", "\x95\x5C\x83\x5C"},
    {"云", "\x89\x5D"},
    {"①", "\x87\x40"},
    {"", ""},
};

TEST(TextCodec, ConvertsBothWays) {
    for (const auto& c : kCodecCases) {
        EXPECT_EQ(Utf8ToCp932(c.utf8), c.cp932) << c.utf8;
        EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8) << c.utf8;
    }
}

TEST(TextCodec, UndecodableBytesBecomeReplacementCharacters) {
    const struct {
        std::string cp932;
        const char* utf8;
    } cases[] = {
        {"A\x80"
         "B",
         "A\uFFFDB"},
        {"\xA0\xFD", "\uFFFD\uFFFD"},
        {"A\x81", "A\uFFFD"},  // a lead byte cut off by the end
    };
    for (const auto& c : cases) EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8);
}

TEST(TextCodec, UnmappableCharactersBecomeQuestionMarks) {
    EXPECT_EQ(Utf8ToCp932("A€B"), "A?B");
    EXPECT_EQ(Utf8ToCp932("x😀y"), "x?y");
    EXPECT_EQ(Utf8ToCp932("a\xFF"
                          "b"),
              "a?b");  // not UTF-8 at all
    EXPECT_EQ(Utf8ToCp932("a\xE8"
                          "b"),
              "a?b");  // a sequence cut short keeps what follows
}

TEST(TextCodec, ConvertsFromManyThreadsAtOnce) {
    const std::string text(5000, 'x');
    const std::string utf8 = "表ソﾎﾟｰﾄ" + text;
    const std::string cp932 = Utf8ToCp932(utf8);
    std::vector<std::thread> threads;
    std::vector<int> failures(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                if (Utf8ToCp932(utf8) != cp932 || Cp932ToUtf8(cp932) != utf8) ++failures[t];
            }
        });
    }
    for (auto& th : threads) th.join();
    for (int f : failures) EXPECT_EQ(f, 0);
}

}  // namespace
}  // namespace r5
