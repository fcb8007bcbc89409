// The key filter of the text boxes: digits only (kModeDigits), any character (kModeAny) or
// printable IA5 characters (kModeIA5), and a length limit. A character is refused when the text
// already holds `limit` characters, so a box never holds more than `limit`.
#pragma once

#include <string>

namespace r5 {

enum class KeyRefusal { None, NotDigit, NotIA5, TooLong };

inline constexpr int kModeDigits = 0;
inline constexpr int kModeAny = 1;
// Printable IA5 characters only (32 to 126): texts sent inside a command, where a control
// character would end or break it.
inline constexpr int kModeIA5 = 2;

// Decides on a change of a box's text (a typed key, a paste, drag and drop, the input method) as
// if the inserted characters had been typed one by one, so a paste meets the same messages and
// limits as the keys. A change that only deletes passes, as backspace does, also at the limit;
// an inserted backspace or carriage return is a character of the text, not the key, and is
// checked as one. Texts are UTF-8; lengths count characters. A whole text is checked as a change
// from "".
KeyRefusal Check_KeyInput(const std::string& oldText, const std::string& newText, int limit,
                          int mode);

// The message of a refusal ("" for None); shown with style 48 and kInputErrorTitle.
const char* KeyRefusalMessage(KeyRefusal refusal);

}  // namespace r5
