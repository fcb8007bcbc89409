// The adapter's packet setting commands: "ATP" and a parameter number, "=" and a value. PAD
// parameters 1 to 18 change the profile chosen by the last "AT@PR" and a digit, 30 to 62 the
// common parameters; "AT@PRS" closes a profile's registration.
#pragma once

#include <string>

#include "tools/r5sim/adapter_settings.h"

namespace r5::sim {

// Applies a packet setting command; false when `cmd` is none.
bool ApplyPacketSetting(AdapterSettings& settings, const std::string& cmd);

}  // namespace r5::sim
