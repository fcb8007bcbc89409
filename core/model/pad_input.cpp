#include "core/model/pad_input.h"

#include "core/model/setting_catalogue.h"

namespace r5 {
namespace {

namespace c = catalogue;

constexpr int kX28Mode = 3;  // X.28 PAD command mode: every parameter is edited

// What the check before registration asks of a box, in the order of the boxes, which is the order
// of the check: the first fault is reported.
struct PadBoxCheck {
    const SettingEntry* setting;
    int tab;                           // the tab that holds the box, from 1
    bool x28Only;                      // checked in X.28 PAD command mode only
    bool (*applies)(const PadInput&);  // whether the box is switched on; null: always
    // Whether a value out of range is refused here; values filled in from the model are not
    // checked again but for these.
    bool checksRange;
};

constexpr std::array<PadBoxCheck, kPadBoxes> kBoxes{{
    {&c::Pkt_EscChar, 1, true, [](const PadInput& in) { return in.escOther; }, true},
    {&c::Pkt_IdleTimer, 1, false, [](const PadInput& in) { return in.idleOn; }, false},
    {&c::Pkt_CRPadding, 2, true, nullptr, false},
    {&c::Pkt_LineLength, 2, true, [](const PadInput& in) { return in.charLimitOn; }, true},
    {&c::Pkt_LFPadding, 3, true, [](const PadInput& in) { return in.lfPaddingOn; }, false},
    {&c::Pkt_CharDelete, 3, true, nullptr, false},
    {&c::Pkt_LineDelete, 3, true, nullptr, false},
    {&c::Pkt_LineDisplay, 3, true, nullptr, false},
}};

const PadBoxCheck& CheckOf(PadBox box) {
    return kBoxes[static_cast<std::size_t>(box)];
}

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

}  // namespace

const SettingEntry& Pad_Setting(PadBox box) {
    return *CheckOf(box).setting;
}

const FieldRule& Pad_Rule(PadBox box) {
    return Pad_Setting(box).field;
}

bool Pad_TypingPasses(PadBox box, std::string_view text) {
    if (box == PadBox::EscChar || box == PadBox::CharLimit) return PrefixPasses(box, text);
    return Field_TypingPasses(Pad_Rule(box), text);
}

std::string Pad_OptionDefault(PadBox box, bool on, const std::string& text) {
    const FieldRule& rule = Pad_Rule(box);
    const std::string fallback(rule.fallback);
    if (on) return text.empty() && !fallback.empty() ? fallback : text;
    // Switched off, the escape character and the line length keep only a value in range; an
    // empty line length counts as 0, so switching it off fills it in.
    switch (box) {
        case PadBox::EscChar:
            if (text.empty()) return text;
            [[fallthrough]];
        case PadBox::CharLimit:
            return rule.Holds(Field_Value(text)) ? text : fallback;
        default:
            return text;
    }
}

std::optional<PadInputFault> Pad_CheckInput(const PadInput& input) {
    for (std::size_t b = 0; b < kPadBoxes; ++b) {
        const auto box = static_cast<PadBox>(b);
        const PadBoxCheck& check = kBoxes[b];
        if (check.x28Only && input.TA_Mode != kX28Mode) continue;
        if (check.applies && !check.applies(input)) continue;
        const FieldRule& rule = check.setting->field;
        switch (Field_Check(rule, input.Text(box))) {
            case FieldFault::Missing:
                return PadInputFault{box, rule.requiredMessage, check.tab, false};
            case FieldFault::OutOfRange:
                if (!check.checksRange) break;
                return PadInputFault{box, rule.CheckMessage(), check.tab, true};
            case FieldFault::None:
                break;
        }
    }
    return std::nullopt;
}

}  // namespace r5
