// Finding the adapter: its command mode at 9600 bit/s, then the fastest line speed at which it
// identifies itself, running its program or only its loader. The speed found stays set on the
// open port for the download.
#pragma once

#include <string>

namespace r5 {

struct UpdaterCore;

// -1 found at Port_Baud, the port open at that speed; 0 the port did not open (retry carries the
// user's answer); -2 found, but in V.25bis or X.28 PAD command mode; -3 no adapter of this kind
// answered. A port already open under that name is used as it is.
int Connect_TAScan(UpdaterCore& u, const std::string& port, bool& retry);

// Sets the line, learns TA_CmdMode from "AT@CMD0" and identifies the adapter: Identify_TA's
// result, or 0 when the line could not be set or "AT@CMD0" got no answer or "ERROR".
int Check_CmdMode(UpdaterCore& u, const std::string& baud, const std::string& parity,
                  const std::string& data, const std::string& stop);

// 0 the adapter identified itself (its program, or its loader); -2 "ERROR"; -1 no answer; -3
// another answer. Waits 2 s before it asks and, when "AT" is not answered "OK", 5 and 7 s more;
// those waits let no window events run.
int Identify_TA(UpdaterCore& u);

}  // namespace r5
