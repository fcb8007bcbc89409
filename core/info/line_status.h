// The line status screen's readings: the lamps of the ISDN layers and of the data port's signal
// lines from "AT\S0", the last disconnection's cause and location from "AT#C".
#pragma once

#include <array>
#include <string>

#include "core/model/listing_text.h"

namespace r5 {

enum class Lamp { Grey, Green, Red };  // not reported or off; up or on; down

// The lamps in the order of their lines: layer 1, layer 2, then the ER, DR, RS, CS, CD signals.
enum LampIndex { Layer1, Layer2, SignalER, SignalDR, SignalRS, SignalCS, SignalCD, kLamps };

struct LineStatus {
    std::array<Lamp, kLamps> lamps{};
    std::string cause;   // the cause text, with its leading blank; empty when unknown
    std::string source;  // the location, with its leading blank; empty when unknown
};

// "AT\S0": sets the lamps of the lines it holds. True (failure) at an "ERROR" line; the lamps of
// the lines before it stay set.
bool Read_LineLamps(const Lines& lines, LineStatus& status);

// "AT#C": the cause and the location of the last disconnection. True at an "ERROR" line.
bool Read_Disconnect(const Lines& lines, LineStatus& status);

}  // namespace r5
