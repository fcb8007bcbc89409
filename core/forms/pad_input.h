// The input rules of the PAD profile's eight numeric boxes: the key filter's limit, the range rule
// that runs after every change, the text an option gives its box when it switches the box on or
// off, and the check before registration that names the first missing or out-of-range value.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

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

struct PadBoxRule {
    const char* name;  // the text box
    int tab;           // the tab that holds it, from 1
    int limit;         // the key filter's length limit (digits only)
};

const PadBoxRule& Pad_BoxRule(PadBox box);

// The value of a box: its leading digits read as a decimal number, 0 for an empty box.
long Pad_Value(std::string_view text);
// The value as the command sends it: decimal, without leading zeros ("05" sends 5).
std::string Pad_ValueText(std::string_view text);

// The range rule of a box after a change: the message when `text` breaks it, else nullptr. The
// box is then emptied.
const char* Pad_RangeMessage(PadBox box, std::string_view text);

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
    const char* message;  // shown with the title "エラーメッセージ"
    int tab;              // shown, from 1
    bool empties;         // the box is emptied
};

std::optional<PadInputFault> Pad_CheckInput(const PadInput& input);

}  // namespace r5
