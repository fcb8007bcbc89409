// The updater's core over the simulated adapter on COM1.
#pragma once

#include <functional>

#include "core/updater/updater_core.h"
#include "tests/support/scripted_toolkit.h"
#include "tests/support/sim_fixture.h"
#include "tests/support/strict_table.h"

namespace r5::test {

struct UpdaterOnSim {
    explicit UpdaterOnSim(const std::function<void(sim::SimConfig&)>& configure = {})
        : port(configure), core(toolkit, port.winDir.path()) {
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

}  // namespace r5::test
