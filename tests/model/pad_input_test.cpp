// The input rules of the PAD profile's numeric boxes: the range rules while typing, the defaults
// an option gives its box, and the check before registration.
#include "core/model/pad_input.h"

#include <gtest/gtest.h>

#include <string>

#include "core/model/field_rule.h"
#include "core/model/setting_catalogue.h"

namespace r5 {
namespace {

namespace c = catalogue;

// These two messages are shared by the escape and line length cases; the other boxes' messages are
// written inline.
constexpr const char* kRange32To126 = "設定値は32から126までの範囲です。";
constexpr const char* kRange32To255 = "設定値は32から255までの範囲です。";

// The message the range rule gives after each key of `typed`, typed one by one into an empty
// box that is emptied after each message; "" where the text passes.
std::vector<std::string> TypeInto(PadBox box, const std::string& typed) {
    // After a failing key the text is emptied, so the next key starts a new value. For "05" in the
    // line length box, "0" fails and then "5" goes into an empty box.
    std::vector<std::string> messages;
    std::string text;
    for (const char key : typed) {
        text += key;
        const bool passes = Pad_TypingPasses(box, text);
        messages.emplace_back(passes ? "" : Pad_Rule(box).rangeMessage);
        if (!passes) text.clear();
    }
    return messages;
}

// Each case names the 1-based key after which the message appears. For the escape box, "127"
// passes "1" and "12" and fails on the third key.
TEST(PadRangeRule, WhileTyping) {
    const struct {
        PadBox box;
        const char* typed;
        std::size_t failsAt;  // 1-based key that brings the message; 0: none
        const char* message;
    } cases[] = {
        {PadBox::EscChar, "127", 3, kRange32To126},
        {PadBox::EscChar, "126", 0, nullptr},
        {PadBox::EscChar, "25", 0, nullptr},  // left to the check before registration
        {PadBox::EscChar, "255", 3, kRange32To126},
        {PadBox::EscChar, "31", 2, kRange32To126},
        {PadBox::EscChar, "32", 0, nullptr},
        {PadBox::EscChar, "0", 1, kRange32To126},
        {PadBox::EscChar, "13", 2, kRange32To126},
        {PadBox::EscChar, "99", 0, nullptr},
        {PadBox::EscChar, "999", 3, kRange32To126},
        {PadBox::CharLimit, "26", 2, kRange32To255},
        {PadBox::CharLimit, "255", 0, nullptr},
        {PadBox::CharLimit, "256", 3, kRange32To255},
        {PadBox::CharLimit, "31", 2, kRange32To255},
        {PadBox::CharLimit, "32", 0, nullptr},
        {PadBox::CharLimit, "199", 0, nullptr},
        {PadBox::CharLimit, "05", 1, kRange32To255},  // the 5 then goes into an empty box
        {PadBox::IdleTimer, "0", 1, "設定値は1から255までの範囲です。"},
        {PadBox::IdleTimer, "255", 0, nullptr},
        {PadBox::IdleTimer, "256", 3, "設定値は1から255までの範囲です。"},
        {PadBox::LFPadding, "0", 1, "設定値は1から32までの範囲です。"},
        {PadBox::LFPadding, "33", 2, "設定値は1から32までの範囲です。"},
        {PadBox::LFPadding, "32", 0, nullptr},
        {PadBox::CRPadding, "0", 0, nullptr},
        {PadBox::CRPadding, "32", 0, nullptr},
        {PadBox::CRPadding, "33", 2, "設定値は0から32までの範囲です。"},
        {PadBox::CharDelChar, "0", 0, nullptr},
        {PadBox::CharDelChar, "127", 0, nullptr},
        {PadBox::LineDelChar, "128", 3, "設定値は0から127までの範囲です。"},
        {PadBox::LineDispChar, "200", 3, "設定値は0から127までの範囲です。"},
    };
    // Each key is checked, so a message that arrives early or twice also fails the case.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Pad_Setting(c.box).key) + " " + c.typed);
        const std::vector<std::string> messages = TypeInto(c.box, c.typed);
        for (std::size_t k = 0; k < messages.size(); ++k) {
            // When failsAt is 0, k + 1 never equals it, so every key must give "".
            EXPECT_EQ(messages[k], k + 1 == c.failsAt ? c.message : "") << "key " << k + 1;
        }
    }
}

// Typed digit by digit, a value in range never brings the message; a value of three digits out
// of range always does by its last digit.
TEST(PadRangeRule, PrefixRulesKeepEveryValueInRange) {
    // Every value from 1 to 999 is typed into the escape and line length boxes.
    const struct {
        PadBox box;
        long low, high;
    } boxes[] = {{PadBox::EscChar, 32, 126}, {PadBox::CharLimit, 32, 255}};
    for (const auto& b : boxes) {
        for (long value = 1; value <= 999; ++value) {
            const std::string text = std::to_string(value);
            const std::vector<std::string> messages = TypeInto(b.box, text);
            bool refused = false;
            for (const std::string& m : messages) refused = refused || !m.empty();
            const bool inRange = b.low <= value && value <= b.high;
            // One- and two-digit values out of range are not checked, since some of them pass as
            // prefixes, like "25" in the escape box. Three-digit values are always checked, and so
            // is every in-range value.
            if (inRange || value >= 100) {
                EXPECT_EQ(refused, !inRange) << Pad_Setting(b.box).key << " " << value;
            }
        }
    }
}

// Declared here so the tests above its definition can build the valid profile.
PadInput Valid();

// Each box's setting and limit, and the tab shown when the box alone is left empty.
TEST(PadBoxes, TabsAndLimits) {
    // Each case gives the catalogue entry, the character limit and the tab for one box.
    const struct {
        PadBox box;
        const SettingEntry* setting;
        int tab, limit;
    } cases[] = {
        {PadBox::EscChar, &c::Pkt_EscChar, 1, 3},
        {PadBox::IdleTimer, &c::Pkt_IdleTimer, 1, 3},
        {PadBox::CRPadding, &c::Pkt_CRPadding, 2, 2},
        {PadBox::CharLimit, &c::Pkt_LineLength, 2, 3},
        {PadBox::LFPadding, &c::Pkt_LFPadding, 3, 2},
        {PadBox::CharDelChar, &c::Pkt_CharDelete, 3, 3},
        {PadBox::LineDelChar, &c::Pkt_LineDelete, 3, 3},
        {PadBox::LineDispChar, &c::Pkt_LineDisplay, 3, 3},
    };
    for (const auto& b : cases) {
        SCOPED_TRACE(std::string(b.setting->key));
        // This compares addresses, so Pad_Setting must return the catalogue entry itself.
        EXPECT_EQ(&Pad_Setting(b.box), b.setting);
        EXPECT_EQ(Pad_Rule(b.box).limit, b.limit);
        PadInput in = Valid();
        // The PadBox value is the index of that box's text, so only this one box is emptied in an
        // otherwise valid profile.
        in.text[static_cast<std::size_t>(b.box)].clear();
        const std::optional<PadInputFault> fault = Pad_CheckInput(in);
        ASSERT_TRUE(fault.has_value());
        EXPECT_EQ(fault->box, b.box);
        EXPECT_EQ(fault->tab, b.tab);
    }
}

// Leading zeros are dropped and an empty or all-zero text becomes "0", so "065" is sent as "65".
TEST(PadValue, DecimalWithoutLeadingZeros) {
    const struct {
        const char* text;
        const char* sent;
    } cases[] = {{"05", "5"}, {"065", "65"}, {"000", "0"}, {"", "0"}, {"127", "127"}, {"32", "32"}};
    for (const auto& c : cases) EXPECT_EQ(Field_ValueText(c.text), c.sent) << c.text;
}

// Each case passes the box, whether its option is on, and the text before; the result is the text
// the box should then hold.
TEST(PadOptionDefault, TextGivenWhenAnOptionSwitchesTheBox) {
    const struct {
        PadBox box;
        bool on;
        const char* before;
        const char* after;
    } cases[] = {
        // P1: "その他" fills an empty box; "不可能" and "ＤＬＥ" mend a value out of range.
        {PadBox::EscChar, true, "", "32"},
        {PadBox::EscChar, true, "25", "25"},
        {PadBox::EscChar, false, "", ""},
        {PadBox::EscChar, false, "25", "32"},
        {PadBox::EscChar, false, "127", "32"},
        {PadBox::EscChar, false, "35", "35"},
        // P10: an empty box counts as 0, so "なし" fills it too.
        {PadBox::CharLimit, true, "", "32"},
        {PadBox::CharLimit, true, "80", "80"},
        {PadBox::CharLimit, false, "", "32"},
        {PadBox::CharLimit, false, "300", "32"},
        {PadBox::CharLimit, false, "255", "255"},
        // P4 and P14: "あり" fills an empty box with 1; "なし" keeps the text.
        {PadBox::IdleTimer, true, "", "1"},
        {PadBox::IdleTimer, true, "20", "20"},
        {PadBox::IdleTimer, false, "20", "20"},
        {PadBox::LFPadding, true, "", "1"},
        {PadBox::LFPadding, false, "", ""},
        // Boxes no option switches.
        {PadBox::CRPadding, true, "", ""},
        {PadBox::CharDelChar, false, "999", "999"},
    };
    // The failure message names the box's key, the option state and the text before.
    for (const auto& c : cases) {
        EXPECT_EQ(Pad_OptionDefault(c.box, c.on, c.before), c.after)
            << Pad_Setting(c.box).key << " " << c.on << " " << c.before;
    }
}

// A profile that passes in X.28 mode: every box switched on and filled in range.
PadInput Valid() {
    // The texts are in PadBox index order: escape 35, idle timer 20, CR padding 0, line length 80,
    // LF padding 5, then the three delete and display characters 8, 24 and 18.
    PadInput in;
    in.TA_Mode = 3;
    in.escOther = in.idleOn = in.charLimitOn = in.lfPaddingOn = true;
    in.text = {"35", "20", "0", "80", "5", "8", "24", "18"};
    return in;
}

// Overwrites one box's text, using the PadBox value as the index.
void Set(PadInput& in, PadBox box, const char* text) {
    in.text[static_cast<std::size_t>(box)] = text;
}

// Only the first fault is reported, with its message, box and tab. empties is true for range
// faults and false for missing values.
TEST(PadCheckInput, FirstFaultWithItsTab) {
    struct Case {
        const char* name;
        void (*change)(PadInput&);
        const char* message;  // nullptr: passes
        PadBox box;
        int tab;
        bool empties;
    };
    // Each change starts from Valid(), so each case alters only what it names.
    const Case cases[] = {
        {"valid", [](PadInput&) {}, nullptr, PadBox::EscChar, 0, false},
        {"escape missing", [](PadInput& in) { Set(in, PadBox::EscChar, ""); },
         "エスケープキャラクタの設定値を入力して下さい。", PadBox::EscChar, 1, false},
        {"escape 25", [](PadInput& in) { Set(in, PadBox::EscChar, "25"); },
         "エスケープキャラクタの設定値は32から126までの範囲です。", PadBox::EscChar, 1, true},
        {"escape 127", [](PadInput& in) { Set(in, PadBox::EscChar, "127"); },
         "エスケープキャラクタの設定値は32から126までの範囲です。", PadBox::EscChar, 1, true},
        {"escape not その他",
         [](PadInput& in) {
             in.escOther = false;
             Set(in, PadBox::EscChar, "");
         },
         nullptr, PadBox::EscChar, 0, false},
        {"idle missing", [](PadInput& in) { Set(in, PadBox::IdleTimer, ""); },
         "アイドルタイマの設定値を入力して下さい。", PadBox::IdleTimer, 1, false},
        {"CR padding missing", [](PadInput& in) { Set(in, PadBox::CRPadding, ""); },
         "＜ＣＲ＞後のパディングの設定値を入力して下さい。", PadBox::CRPadding, 2, false},
        {"line length missing", [](PadInput& in) { Set(in, PadBox::CharLimit, ""); },
         "１行の字数指定の設定値を入力して下さい。", PadBox::CharLimit, 2, false},
        {"line length 31", [](PadInput& in) { Set(in, PadBox::CharLimit, "31"); },
         "１行の字数指定の設定値は32から255までの範囲です。", PadBox::CharLimit, 2, true},
        {"line length off",
         [](PadInput& in) {
             in.charLimitOn = false;
             Set(in, PadBox::CharLimit, "");
         },
         nullptr, PadBox::CharLimit, 0, false},
        {"LF padding missing", [](PadInput& in) { Set(in, PadBox::LFPadding, ""); },
         "＜ＬＦ＞後のパディングの設定値を入力して下さい。", PadBox::LFPadding, 3, false},
        {"character delete missing", [](PadInput& in) { Set(in, PadBox::CharDelChar, ""); },
         "キャラクタ削除用キャラクタの設定値を入力して下さい。", PadBox::CharDelChar, 3, false},
        {"line delete missing", [](PadInput& in) { Set(in, PadBox::LineDelChar, ""); },
         "行削除用キャラクタの設定値を入力して下さい。", PadBox::LineDelChar, 3, false},
        {"line display missing", [](PadInput& in) { Set(in, PadBox::LineDispChar, ""); },
         "行表示用キャラクタの設定値を入力して下さい。", PadBox::LineDispChar, 3, false},
        // The order decides between several faults.
        {"tab 3 and tab 1",
         [](PadInput& in) {
             Set(in, PadBox::LineDispChar, "");
             Set(in, PadBox::IdleTimer, "");
         },
         "アイドルタイマの設定値を入力して下さい。", PadBox::IdleTimer, 1, false},
        {"range before a later missing value",
         [](PadInput& in) {
             Set(in, PadBox::EscChar, "5");
             Set(in, PadBox::CRPadding, "");
         },
         "エスケープキャラクタの設定値は32から126までの範囲です。", PadBox::EscChar, 1, true},
        // Values filled in from the model are not range-checked again.
        {"model values out of range",
         [](PadInput& in) {
             Set(in, PadBox::CRPadding, "99");
             Set(in, PadBox::LFPadding, "0");
         },
         nullptr, PadBox::EscChar, 0, false},
        // Outside X.28 mode only the idle timer is checked.
        {"AT mode, idle missing",
         [](PadInput& in) {
             in.TA_Mode = 1;
             in.text = {"", "", "", "", "", "", "", ""};
         },
         "アイドルタイマの設定値を入力して下さい。", PadBox::IdleTimer, 1, false},
        {"V.25bis mode, only X.28 boxes empty",
         [](PadInput& in) {
             in.TA_Mode = 2;
             in.text = {"", "7", "", "", "", "", "", ""};
         },
         nullptr, PadBox::EscChar, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PadInput in = Valid();
        c.change(in);
        const std::optional<PadInputFault> fault = Pad_CheckInput(in);
        // Where no fault is expected, the box, tab and empties fields of the case are not checked.
        if (!c.message) {
            EXPECT_FALSE(fault.has_value());
            continue;
        }
        // ASSERT ends this case before dereferencing a fault that is not there.
        ASSERT_TRUE(fault.has_value());
        EXPECT_EQ(fault->message, c.message);
        EXPECT_EQ(fault->box, c.box);
        EXPECT_EQ(fault->tab, c.tab);
        EXPECT_EQ(fault->empties, c.empties);
    }
}

}  // namespace
}  // namespace r5
