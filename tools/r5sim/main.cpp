// r5sim: the adapter simulator as a program. Prints the pty's slave path as its first line, then
// answers until SIGTERM or SIGINT.
//
//   r5sim [--echo] [--numeric] [--quiet] [--mode OK|VAL|ACKNOWLEDGED] [--version X]
//         [--old-program] [--rate BYTES_PER_SEC | --baud BITS_PER_SEC] [--error CMD]
//         [--silent CMD] [--delay CMD=MS] [--hangup CMD=LINES] [--log FILE]
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/r5sim/simulator.h"

namespace {

int Usage() {
    std::cerr << "usage: r5sim [--echo] [--numeric] [--quiet] [--mode OK|VAL|ACKNOWLEDGED]\n"
                 "             [--version X] [--old-program]\n"
                 "             [--rate BYTES_PER_SEC | --baud BITS_PER_SEC]\n"
                 "             [--error CMD] [--silent CMD] [--delay CMD=MS]\n"
                 "             [--hangup CMD=LINES] [--log FILE]\n";
    return 2;
}

// Splits "CMD=N" at its last "=" (a command may hold one itself). False without a "=".
bool CommandAndNumber(const char* value, std::string& cmd, int& number) {
    const char* eq = std::strrchr(value, '=');
    if (eq == nullptr) return false;
    cmd.assign(value, eq);
    number = std::atoi(eq + 1);
    return true;
}

// Applies one switch; `value` is its argument when it takes one. False on a bad switch.
bool ApplySwitch(const std::string& name, const char* value, r5::sim::SimConfig& c,
                 std::string& logFile) {
    auto need = [&] { return value != nullptr; };
    if (name == "--echo")
        c.echo = true;
    else if (name == "--numeric")
        c.numeric = true;
    else if (name == "--quiet")
        c.quiet = true;
    else if (name == "--old-program")
        c.oldProgram = true;
    else if (name == "--mode" && need())
        c.cmdMode = value;
    else if (name == "--version" && need())
        c.version = value;
    else if (name == "--rate" && need())
        c.bytesPerSecond = std::atoi(value);
    else if (name == "--baud" && need())
        c.bytesPerSecond = r5::sim::BytesPerSecondAt(std::atoi(value));
    else if (name == "--error" && need())
        c.faults[value].error = true;
    else if (name == "--silent" && need())
        c.faults[value].silent = true;
    else if ((name == "--delay" || name == "--hangup") && need()) {
        std::string cmd;
        int number = 0;
        if (!CommandAndNumber(value, cmd, number)) return false;
        // --hangup: the line drops after that many answer lines.
        (name == "--delay" ? c.faults[cmd].delayMs : c.faults[cmd].hangUpAfterLines) = number;
    } else if (name == "--log" && need())
        logFile = value;
    else
        return false;
    return true;
}

bool TakesValue(const std::string& name) {
    return name != "--echo" && name != "--numeric" && name != "--quiet" && name != "--old-program";
}

}  // namespace

int main(int argc, char** argv) {
    r5::sim::SimConfig config;
    std::string logFile;
    for (int i = 1; i < argc; ++i) {
        std::string name = argv[i];
        const char* value = nullptr;
        if (TakesValue(name)) {
            if (i + 1 >= argc) return Usage();
            value = argv[++i];
        }
        if (!ApplySwitch(name, value, config, logFile)) return Usage();
    }

    // Block the signals before the simulator's thread starts so that only sigwait takes them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    r5::sim::Simulator sim;
    sim.Configure([&](r5::sim::SimConfig& c) { c = config; });
    if (!sim.Start()) {
        std::cerr << "r5sim: cannot open a pseudo-terminal\n";
        return 1;
    }
    std::cout << sim.SlavePath() << std::endl;

    int signal = 0;
    sigwait(&stopSignals, &signal);
    sim.Stop();
    if (!logFile.empty()) {
        std::ofstream log(logFile);
        for (const std::string& cmd : sim.Commands()) log << cmd << '\n';
    }
    return 0;
}
