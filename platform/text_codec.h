// CP932 <-> UTF-8. Everything inside the programs is UTF-8; bytes become CP932 only where they
// cross the serial line or a file. iconv's "CP932" keeps 0x5C as a backslash, unlike "SHIFT_JIS".
#pragma once

#include <string>
#include <string_view>

namespace r5 {

// Undecodable bytes come out as U+FFFD so a damaged file or line never aborts the caller.
std::string Cp932ToUtf8(std::string_view cp932);

// Characters that CP932 cannot hold are written as '?'.
std::string Utf8ToCp932(std::string_view utf8);

}  // namespace r5
