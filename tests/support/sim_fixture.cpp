#include "tests/support/sim_fixture.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

#include "tests/support/strict_table.h"

namespace r5::test {

ScopedEnv::ScopedEnv(std::string name, const std::string& value) : name_(std::move(name)) {
    if (const char* old = std::getenv(name_.c_str())) old_ = old;
    ::setenv(name_.c_str(), value.c_str(), 1);
}

ScopedEnv::~ScopedEnv() {
    if (old_) {
        ::setenv(name_.c_str(), old_->c_str(), 1);
    } else {
        ::unsetenv(name_.c_str());
    }
}

namespace {

sim::Simulator& Configured(sim::Simulator& sim,
                           const std::function<void(sim::SimConfig&)>& configure) {
    if (configure) sim.Configure(configure);
    sim.Start();
    return sim;
}

}  // namespace

SimPort::SimPort(const std::function<void(sim::SimConfig&)>& configure)
    : com1_("R5_COM1", Configured(sim, configure).SlavePath()),
      winDirEnv_("R5_WINDIR", winDir.path().string()) {}

void SimPort::Settle() const {
    for (int i = 0; i < 2000 && clock.peerIdle && !clock.peerIdle(); ++i) ::usleep(1000);
}

void SimPort::Watch(const SerialLine& line) {
    // A program that starts on a line another program used before counts its bytes from its own
    // start; the simulator counts from its start. Watched while the line is quiet, the bytes
    // moved before are the difference.
    const std::uint64_t wroteBefore = sim.BytesReceived() - line.Bytes_Written;
    const std::uint64_t hadBefore = sim.BytesSent() - line.Bytes_Taken;
    clock.peerIdle = [this, &line, wroteBefore, hadBefore] {
        int waiting = 0;
        if (line.Comm_Id) ::ioctl(line.Comm_Id->Fd(), FIONREAD, &waiting);
        return sim.Idle(wroteBefore + line.Bytes_Written,
                        hadBefore + line.Bytes_Taken + static_cast<unsigned>(waiting));
    };
}

SerialStack::SerialStack(const std::function<void(sim::SimConfig&)>& configure,
                         SerialVariant variant)
    : port(configure),
      table(port.winDir / "R5.INI"),
      line(toolkit, table, std::move(variant)),
      exchange(line),
      connection(line, exchange) {
    port.Watch(line);
    FailOnUnknownSetting(table);
}

bool SerialStack::OpenCom1() {
    bool retry = false;
    if (!line.Open_Port("COM1", retry)) return false;
    line.Port_Name = "COM1";
    return true;
}

}  // namespace r5::test
