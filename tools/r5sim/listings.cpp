#include "tools/r5sim/listings.h"

namespace r5::sim {

std::optional<std::vector<std::string>> ListingAnswer(AdapterSettings&, const std::string&) {
    return std::nullopt;
}

bool ApplySetting(AdapterSettings&, const std::string&) { return false; }

void ResetToFactory(AdapterSettings&) {}

}  // namespace r5::sim
