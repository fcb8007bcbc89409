// The setting commands that carry numbers or choose among forwarding states: forwarding on or
// off, the forwarding announcement, each forwarding entry's source and destination, and the ten
// abbreviated-dial entries.
#pragma once

#include <string>

#include "tools/r5sim/adapter_settings.h"

namespace r5::sim {

// Applies "AT$X0=", "AT$Z5=", "AT$Z0=" to "AT$Z2=", "AT$Y0=" to "AT$Y2=" and "AT&Z0=" to
// "AT&Z9="; false for any other command and for a choice out of range.
bool ApplyNumberSetting(AdapterSettings& settings, const std::string& cmd);

}  // namespace r5::sim
