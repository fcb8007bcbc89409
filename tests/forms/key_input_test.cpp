#include "core/forms/key_input.h"

#include <gtest/gtest.h>

namespace r5 {
namespace {

struct KeyCase {
    int key;
    std::size_t length;
    int limit;
    int mode;
    KeyRefusal refusal;
};

TEST(CheckKeyInput, AcceptsOrDropsByModeAndLimit) {
    const KeyCase cases[] = {
        {'5', 0, 3, 0, KeyRefusal::None},
        {'A', 0, 3, 0, KeyRefusal::NotDigit},
        {'A', 0, 3, 1, KeyRefusal::None},
        {'/', 0, 3, 0, KeyRefusal::NotDigit},  // just below '0'
        {':', 0, 3, 0, KeyRefusal::NotDigit},  // just above '9'
        {'9', 2, 3, 0, KeyRefusal::None},      // the last character that fits
        {'9', 3, 3, 0, KeyRefusal::TooLong},   // text already holds `limit` characters
        {'x', 3, 3, 1, KeyRefusal::TooLong},
        {'x', 3, 3, 0, KeyRefusal::NotDigit},  // the digit test comes first
        {kKeyBackspace, 3, 3, 0, KeyRefusal::None},
        {kKeyEnter, 3, 3, 0, KeyRefusal::None},
        {kKeyBackspace, 9, 3, 1, KeyRefusal::None},
        // Printable IA5: blank to tilde.
        {' ', 0, 128, kModeIA5, KeyRefusal::None},
        {'~', 127, 128, kModeIA5, KeyRefusal::None},
        {31, 0, 128, kModeIA5, KeyRefusal::NotIA5},
        {127, 0, 128, kModeIA5, KeyRefusal::NotIA5},     // DEL
        {0xFF71, 0, 128, kModeIA5, KeyRefusal::NotIA5},  // half-width kana
        {'A', 128, 128, kModeIA5, KeyRefusal::TooLong},
        {kKeyBackspace, 128, 128, kModeIA5, KeyRefusal::None},
    };
    for (const KeyCase& c : cases) {
        const KeyCheck check = Check_KeyInput(c.key, c.length, c.limit, c.mode);
        EXPECT_EQ(check.refusal, c.refusal) << "key " << c.key << " length " << c.length;
        EXPECT_EQ(check.key, c.refusal == KeyRefusal::None ? c.key : 0) << "key " << c.key;
    }
}

struct ChangeCase {
    const char* before;
    const char* after;
    int limit;
    int mode;
    KeyRefusal refusal;
};

TEST(CheckTextChange, PastesAndDropsFollowTheKeyRules) {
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
    for (const ChangeCase& c : cases) {
        EXPECT_EQ(Check_TextChange(c.before, c.after, c.limit, c.mode), c.refusal)
            << c.before << " -> " << c.after;
    }
}

// Pastes against the IA5 box's limit of 128 characters: whole texts are checked as pasted into
// an empty box.
TEST(CheckTextChange, IA5TextUpToItsLimit) {
    EXPECT_EQ(Check_TextChange("", std::string(128, 'x'), 128, kModeIA5), KeyRefusal::None);
    EXPECT_EQ(Check_TextChange("", std::string(200, 'x'), 128, kModeIA5), KeyRefusal::TooLong);
    EXPECT_EQ(Check_TextChange(std::string(100, 'x'), std::string(129, 'x'), 128, kModeIA5),
              KeyRefusal::TooLong);
    // The first character refused decides.
    EXPECT_EQ(Check_TextChange("", std::string(150, 'x') + "\r", 128, kModeIA5),
              KeyRefusal::TooLong);
    EXPECT_EQ(Check_TextChange("", "\r" + std::string(150, 'x'), 128, kModeIA5),
              KeyRefusal::NotIA5);
}

TEST(KeyRefusalMessage, GivesTheFilterTexts) {
    EXPECT_STREQ(KeyRefusalMessage(KeyRefusal::NotDigit), "数字を入力して下さい。");
    EXPECT_STREQ(KeyRefusalMessage(KeyRefusal::TooLong), "入力した文字が長すぎます。");
    EXPECT_STREQ(KeyRefusalMessage(KeyRefusal::NotIA5), "ＩＡ５キャラクタを入力して下さい。");
    EXPECT_STREQ(KeyRefusalMessage(KeyRefusal::None), "");
}

}  // namespace
}  // namespace r5
