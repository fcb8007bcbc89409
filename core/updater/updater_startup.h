// The updater's start-up without its windows: "R5.INI" loaded, the connection loop with its
// questions, and what the re-registration after the update will need read from the adapter
// before it (program version and model type, packet parameters, Ronda count).
#pragma once

#include <functional>
#include <string>

namespace r5 {

struct UpdaterCore;

// Flags and updater state of a new start-up, "R5.INI" loaded, and the port to try first.
void Prepare_UpdaterStartup(UpdaterCore& u);

// The connection loop: searches Com_Port for the adapter and its fastest line speed. A port
// that does not open, or an adapter that does not answer and the user's "はい", lead to the COM
// port dialog (`showCommDialog`, which sets Com_Port, or Continue_Flag 0 to give up). True once
// connected; false when the program ends, after its message.
bool Connect_Updater(UpdaterCore& u, const std::function<void()>& showCommDialog);

// Once connected: the port in use recorded in the table for the next save, the program version
// and the old model type, and the adapter's parameters. False after the failure message.
bool Read_BeforeUpdate(UpdaterCore& u);

// The packet parameters (common and ten profiles) when the old model type is 2, then the Ronda
// count. True on failure.
bool Read_TAParams(UpdaterCore& u);

// "ＣＯＭ２ポート使用中" for "COM2".
std::string Port_Label(const std::string& comPort);

}  // namespace r5
