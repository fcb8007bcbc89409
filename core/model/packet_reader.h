// The reader of one set of packet parameters: the common ones (profile -1) or one PAD profile
// (0 to 9), from the parameter listing "AT@PAR". The caller clears the groups it fills first.
#pragma once

#include "core/model/listing_reader.h"
#include "core/model/listing_text.h"
#include "core/model/settings_model.h"

namespace r5 {

class Exchange;

// The parameter listing. True (failure) at a line beginning "ERROR", and for a listing that is
// only an error; a listing of anything else without the "PARAMETER " header reads nothing.
bool Parse_PacketParams(const Lines& lines, SettingsModel& model, int profile);

// Selects the set ("AT@PR0" or "AT@PR" and the profile digit, then "AT@PR") and reads it. True
// when a selection was refused, the listing did not come, or it held an error.
bool Read_PacketParams(Exchange& exchange, SettingsModel& model, int profile);
bool Read_PacketParamsWith(const AskFn& ask, SettingsModel& model, int profile);

}  // namespace r5
