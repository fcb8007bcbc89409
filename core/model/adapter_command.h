// A command for the adapter with its time-out and what a failure of it does, and the one loop that
// sends such commands in turn: a screen's registration and the updater's restore both stand on it.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/model/listing_reader.h"

namespace r5 {

// How a run takes a command whose last answer line is not "OK".
enum class OnFailure {
    Stop,      // told; nothing after it is sent
    GoOn,      // told; the next command
    Tolerate,  // "ERROR" means the adapter lacks the setting: not told, the next command; no
               // answer at all is a failure that stops as Stop does
};

struct AdapterCommand {
    std::string text;
    int timeoutSec = 1;
    OnFailure onFailure = OnFailure::Stop;
};
using AdapterCommands = std::vector<AdapterCommand>;

// What became of each command of a run, in the order of the commands.
enum class CmdOutcome { Accepted, Failed, NotSent };
using CmdOutcomes = std::vector<CmdOutcome>;

struct SendResult {
    CmdOutcomes outcomes;
    bool stopped = false;  // a failure ended the run
};

// Sends the commands in turn through `ask`, each taken as its policy says; `tell` runs for each
// failure that is told, before the run goes on or stops.
SendResult Send_Commands(const AskFn& ask, std::span<const AdapterCommand> commands,
                         const std::function<void()>& tell = {});
// The same, telling nobody: true unless a failure stopped the run.
bool Send_All(const AskFn& ask, const AdapterCommands& commands);

}  // namespace r5
