#include "core/forms/tel_name.h"

#include <gtest/gtest.h>

namespace r5 {
namespace {

TEST(CheckTelName, RefusesWhatTheListFileCannotKeep) {
    const struct {
        const char* name;
        NameRefusal refusal;
    } cases[] = {
        {"", NameRefusal::None},
        {"山田 太郎", NameRefusal::None},
        {"ﾔﾏﾀﾞ", NameRefusal::None},    // half-width kana
        {"①髙", NameRefusal::None},     // the vendor's own characters of the code page
        {"C:\\~?", NameRefusal::None},  // 0x5C and 0x7E stay themselves
        {"A,B", NameRefusal::Comma},
        {",", NameRefusal::Comma},
        {"山田,", NameRefusal::Comma},
        {"한국", NameRefusal::NotSavable},
        {"café", NameRefusal::NotSavable},
        {"😀", NameRefusal::NotSavable},
        {"田中\xEF\xBF\xBD", NameRefusal::NotSavable},  // a damaged character from the file
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Check_TelName(c.name), c.refusal) << c.name;
        EXPECT_EQ(NameRefusalMessage(c.refusal) == nullptr, c.refusal == NameRefusal::None)
            << c.name;
    }
}

}  // namespace
}  // namespace r5
