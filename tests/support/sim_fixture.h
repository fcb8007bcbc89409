// The simulated adapter as a test sees it: a Simulator on a pty that is COM1, a temporary folder
// for "R5.INI" and "R5.TEL", and (SerialStack) the serial layer of the core
// talking through a scripted toolkit. A test of the whole core uses CoreOnSim
// (tests/support/core_fixture.h).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/serial/connection.h"
#include "core/serial/exchange.h"
#include "core/serial/serial_line.h"
#include "core/settings/setting_table.h"
#include "tests/support/scripted_toolkit.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_clock.h"
#include "tools/r5sim/simulator.h"

namespace r5::test {

// Sets an environment variable for its lifetime and puts back what was there.
class ScopedEnv {
  public:
    ScopedEnv(std::string name, const std::string& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    std::string name_;
    std::optional<std::string> old_;
};

// Points port `name` ("COM1" to "COM5") at `device` while it lives; afterwards the port leads
// nowhere. The ports of a test process are links in a folder of its own, named in R5_COM1 to
// R5_COM5 once, before any thread starts: tests never change the environment, which threads of
// the test framework read.
class PortLink {
  public:
    PortLink(std::string name, const std::string& device);
    ~PortLink();
    PortLink(const PortLink&) = delete;
    PortLink& operator=(const PortLink&) = delete;

  private:
    std::string name_;
};

// A started simulator on COM1, an empty Windows directory, and a clock that skips the waits
// that only the simulator could end while nothing is under way on the line.
class SimPort {
  public:
    explicit SimPort(const std::function<void(sim::SimConfig&)>& configure = {});

    // Lets the clock skip waits of the program whose serial line is `line`. A program that
    // follows another on the line is watched once the line is quiet.
    void Watch(const SerialLine& line);
    // Waits in real time, at most two seconds, until nothing is on its way on the watched line,
    // as a pause of the program between two exchanges would.
    void Settle() const;

    sim::Simulator sim;
    TempDir winDir;
    TestClock clock;

  private:
    PortLink com1_;
};

// The serial layer of the settings tool over the simulator: what the core builds, without the
// settings model.
struct SerialStack {
    explicit SerialStack(const std::function<void(sim::SimConfig&)>& configure = {},
                         SerialVariant variant = SettingsToolSerialVariant());

    // Opens COM1 as Connect_TA would (Port_Name set); false when the port did not open.
    bool OpenCom1();

    SimPort port;
    ScriptedToolkit toolkit{port.clock};
    SettingTable table;
    SerialLine line;
    Exchange exchange;
    Connection connection;
};

}  // namespace r5::test
