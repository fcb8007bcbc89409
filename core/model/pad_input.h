// The input rules of the PAD profile's eight numeric boxes, beyond what the catalogue says of each
// (its field: limit, range, messages, fallback): the prefix rules of two of them while typing,
// the text an option gives its box when it switches the box on or off, and the check before
// registration that names the first missing or out-of-range value and its tab.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/setting_description.h"

namespace r5 {

enum class PadBox {
    EscChar,       // P1, txtEscchar
    IdleTimer,     // P4, txtIdolTimer
    CRPadding,     // P9, txtCRpadding
    CharLimit,     // P10, txtCharLimit
    LFPadding,     // P14, txtLFpadding
    CharDelChar,   // P16, txtCharDelChar
    LineDelChar,   // P17, txtLineDelChar
    LineDispChar,  // P18, txtLineDispChar
};
inline constexpr std::size_t kPadBoxes = 8;

// The setting a box shows, and its field.
const SettingEntry& Pad_Setting(PadBox box);
const FieldRule& Pad_Rule(PadBox box);

// Whether a text typed so far may stay in the box; when not, the box shows its range message and
// is emptied.
bool Pad_TypingPasses(PadBox box, std::string_view text);

// The text of a box after the option that switches it was clicked (`on`: the option that
// enables the box). Only P1, P4, P10 and P14 switch a box; the others keep their text.
std::string Pad_OptionDefault(PadBox box, bool on, const std::string& text);

// What the check before registration reads from the screen.
struct PadInput {
    int TA_Mode = 0;
    bool escOther = false;                    // P1 "その他"
    bool idleOn = false;                      // P4 "あり"
    bool charLimitOn = false;                 // P10 "あり"
    bool lfPaddingOn = false;                 // P14 "あり"
    std::array<std::string, kPadBoxes> text;  // by PadBox

    const std::string& Text(PadBox box) const { return text[static_cast<std::size_t>(box)]; }
};

// The first missing or out-of-range value, with what the screen does about it.
struct PadInputFault {
    PadBox box;
    std::string_view message;  // shown with the title "エラーメッセージ"
    int tab;                   // shown, from 1
    bool empties;              // the box is emptied
};

std::optional<PadInputFault> Pad_CheckInput(const PadInput& input);

}  // namespace r5
