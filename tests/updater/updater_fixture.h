// The updater's core over the simulated adapter on COM1, or with no line at all.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "core/updater/updater_core.h"
#include "tests/support/scripted_toolkit.h"
#include "tests/support/sim_fixture.h"
#include "tests/support/strict_table.h"
#include "tests/support/temp_dir.h"

namespace r5::test {

struct UpdaterOnSim {
    explicit UpdaterOnSim(const std::function<void(sim::SimConfig&)>& configure = {})
        : port(configure), core(toolkit, port.winDir.path()) {
        port.Watch(core.serial);
        FailOnUnknownSetting(core.Setting_Table);
    }

    // COM1 open at 9600 bit/s, as the program's first line setting leaves it.
    bool OpenCom1() {
        bool retry = false;
        return core.serial.Use_Port("COM1", retry);
    }

    SimPort port;
    ScriptedToolkit toolkit{port.clock};
    UpdaterCore core;
};

// The updater's core with nothing behind its line, which is never opened: for the checks of its
// tables, files and model, which need no adapter.
struct UpdaterOffLine {
    UpdaterOffLine() : core(toolkit, winDir.path()) { FailOnUnknownSetting(core.Setting_Table); }

    TempDir winDir;
    ScriptedToolkit toolkit;
    UpdaterCore core;
};

// Waits, in real time, until the port has received bytes; false after five seconds.
inline bool WaitForReceived(SerialPort& port) {
    for (int i = 0; i < 5000; ++i) {
        CommStatus stat;
        port.GetCommError(stat);
        if (stat.cbInQue > 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace r5::test
