// The ISDN cause texts that the information screens show, keyed by "#" and the three-digit cause
// number.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace r5 {

inline constexpr int kCauseCount = 52;
using CauseTable = std::array<std::string, kCauseCount>;

// Each entry: a blank, "#", the cause number in three digits, a blank and the text.
void Init_CauseTable(CauseTable& Cause_Table);

// Index of the entry whose key (characters 2 to 5, such as "#016") equals `key`; -1 when none.
int Find_Cause(const CauseTable& Cause_Table, std::string_view key);

}  // namespace r5
