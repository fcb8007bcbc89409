// The settings tool's start-up, without its windows: the files loaded, the connection loop with
// its questions, and the pass that identifies the adapter and reads every setting.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace r5 {

struct R5Core;
class SettingTable;

// The port to try first: the saved "COMﾎﾟｰﾄ" when it names COM1 to COM5, else COM1.
std::string Saved_ComPort(const SettingTable& table);

// Flags of a new start-up, the help file beside the program, "R5.INI" and "R5.TEL" loaded, and
// the port to try first.
void Prepare_Startup(R5Core& core, const std::filesystem::path& programDir);

// One pass once connected: the line settings recorded, the result-code mode, the version, and
// every setting read into the model and the table. False on failure, after its message.
bool Read_Adapter(R5Core& core);

// How often one port gets a pass that connects but fails, before the user is asked.
inline constexpr int kPassesPerPort = 3;

// The connection loop: connects on Com_Port and reads the adapter. A port that does not open,
// an adapter that does not answer, or a pass that keeps failing leads to the user's choice of
// another port (`showCommDialog`, which sets Com_Port, or Continue_Flag 0 to give up). True once
// the adapter has been read; false when the user ends the program.
bool Connect_And_Read(R5Core& core, const std::function<void()>& showCommDialog);

// The notices of the command mode, once the adapter has been read.
void Show_ModeNotices(R5Core& core);

}  // namespace r5
