/*
 * Reads the four bandwidth-on-demand parameters from an "AT$M0" listing. It matches each line
 * against the labels and takes two characters at column 28. Parameters without a matching line
 * stay empty.
 */
#include "core/model/bod_readback.h"

#include <string_view>

namespace r5 {
namespace {

constexpr std::string_view kHeading = "MULTI LINK";
// By parameter; "(4)LINK AD" and "(6)LINK AD" differ only in their number.
constexpr std::array<std::string_view, kBODParams> kLabels = {"(4)LINK AD", "(5)LINK DE",
                                                              "(6)LINK AD", "(7)LINK DE"};

}  // namespace

BODParams Read_BODParams(const Lines& lines) {
    BODParams params;
    if (lines.empty() || !HasLabel(lines.front(), kHeading)) return params;
    for (const std::string& line : lines) {
        if (line == "ERROR") break;
        // Each label is tried on every line. A repeated label keeps the last value read before any
        // "ERROR".
        for (int p = 0; p < kBODParams; ++p) {
            if (!HasLabel(line, kLabels[p])) continue;
            std::string value = Mid(line, 28, 2);
            if (value.starts_with('0')) value = "0";
            params[p] = std::move(value);
        }
    }
    return params;
}

}  // namespace r5
