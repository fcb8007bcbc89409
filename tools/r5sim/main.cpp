// r5sim: the adapter simulator as a program. Prints the pty's slave path as its first line, then
// answers until SIGTERM or SIGINT.
//
//   r5sim [--echo] [--numeric] [--quiet] [--mode OK|VAL|ACKNOWLEDGED] [--version X]
//         [--old-program] [--program-type 0|1|2] [--no-number-service] [--loader]
//         [--rate BYTES_PER_SEC | --baud BITS_PER_SEC | --pace-line]
//         [--speeds BAUD,BAUD,...] [--error CMD] [--silent CMD] [--delay CMD=MS]
//         [--hangup CMD=LINES] [--image-out FILE] [--restart MS] [--new-version X]
//         [--new-program-type 0|1|2] [--new-ronda-count 0|2|3]
//         [--block-fault BLOCK=nak|silent|error|garbage] [--eot-silent N] [--log FILE]
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/r5sim/simulator.h"

namespace {

int Usage() {
    std::cerr << "usage: r5sim [--echo] [--numeric] [--quiet] [--mode OK|VAL|ACKNOWLEDGED]\n"
                 "             [--version X] [--old-program] [--program-type 0|1|2]\n"
                 "             [--no-number-service] [--loader]\n"
                 "             [--rate BYTES_PER_SEC | --baud BITS_PER_SEC | --pace-line]\n"
                 "             [--speeds BAUD,BAUD,...] [--error CMD] [--silent CMD]\n"
                 "             [--delay CMD=MS] [--hangup CMD=LINES] [--image-out FILE]\n"
                 "             [--restart MS] [--new-version X]\n"
                 "             [--new-program-type 0|1|2] [--new-ronda-count 0|2|3]\n"
                 "             [--block-fault BLOCK=nak|silent|error|garbage] [--eot-silent N]\n"
                 "             [--log FILE]\n";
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

// "128000,9600" into the speeds the adapter answers at.
std::vector<unsigned> Speeds(const char* list) {
    std::vector<unsigned> speeds;
    std::stringstream in(list);
    for (std::string speed; std::getline(in, speed, ',');) {
        speeds.push_back(static_cast<unsigned>(std::strtoul(speed.c_str(), nullptr, 10)));
    }
    return speeds;
}

// "7=nak": one fault on the first frame of block 7.
bool BlockFault(const char* value, r5::sim::DownloadConfig& d) {
    const char* eq = std::strchr(value, '=');
    if (eq == nullptr) return false;
    r5::sim::BlockFault& f = d.blockFaults[std::atoi(value)];
    const std::string kind = eq + 1;
    if (kind == "nak")
        f.nak = true;
    else if (kind == "silent")
        f.silent = true;
    else if (kind == "error")
        f.error = true;
    else if (kind == "garbage")
        f.garbage = "GARBAGE";
    else
        return false;
    return true;
}

// The switches of the download mode.
bool ApplyDownloadSwitch(const std::string& name, const char* value, r5::sim::DownloadConfig& d) {
    if (name == "--image-out")
        d.imageFile = value;
    else if (name == "--restart")
        d.restartMs = std::atoi(value);
    else if (name == "--new-version")
        d.newVersion = value;
    else if (name == "--new-program-type")
        d.newProgramType = std::atoi(value);
    else if (name == "--new-ronda-count")
        d.newRondaCount = std::atoi(value);
    else if (name == "--block-fault")
        return BlockFault(value, d);
    else if (name == "--eot-silent")
        d.eotUnanswered = std::atoi(value);
    else
        return false;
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
    else if (name == "--no-number-service")
        c.numberService = false;
    else if (name == "--loader")
        c.loader = true;
    else if (name == "--pace-line")
        c.paceLineSpeed = true;
    else if (name == "--mode" && need())
        c.cmdMode = value;
    else if (name == "--version" && need())
        c.version = value;
    else if (name == "--program-type" && need())
        c.programType = std::atoi(value);
    else if (name == "--rate" && need())
        c.bytesPerSecond = std::atoi(value);
    else if (name == "--baud" && need())
        c.bytesPerSecond = r5::sim::BytesPerSecondAt(std::atoi(value));
    else if (name == "--speeds" && need())
        c.answerSpeeds = Speeds(value);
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
        return need() && ApplyDownloadSwitch(name, value, c.download);
    return true;
}

bool TakesValue(const std::string& name) {
    return name != "--echo" && name != "--numeric" && name != "--quiet" &&
           name != "--old-program" && name != "--no-number-service" && name != "--loader" &&
           name != "--pace-line";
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
