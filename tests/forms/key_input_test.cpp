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
    };
    for (const ChangeCase& c : cases) {
        EXPECT_EQ(Check_TextChange(c.before, c.after, c.limit, c.mode), c.refusal)
            << c.before << " -> " << c.after;
    }
}

TEST(KeyRefusalMessage, GivesTheFilterTexts) {
    EXPECT_STREQ(KeyRefusalMessage(KeyRefusal::NotDigit), "数字を入力して下さい。");
    EXPECT_STREQ(KeyRefusalMessage(KeyRefusal::TooLong), "入力した文字が長すぎます。");
    EXPECT_STREQ(KeyRefusalMessage(KeyRefusal::None), "");
}

}  // namespace
}  // namespace r5
