// A port's Ronda settings after the update: the adapter may now hold another number of Ronda
// numbers (2 or 3) than when the settings were saved, or had none then.
#pragma once

#include <string>

#include "core/model/adapter_port.h"

namespace r5 {

// The Ronda number the port calls out with: "1" and "2" as stored, "3" only when the adapter
// holds three numbers now; anything else gives the port's own number.
std::string Ronda_OutgoingFor(AdapterPort port, const std::string& stored, int countNew);

// The Ronda numbers the port rings for: the stored list, without the number 3 when the adapter
// holds only two now. When it held none before, the stored list means nothing: each port rings
// for its own number, the data port for all of them.
std::string Ronda_IncomingFor(AdapterPort port, const std::string& stored, int countOld,
                              int countNew);

}  // namespace r5
