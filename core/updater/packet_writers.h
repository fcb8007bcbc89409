// The packet settings written back, for a program with them before and after the update: the
// common packet parameters and the ten PAD profiles, framed by the command modes.
#pragma once

#include "core/model/listing_reader.h"

namespace r5 {

struct UpdaterCore;

// "AT@CMD" and the mode; true when answered "OK".
bool Send_CmdMode(const AskFn& ask, int mode);

// "AT@CMD0", the common parameters, profiles 0 to 9 (each selected with "AT@PR" and its digit,
// then "AT@PR", and closed with "AT@PRS"), "AT@CMD1". False at the first command not answered
// "OK"; nothing after it goes out.
bool Write_PacketSettings(const AskFn& ask, UpdaterCore& u);

}  // namespace r5
