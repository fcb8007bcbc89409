// The packet settings written back, for a program with them before and after the update: the
// common packet parameters and the ten PAD profiles, framed by the command modes.
#pragma once

#include "core/model/listing_reader.h"

namespace r5 {

struct UpdaterCore;

// The command mode `mode`; true when answered "OK".
bool Send_CmdMode(const AskFn& ask, int mode);

// Command mode 0, the common parameters, profiles 0 to 9 (each selected and opened, and stored
// by the adapter when its parameters are sent), command mode 1. False at the first command not
// answered "OK"; nothing after it goes out.
bool Write_PacketSettings(const AskFn& ask, UpdaterCore& u);

}  // namespace r5
