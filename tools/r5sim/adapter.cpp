#include "tools/r5sim/adapter.h"

#include <utility>

#include "tools/r5sim/listings.h"

namespace r5::sim {
namespace {

enum class Result { None, Ok, Error };

constexpr char kLoaderMaker[] = "Brixola KDW";
constexpr char kLoaderVersion[] = "Loader Ver.1.00";

// Commands of a function the adapter program does not have.
bool UnknownToProgram(const std::string& cmd, const SimConfig& config) {
    // An older program has no transfer while talking.
    if (config.oldProgram && cmd.starts_with("AT$D6=")) return true;
    if (!config.numberService && cmd.starts_with("AT*P")) return true;
    const bool bod = cmd.starts_with("AT$M");
    const bool packet = cmd.starts_with("ATP") || cmd.starts_with("AT@PR") || cmd == "AT@PAR";
    const int type = config.programType;
    return (bod && (type == 1 || type == 2)) || (packet && (type == 0 || type == 1));
}

std::string ResultLine(Result result, const SimConfig& config) {
    if (result == Result::Ok) return config.numeric ? "0" : "OK";
    return config.numeric ? "4" : "ERROR";
}

// The information lines of the built-in commands; the result is OK unless the command says
// otherwise.
std::vector<std::string> BuiltIn(const std::string& cmd, SimConfig& config,
                                 AdapterSettings& settings, Result& result) {
    result = Result::Ok;
    if (cmd == "AT@CMD0") {
        // The command mode is the answer itself, not a result code: it comes in every mode.
        result = Result::None;
        if (config.padLine.empty()) return {config.cmdMode};
        return {config.padLine, config.cmdMode};
    }
    if (cmd == "ATI10") return {config.model};
    if (cmd == "ATI3") return {config.loader ? kLoaderVersion : config.version};
    if (cmd == "ATI4") return {config.loader ? kLoaderMaker : config.maker};
    if (cmd == "ATI0") return {config.ident};
    if (cmd == "ATQ1") {
        config.quiet = true;
        return {};
    }
    if (cmd == "ATQ0") {
        config.quiet = false;
        return {};
    }
    if (cmd == "ATZ1") {
        ResetToFactory(settings);
        return {};
    }
    if (cmd == "AT$S") {
        StoreInMemory(settings);
        return {};
    }
    if (auto listing = ListingAnswer(settings, cmd)) return std::move(*listing);
    // "AT", "AT@CMD1" and every setting command are taken with OK.
    ApplySetting(settings, cmd);
    return {};
}

}  // namespace

Reply Answer(const std::string& cmd, SimConfig& config, AdapterSettings& settings) {
    Reply reply;
    auto fault = config.faults.find(cmd);
    if (fault != config.faults.end() && fault->second.times == 0) fault = config.faults.end();
    if (fault != config.faults.end()) {
        CommandFault& f = fault->second;
        if (f.times > 0) --f.times;
        if (f.silent) return reply;
        reply.delayMs = f.delayMs;
        reply.hangUpAfterLines = f.hangUpAfterLines;
    }
    reply.echo = config.echo;
    // The interpreter takes only command lines; anything else is echoed and dropped.
    if (cmd.rfind("AT", 0) != 0) return reply;
    Result result = Result::Ok;
    if ((fault != config.faults.end() && fault->second.error) || UnknownToProgram(cmd, config)) {
        result = Result::Error;
    } else if (fault != config.faults.end() && !fault->second.lines.empty()) {
        reply.lines = fault->second.lines;
        return reply;
    } else {
        reply.lines = BuiltIn(cmd, config, settings, result);
        reply.startDownload = cmd == "AT@FWDL";
    }
    if (result != Result::None && !config.quiet) reply.lines.push_back(ResultLine(result, config));
    return reply;
}

}  // namespace r5::sim
