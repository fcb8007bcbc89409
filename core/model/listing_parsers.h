// The separator, number and address listings. Each parse takes the answer lines of its listing
// (header included, as the exchange left them) and returns true when an "ERROR" line ended it;
// whatever was parsed before stays in the model.
#pragma once

#include "core/model/listing_text.h"
#include "core/model/settings_model.h"

namespace r5 {

// "AT/S0": Subaddr_Separator; "/" when the listing gives none.
bool Parse_Separator(const Lines& lines, SettingsModel& model);
// "AT*H": the incoming-check numbers of the ports and the eight common addresses.
bool Parse_CommonAddr(const Lines& lines, SettingsModel& model);
// "AT*P?": Ronda service, NumDistinct_Mode, Ronda_Count, per-port Ronda, Ronda numbers.
bool Parse_NumDistinct(const Lines& lines, SettingsModel& model);
// "AT#HA", "AT#HB", "AT#HC", "AT#H": own address and sub-address of port 'A', 'B', 'C', 'D'.
bool Parse_OwnAddress(const Lines& lines, SettingsModel& model, char port);
// "AT$H": forwarding sources and destinations, announcement, forwarding state.
bool Parse_Transfer(const Lines& lines, SettingsModel& model);
// "AT&H": the ten abbreviated-dial entries.
bool Parse_ShortDial(const Lines& lines, SettingsModel& model);

}  // namespace r5
