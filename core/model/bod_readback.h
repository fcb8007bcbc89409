// The bandwidth-on-demand parameters as the adapter reports them in its "AT$M0" listing, read
// back after a registration.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/model/listing_text.h"

namespace r5 {

// The four parameters, in the order of their commands "AT$M4=" to "AT$M7=".
enum BODParam { LinkAddTime, LinkDelTime, LinkAddThreshold, LinkDelThreshold, kBODParams };

// What a read-back gave for each parameter; nothing for one it did not give.
using BODParams = std::array<std::optional<std::string>, kBODParams>;

// The parameters in the answer lines of "AT$M0": nothing when the first line is not the
// listing's heading, and only those before an "ERROR" line. A value is the 2 characters from
// column 28, or "0" when they begin with "0".
BODParams Read_BODParams(const Lines& lines);

}  // namespace r5
