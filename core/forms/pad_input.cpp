#include "core/forms/pad_input.h"

#include <climits>

namespace r5 {
namespace {

constexpr int kX28Mode = 3;  // X.28 PAD command mode: every parameter is edited

constexpr std::array<PadBoxRule, kPadBoxes> kBoxRules{{
    {"txtEscchar", 1, 3},
    {"txtIdolTimer", 1, 3},
    {"txtCRpadding", 2, 2},
    {"txtCharLimit", 2, 3},
    {"txtLFpadding", 3, 2},
    {"txtCharDelChar", 3, 3},
    {"txtLineDelChar", 3, 3},
    {"txtLineDispChar", 3, 3},
}};

constexpr int kEmpty = -1;

// The first three characters as digit values, kEmpty past the end of the text.
struct Prefix {
    int c1 = kEmpty, c2 = kEmpty, c3 = kEmpty;
    bool digits = true;  // false when one of them is not a digit
    int C3Value() const { return c3 == kEmpty ? 0 : c3; }
};

Prefix PrefixOf(std::string_view text) {
    Prefix p;
    int* const slots[] = {&p.c1, &p.c2, &p.c3};
    for (std::size_t i = 0; i < 3 && i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') p.digits = false;
        *slots[i] = text[i] - '0';
    }
    return p;
}

// The prefix rules of the escape character (32 to 126) and the line length (32 to 255): whether a
// text typed so far passes. They look at the first three characters only, so some prefixes that
// cannot become a value in range (such as "25" for the escape character) are left to the check
// before registration.
bool PrefixPasses(PadBox box, std::string_view text) {
    const Prefix p = PrefixOf(text);
    if (!p.digits) return false;
    const bool esc = box == PadBox::EscChar;
    const bool noSecond = p.c2 == kEmpty;
    switch (p.c1) {
        case kEmpty:
            return true;
        case 0:
            return false;
        case 1:
            if (!esc) return true;
            return noSecond || p.c2 == 0 || p.c2 == 1 || (p.c2 == 2 && p.C3Value() <= 6);
        case 2:
            if (esc) return text.size() < 3;
            return noSecond || p.c2 <= 4 || (p.c2 == 5 && p.C3Value() <= 5);
        case 3:
            return p.c2 != 0 && p.c2 != 1 && p.c3 == kEmpty;
        default:
            return p.c3 == kEmpty;
    }
}

bool Within(long value, long low, long high) {
    return low <= value && value <= high;
}

// One condition of the check before registration.
struct Condition {
    PadBox box;
    bool x28Only;
    bool (*applies)(const PadInput&);  // whether the box is switched on; null: always
    bool (*fails)(const std::string& text);
    bool empties;
    const char* message;
};

bool Missing(const std::string& text) {
    return text.empty();
}
bool EscOutOfRange(const std::string& text) {
    return !Within(Pad_Value(text), 32, 126);
}
bool LengthOutOfRange(const std::string& text) {
    return !Within(Pad_Value(text), 32, 255);
}

// In this order; the first that holds is reported.
constexpr Condition kConditions[] = {
    {PadBox::EscChar, true, [](const PadInput& in) { return in.escOther; }, Missing, false,
     "エスケープキャラクタの設定値を入力して下さい。"},
    {PadBox::EscChar, true, [](const PadInput& in) { return in.escOther; }, EscOutOfRange, true,
     "エスケープキャラクタの設定値は32から126までの範囲です。"},
    {PadBox::IdleTimer, false, [](const PadInput& in) { return in.idleOn; }, Missing, false,
     "アイドルタイマの設定値を入力して下さい。"},
    {PadBox::CRPadding, true, nullptr, Missing, false,
     "＜ＣＲ＞後のパディングの設定値を入力して下さい。"},
    {PadBox::CharLimit, true, [](const PadInput& in) { return in.charLimitOn; }, Missing, false,
     "１行の字数指定の設定値を入力して下さい。"},
    {PadBox::CharLimit, true, [](const PadInput& in) { return in.charLimitOn; }, LengthOutOfRange,
     true, "１行の字数指定の設定値は32から255までの範囲です。"},
    {PadBox::LFPadding, true, [](const PadInput& in) { return in.lfPaddingOn; }, Missing, false,
     "＜ＬＦ＞後のパディングの設定値を入力して下さい。"},
    {PadBox::CharDelChar, true, nullptr, Missing, false,
     "キャラクタ削除用キャラクタの設定値を入力して下さい。"},
    {PadBox::LineDelChar, true, nullptr, Missing, false,
     "行削除用キャラクタの設定値を入力して下さい。"},
    {PadBox::LineDispChar, true, nullptr, Missing, false,
     "行表示用キャラクタの設定値を入力して下さい。"},
};

}  // namespace

const PadBoxRule& Pad_BoxRule(PadBox box) {
    return kBoxRules[static_cast<std::size_t>(box)];
}

long Pad_Value(std::string_view text) {
    long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') break;
        // Far beyond every range: a longer text stays out of range instead of overflowing.
        if (value < LONG_MAX / 100) value = value * 10 + (c - '0');
    }
    return value;
}

std::string Pad_ValueText(std::string_view text) {
    return std::to_string(Pad_Value(text));
}

const char* Pad_RangeMessage(PadBox box, std::string_view text) {
    const long value = Pad_Value(text);
    switch (box) {
        case PadBox::IdleTimer:
            if (!text.empty() && !Within(value, 1, 255)) return "設定値は1から255までの範囲です。";
            break;
        case PadBox::LFPadding:
            if (!text.empty() && !Within(value, 1, 32)) return "設定値は1から32までの範囲です。";
            break;
        case PadBox::CRPadding:
            if (value > 32) return "設定値は0から32までの範囲です。";
            break;
        case PadBox::CharDelChar:
        case PadBox::LineDelChar:
        case PadBox::LineDispChar:
            if (value > 127) return "設定値は0から127までの範囲です。";
            break;
        case PadBox::EscChar:
            if (!PrefixPasses(box, text)) return "設定値は32から126までの範囲です。";
            break;
        case PadBox::CharLimit:
            if (!PrefixPasses(box, text)) return "設定値は32から255までの範囲です。";
            break;
    }
    return nullptr;
}

std::string Pad_OptionDefault(PadBox box, bool on, const std::string& text) {
    const long value = Pad_Value(text);
    switch (box) {
        case PadBox::EscChar:
            if (on) return text.empty() ? "32" : text;
            return !text.empty() && !Within(value, 32, 126) ? "32" : text;
        case PadBox::CharLimit:
            // An empty box counts as 0 here, so switching it off fills it in.
            if (on) return text.empty() ? "32" : text;
            return Within(value, 32, 255) ? text : "32";
        case PadBox::IdleTimer:
        case PadBox::LFPadding:
            return on && text.empty() ? "1" : text;
        default:
            return text;
    }
}

std::optional<PadInputFault> Pad_CheckInput(const PadInput& input) {
    for (const Condition& c : kConditions) {
        if (c.x28Only && input.TA_Mode != kX28Mode) continue;
        if (c.applies && !c.applies(input)) continue;
        if (c.fails(input.Text(c.box))) {
            return PadInputFault{c.box, c.message, Pad_BoxRule(c.box).tab, c.empties};
        }
    }
    return std::nullopt;
}

}  // namespace r5
