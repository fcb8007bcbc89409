// The setting commands of the numbers: the common addresses, each port's own number with its
// sub-address and its incoming-check list, and the Ronda service with its numbers and the ports
// that ring and call on each.
#pragma once

#include <string>

#include "tools/r5sim/adapter_settings.h"

namespace r5::sim {

// Applies "AT*Z0=" to "AT*Z7=", "AT*ZA=" to "AT*ZD=", "AT#ZA", "AT#ZB", "AT#ZC" and "AT#Z" (the
// data port), "AT*PX1=", "AT*PN1=" to "AT*PN3=", "AT*PRA=" to "AT*PRN=" and "AT*PCA=" to
// "AT*PCN="; false for any other command, for a Ronda number the line does not have and for a
// value out of range.
bool ApplyAddressSetting(AdapterSettings& settings, const std::string& cmd);

}  // namespace r5::sim
