#include "core/forms/key_input.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace r5 {
namespace {

struct ChangeCase {
    std::string before;
    std::string after;
    int limit;
    int mode;
    KeyRefusal refusal;
};

void ExpectRefusals(std::span<const ChangeCase> cases) {
    for (const ChangeCase& c : cases) {
        EXPECT_EQ(Check_KeyInput(c.before, c.after, c.limit, c.mode), c.refusal)
            << c.before << " -> " << c.after;
    }
}

// A typed key is the change from a text to the text with the key's character added.
TEST(CheckKeyInput, TypedKeysByModeAndLimit) {
    const ChangeCase cases[] = {
        {"", "5", 3, 0, KeyRefusal::None},
        {"", "A", 3, 0, KeyRefusal::NotDigit},
        {"", "A", 3, 1, KeyRefusal::None},
        {"", "/", 3, 0, KeyRefusal::NotDigit},       // just below '0'
        {"", ":", 3, 0, KeyRefusal::NotDigit},       // just above '9'
        {"12", "129", 3, 0, KeyRefusal::None},       // the last character that fits
        {"123", "1239", 3, 0, KeyRefusal::TooLong},  // text already holds `limit` characters
        {"abc", "abcx", 3, 1, KeyRefusal::TooLong},
        {"123", "123x", 3, 0, KeyRefusal::NotDigit},  // the digit test comes first
        // Backspace deletes and Enter changes nothing: both pass, also at the limit.
        {"123", "12", 3, 0, KeyRefusal::None},
        {"123", "123", 3, 0, KeyRefusal::None},
        {"abcdefghi", "abcdefgh", 3, 1, KeyRefusal::None},
        // Printable IA5: blank to tilde.
        {"", " ", 128, kModeIA5, KeyRefusal::None},
        {std::string(127, 'x'), std::string(127, 'x') + "~", 128, kModeIA5, KeyRefusal::None},
        {"", "\x1f", 128, kModeIA5, KeyRefusal::NotIA5},
        {"", "\x7f", 128, kModeIA5, KeyRefusal::NotIA5},  // DEL
        {"", "ｱ", 128, kModeIA5, KeyRefusal::NotIA5},     // half-width kana
        {std::string(128, 'x'), std::string(128, 'x') + "A", 128, kModeIA5, KeyRefusal::TooLong},
        {std::string(128, 'x'), std::string(127, 'x'), 128, kModeIA5, KeyRefusal::None},
    };
    ExpectRefusals(cases);
}

TEST(CheckKeyInput, PastesAndDropsFollowTheKeyRules) {
    const ChangeCase cases[] = {
        {"12", "123", 3, 0, KeyRefusal::None},      // typed
        {"", "123", 3, 0, KeyRefusal::None},        // pasted, fits exactly
        {"1", "1234", 3, 0, KeyRefusal::TooLong},   // pasted, one too many
        {"12", "1a2", 3, 0, KeyRefusal::NotDigit},  // letter inserted in the middle
        {"12", "1a2", 3, 1, KeyRefusal::None},
        {"", "a1234", 3, 0, KeyRefusal::NotDigit},   // the first refused character decides
        {"123", "13", 3, 0, KeyRefusal::None},       // deleting always passes
        {"12345", "1245", 3, 0, KeyRefusal::None},   // even over the limit
        {"123", "193", 3, 0, KeyRefusal::None},      // a replaced selection does not grow
        {"abc", "ab", 3, 0, KeyRefusal::None},       // old non-digits are not re-checked
        {"１２", "１２３", 3, 1, KeyRefusal::None},  // characters, not bytes
        {"１２３", "１２３４", 3, 1, KeyRefusal::TooLong},
        {"", "１", 3, 0, KeyRefusal::NotDigit},  // full-width digits are not digits
        {"ｱｲ", "ｱｲｳ", 3, 1, KeyRefusal::None},   // half-width kana are one character each
        // A pasted carriage return or backspace is text, not the key that would pass.
        {"12", "12\r", 3, 0, KeyRefusal::NotDigit},
        {"1", "\b1", 3, 0, KeyRefusal::NotDigit},
        {"AB", "AB\r\nCD", 128, kModeIA5, KeyRefusal::NotIA5},
        {"AB", "AB\n", 128, kModeIA5, KeyRefusal::NotIA5},
        {"AB",
         "A\x7f"
         "B",
         128, kModeIA5, KeyRefusal::NotIA5},
        {"", "ABC ~!", 128, kModeIA5, KeyRefusal::None},
        {"", "ｱ", 128, kModeIA5, KeyRefusal::NotIA5},
    };
    ExpectRefusals(cases);
}

// Pastes against the IA5 box's limit of 128 characters: whole texts are checked as pasted into
// an empty box.
TEST(CheckKeyInput, IA5TextUpToItsLimit) {
    EXPECT_EQ(Check_KeyInput("", std::string(128, 'x'), 128, kModeIA5), KeyRefusal::None);
    EXPECT_EQ(Check_KeyInput("", std::string(200, 'x'), 128, kModeIA5), KeyRefusal::TooLong);
    EXPECT_EQ(Check_KeyInput(std::string(100, 'x'), std::string(129, 'x'), 128, kModeIA5),
              KeyRefusal::TooLong);
    // The first character refused decides.
    EXPECT_EQ(Check_KeyInput("", std::string(150, 'x') + "\r", 128, kModeIA5), KeyRefusal::TooLong);
    EXPECT_EQ(Check_KeyInput("", "\r" + std::string(150, 'x'), 128, kModeIA5), KeyRefusal::NotIA5);
}

TEST(KeyRefusalMessage, GivesTheFilterTexts) {
    EXPECT_STREQ(KeyRefusalMessage(KeyRefusal::NotDigit), "数字を入力して下さい。");
    EXPECT_STREQ(KeyRefusalMessage(KeyRefusal::TooLong), "入力した文字が長すぎます。");
    EXPECT_STREQ(KeyRefusalMessage(KeyRefusal::NotIA5), "ＩＡ５キャラクタを入力して下さい。");
    EXPECT_STREQ(KeyRefusalMessage(KeyRefusal::None), "");
}

}  // namespace
}  // namespace r5
