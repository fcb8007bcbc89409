/*
 * Builds the test world around the simulator. Before main, a per-process folder holds the port
 * links, and R5_COM1 to R5_COM5 name them. PortLink points one name at a device. SimPort
 * configures and starts the simulator, then links its slave pty as COM1. Watch gives the test
 * clock a peerIdle check that compares byte counts on both sides. SerialStack builds the toolkit,
 * settings table, line, exchange and connection on that port.
 */
#include "tests/support/sim_fixture.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "tests/support/strict_table.h"

namespace r5::test {

// The old value is kept before it is overwritten, so the destructor can restore it, or unset a
// variable that did not exist before.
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

// The folder of the port links, set up before main and removed at exit.
class PortFolder {
  public:
    // Runs during static initialisation, before any test thread reads the environment. Folder
    // errors go to ec and are not reported.
    PortFolder()
        : dir_(std::filesystem::temp_directory_path() /
               ("r5-ports-" + std::to_string(::getpid()))) {
        std::error_code ec;
        std::filesystem::create_directories(dir_, ec);
        for (int n = 1; n <= 5; ++n) {
            const std::string name = "COM" + std::to_string(n);
            ::setenv(("R5_" + name).c_str(), Link(name).c_str(), 1);
        }
    }
    ~PortFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    std::filesystem::path Link(const std::string& name) const { return dir_ / name; }

  private:
    std::filesystem::path dir_;
};

const PortFolder kPorts;

// Configuration comes before Start. Because this is called in com1_'s initialiser, SlavePath is
// read from a simulator that has already started.
sim::Simulator& Configured(sim::Simulator& sim,
                           const std::function<void(sim::SimConfig&)>& configure) {
    if (configure) sim.Configure(configure);
    sim.Start();
    return sim;
}

}  // namespace

PortLink::PortLink(std::string name, const std::string& device) : name_(std::move(name)) {
    const std::filesystem::path link = kPorts.Link(name_);
    std::error_code ec;
    // An old link of the same name is removed first, since create_symlink fails on an existing
    // path. Errors are dropped into ec.
    std::filesystem::remove(link, ec);
    std::filesystem::create_symlink(device, link, ec);
}

PortLink::~PortLink() {
    std::error_code ec;
    std::filesystem::remove(kPorts.Link(name_), ec);
}

SimPort::SimPort(const std::function<void(sim::SimConfig&)>& configure)
    : com1_("COM1", Configured(sim, configure).SlavePath()) {}

void SimPort::Settle() const {
    // At most 2000 sleeps of 1 ms. Returns at once when no peerIdle is set.
    for (int i = 0; i < 2000 && clock.peerIdle && !clock.peerIdle(); ++i) ::usleep(1000);
}

void SimPort::Watch(const SerialLine& line) {
    // A program that starts on a line another program used before counts its bytes from its own
    // start; the simulator counts from its start. Watched while the line is quiet, the bytes
    // moved before are the difference.
    const std::uint64_t wroteBefore = sim.BytesReceived() - line.Bytes_Written;
    const std::uint64_t hadBefore = sim.BytesSent() - line.Bytes_Taken;
    // Example: the simulator has received 500 bytes, and a fresh line has written 0, so
    // wroteBefore is 500. After the line writes 20 bytes, Idle is checked against 520. The lambda
    // holds this and line, so line must outlive every wait on the clock.
    clock.peerIdle = [this, &line, wroteBefore, hadBefore] {
        int waiting = 0;
        // Bytes still in the kernel's receive buffer have been sent by the simulator, so they
        // count as taken.
        if (line.Comm_Id) ::ioctl(line.Comm_Id->Fd(), FIONREAD, &waiting);
        return sim.Idle(wroteBefore + line.Bytes_Written,
                        hadBefore + line.Bytes_Taken + static_cast<unsigned>(waiting));
    };
}

// Members are built in declaration order. The port comes first, so the table's folder and the
// toolkit's clock exist before they are used.
SerialStack::SerialStack(const std::function<void(sim::SimConfig&)>& configure,
                         SerialVariant variant)
    : port(configure),
      table(port.winDir / "R5.INI"),
      line(
          toolkit, [this] { return table.Diagnostics_On(); }, std::move(variant)),
      exchange(line),
      connection(line, exchange) {
    port.Watch(line);
    FailOnUnknownSetting(table);
}

bool SerialStack::OpenCom1() {
    // retry is handed to Open_Port, and its value is not used here. Port_Name is set only on
    // success.
    bool retry = false;
    if (!line.Open_Port("COM1", retry)) return false;
    line.Port_Name = "COM1";
    return true;
}

}  // namespace r5::test
