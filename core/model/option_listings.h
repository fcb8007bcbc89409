// The option listings: analog ports ("AT$A0", "AT$B0", "AT$C0"), common analog ("AT$D0"), data
// port ("AT$N0"), bandwidth on demand ("AT$M0") and the signal modes of the status ("AT\S0").
// Each parse only marks groups (the caller clears them first) and returns true when an "ERROR"
// line ended it.
#pragma once

#include <vector>

#include "core/model/listing_text.h"
#include "core/model/option_rows.h"
#include "core/model/settings_model.h"

namespace r5 {

// The rows of each listing, bound to the model's groups. Port is 'A', 'B' or 'C'.
std::vector<OptionRow> AnalogPortRows(SettingsModel& model, char port);
std::vector<OptionRow> AnalogCommonRows(SettingsModel& model);
std::vector<OptionRow> DataPortRows(SettingsModel& model);
std::vector<OptionRow> BODRows(SettingsModel& model);
std::vector<OptionRow> SignalModeRows(SettingsModel& model);

bool Parse_AnalogPortOptions(const Lines& lines, SettingsModel& model, char port);
bool Parse_AnalogCommonOptions(const Lines& lines, SettingsModel& model);
bool Parse_DataPortOptions(const Lines& lines, SettingsModel& model);
bool Parse_BODOptions(const Lines& lines, SettingsModel& model);
bool Parse_SignalModes(const Lines& lines, SettingsModel& model);

}  // namespace r5
