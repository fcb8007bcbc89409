// The adapter's identification once the line is up: its result-code mode and its program
// version, which decides the command mode the programs work in.
#pragma once

#include <string>

namespace r5 {

struct R5Core;

// Reads the final line that the model check left unread. "OK": result codes are on ("Y").
// Nothing within a second: the adapter is quiet; result codes are switched on with "ATQ0" ("N").
// True on failure, after the failure message.
bool Check_ResultCode(R5Core& core);

// True when `text` holds a character other than 0 to 9 (false for an empty text).
bool CheckVerNum(const std::string& text);

// "ATI3": FW_Major and FW_Minor from the first answer line, split at its first "."; TA_Mode -1
// for a major version other than 2, 0 for 2.00 to 2.20. True on failure (no message).
bool Get_FWVersion(R5Core& core);

}  // namespace r5
