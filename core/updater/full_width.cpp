#include "core/updater/full_width.h"

namespace r5 {
namespace {

constexpr char kIdeographicSpace[] = "　";  // U+3000

void AppendUtf8(std::string& out, char32_t code) {
    // Full-width forms lie in U+FF01 to U+FF5E: three bytes each.
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
}

}  // namespace

std::string To_FullWidth(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u == ' ') {
            out += kIdeographicSpace;
        } else if (u >= 0x21 && u <= 0x7E) {
            AppendUtf8(out, 0xFF01 + (u - 0x21));
        } else {
            out += c;  // control characters and the bytes of other characters stay as they are
        }
    }
    return out;
}

}  // namespace r5
