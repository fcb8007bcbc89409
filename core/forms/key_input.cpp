#include "core/forms/key_input.h"

#include <algorithm>
#include <cstddef>

namespace r5 {
namespace {

// Code points of a UTF-8 text (the texts come from the window toolkit, so they are valid).
std::u32string Decode(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = s[i];
        const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

// Whether the mode lets the character in, whatever the length.
KeyRefusal CharRefusal(char32_t ch, int mode) {
    if (mode == kModeIA5) return ch < 32 || ch > 126 ? KeyRefusal::NotIA5 : KeyRefusal::None;
    if (mode != 1 && (ch < '0' || ch > '9')) return KeyRefusal::NotDigit;
    return KeyRefusal::None;
}

KeyRefusal LengthRefusal(std::size_t textLength, int limit) {
    return textLength >= static_cast<std::size_t>(limit) ? KeyRefusal::TooLong : KeyRefusal::None;
}

}  // namespace

KeyRefusal Check_KeyInput(const std::string& oldText, const std::string& newText, int limit,
                          int mode) {
    const std::u32string before = Decode(oldText);
    const std::u32string after = Decode(newText);
    // The inserted characters lie between the common head and the common tail.
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t head = 0;
    while (head < shorter && before[head] == after[head]) ++head;
    std::size_t tail = 0;
    while (tail < shorter - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
        ++tail;
    }
    const std::size_t inserted = after.size() - head - tail;
    std::size_t length = after.size() - inserted;  // the text once the replaced part is gone
    for (std::size_t i = head; i < head + inserted; ++i) {
        KeyRefusal refusal = CharRefusal(after[i], mode);
        if (refusal == KeyRefusal::None) refusal = LengthRefusal(length, limit);
        if (refusal != KeyRefusal::None) return refusal;
        ++length;
    }
    return KeyRefusal::None;
}

const char* KeyRefusalMessage(KeyRefusal refusal) {
    switch (refusal) {
        case KeyRefusal::NotDigit:
            return "数字を入力して下さい。";
        case KeyRefusal::NotIA5:
            return "ＩＡ５キャラクタを入力して下さい。";
        case KeyRefusal::TooLong:
            return "入力した文字が長すぎます。";
        case KeyRefusal::None:
            break;
    }
    return "";
}

}  // namespace r5
