// The saved settings written back to the adapter after the update, from the model that
// Prep_AllSettings rebuilt: one command per setting, in a fixed order, "AT$S" last.
#pragma once

#include "core/model/listing_reader.h"

namespace r5 {

struct UpdaterCore;

// In order: the Ronda settings (only while the adapter holds Ronda numbers), the common
// addresses, ports A, B and C, the settings common to the analog ports, the data port, the
// abbreviated numbers, the detailed settings of ports A, B, C and the data port, bandwidth on
// demand (model type 0 before and after), signal control, the packet settings (type 2 before and
// after), and "AT$S", which has the adapter store them. True when every command was answered
// "OK"; at the first that was not, nothing more is sent and "AT$S" is not.
bool Write_AllSettings(UpdaterCore& u);
bool Write_AllSettingsWith(const AskFn& ask, UpdaterCore& u);

}  // namespace r5
