// The full read of the adapter's settings into the model: sixteen listing queries in a fixed
// order (fifteen for a version 2 program, which has no bandwidth-on-demand listing).
#pragma once

#include <functional>
#include <string>

#include "core/model/listing_text.h"
#include "core/model/settings_model.h"

namespace r5 {

class Exchange;

// Sends one command with a time-out in seconds and returns its answer lines; a failed exchange
// is one empty line.
using AskFn = std::function<Lines(const std::string& cmd, int timeoutSec)>;

// Asks through the exchange's Send_Cmd with Resp_Buf and highest line index 20.
AskFn AskThrough(Exchange& exchange);

// True (failure) when a query got no answer or a listing held an "ERROR" line; the model keeps
// what was parsed before.
bool Read_TASettings(Exchange& exchange, SettingsModel& model, const std::string& FW_Major);
bool Read_TASettingsWith(const AskFn& ask, SettingsModel& model, const std::string& FW_Major);

}  // namespace r5
