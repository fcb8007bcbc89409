// The adapter's command interpreter: what it answers to one command line. No I/O here; the
// simulator sends the reply on the line.
#pragma once

#include <string>
#include <vector>

#include "tools/r5sim/adapter_settings.h"
#include "tools/r5sim/simulator.h"

namespace r5::sim {

struct Reply {
    bool echo = false;               // the command comes back first
    int delayMs = 0;                 // before anything is sent
    std::vector<std::string> lines;  // each sent as CR LF, line, CR LF
    int hangUpAfterLines = -1;       // >= 0: drop the line after this many lines
    bool startDownload = false;      // "AT@FWDL" taken: frames follow
};

// Answers `cmd` (the command without its line end). May change `config` (the result mode of
// "ATQ0"/"ATQ1") and `settings`.
Reply Answer(const std::string& cmd, SimConfig& config, AdapterSettings& settings);

}  // namespace r5::sim
