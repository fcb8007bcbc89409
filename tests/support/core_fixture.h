// A whole core over the simulated adapter on COM1, for tests that link the core (r5_core).
#pragma once

#include <functional>

#include "core/r5_core.h"
#include "tests/support/scripted_toolkit.h"
#include "tests/support/sim_fixture.h"
#include "tests/support/strict_table.h"

namespace r5::test {

struct CoreOnSim {
    explicit CoreOnSim(const std::function<void(sim::SimConfig&)>& configure = {})
        : port(configure), core(toolkit, port.winDir.path()) {
        port.Watch(core.serial);
        FailOnUnknownSetting(core.Setting_Table);
    }

    SimPort port;
    ScriptedToolkit toolkit{port.clock};
    R5Core core;
};

}  // namespace r5::test
