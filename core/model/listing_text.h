// Column cuts on the adapter's listing lines. Positions count characters from 1; a cut that runs
// past the end of a line is shorter, or empty when the line is shorter than its start.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace r5 {

// The answer lines of one listing, as the exchange leaves them.
using Lines = std::vector<std::string>;

// Column p, n characters.
std::string Mid(std::string_view line, int p, int n);
// Column p to the end.
std::string MidToEnd(std::string_view line, int p);
// The first n characters.
std::string Left(std::string_view line, int n);
// True when the line begins with the label (a cut of the label's length equal to it).
bool HasLabel(std::string_view line, std::string_view label);
// Character position of the first `what` at or after column `from`; 0 when there is none. An
// empty `what` is never found.
int InStr(std::string_view line, std::string_view what, int from);
// Without leading and trailing blanks.
std::string TrimBlanks(std::string_view text);
// A decimal number: blanks are skipped, a sign may lead, reading stops at the first other
// character; no digits give 0.
long ReadNumber(std::string_view text);

}  // namespace r5
