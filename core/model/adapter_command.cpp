/*
 * Sends commands one at a time through `ask`, records what became of each, and applies each
 * command's OnFailure policy to decide whether the failure is told and whether the run goes on.
 */
#include "core/model/adapter_command.h"

namespace r5 {

SendResult Send_Commands(const AskFn& ask, std::span<const AdapterCommand> commands,
                         const std::function<void()>& tell) {
    // Every outcome starts as NotSent, so the commands after a stop keep that mark.
    SendResult result{CmdOutcomes(commands.size(), CmdOutcome::NotSent)};
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const AdapterCommand& command = commands[i];
        const Lines answer = ask(command.text, command.timeoutSec);
        if (!answer.empty() && answer.back() == "OK") {
            result.outcomes[i] = CmdOutcome::Accepted;
            continue;
        }
        result.outcomes[i] = CmdOutcome::Failed;
        // Only the adapter's "ERROR" says that it lacks the setting; no answer is a failure.
        const bool refused = !answer.empty() && answer.back() == "ERROR";
        // A tolerated "ERROR" is still recorded as Failed, but it is neither told nor allowed to
        // stop the run.
        if (command.onFailure == OnFailure::Tolerate && refused) continue;
        if (tell) tell();
        // Stop always ends here. So does Tolerate when the answer was empty or ended in something
        // other than "ERROR".
        if (command.onFailure != OnFailure::GoOn) {
            result.stopped = true;
            return result;
        }
    }
    return result;
}

bool Send_All(const AskFn& ask, const AdapterCommands& commands) {
    return !Send_Commands(ask, commands).stopped;
}

}  // namespace r5
