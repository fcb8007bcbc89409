// The adapter's listings and setting commands, answered from its settings.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/r5sim/adapter_settings.h"

namespace r5::sim {

// The answer lines (without line ends and without the final result line) of a listing or packet
// command such as "AT$A0" or "AT@PAR"; nullopt when `cmd` is no listing.
std::optional<std::vector<std::string>> ListingAnswer(AdapterSettings& settings,
                                                      const std::string& cmd);

// Applies a setting command such as "AT$A1=0"; false when the command is not known.
bool ApplySetting(AdapterSettings& settings, const std::string& cmd);

// "ATZ1": back to the factory values.
void ResetToFactory(AdapterSettings& settings);

}  // namespace r5::sim
