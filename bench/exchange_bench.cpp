// A start-up-like series of exchanges against the simulated adapter paced at 9600 bit/s. Prints
//   wall / line time: how close the exchanges come to the time the bytes need on the line
//                     (goal <= 1.05);
//   CPU / wall:       the exchanging thread's processor time over the wall time (goal <= 0.02).
// The simulator runs in a thread of this process; its own time is printed apart.
#include <poll.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_child.h"
#include "core/serial/connection.h"
#include "core/serial/exchange.h"
#include "core/serial/serial_line.h"
#include "core/settings/setting_table.h"
#include "platform/clock.h"
#include "platform/toolkit.h"
#include "tools/r5sim/simulator.h"

namespace {

// A toolkit without windows: waits sleep in poll() on the serial descriptor.
class PollToolkit : public r5::Toolkit {
  public:
    PollToolkit() : r5::Toolkit(r5::System_Clock()) {}
    int MsgBox(const std::string&, int, const std::string&) override { return r5::IDOK; }
    int MousePointer() const override { return pointer_; }
    void SetMousePointer(int pointer) override { pointer_ = pointer; }
    void DoEvents() override {}
    // Sleeps until the descriptor is readable or the deadline passes, but never more than 1000 ms
    // per call, so the caller gets back control at least once a second; a deadline already past
    // gives a zero timeout and returns at once.
    void WaitEvents(int fd, std::int64_t deadlineMs) override {
        std::int64_t left = std::max<std::int64_t>(0, deadlineMs - r5::System_Clock().Now_Ms());
        pollfd p{fd, POLLIN, 0};
        ::poll(fd >= 0 ? &p : nullptr, fd >= 0 ? 1 : 0,
               static_cast<int>(std::min<std::int64_t>(left, 1000)));
    }
    void WinHelp(const std::string&, int, int) override {}

  private:
    int pointer_ = 0;
};

// User plus system time of every thread of the process, the simulator's thread included, unlike
// the thread clock read below.
double ProcessCpuSeconds() {
    rusage ru{};
    ::getrusage(RUSAGE_SELF, &ru);
    return ru.ru_utime.tv_sec + ru.ru_stime.tv_sec +
           (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

// A listing as the adapter sends it: fixed-column single-byte lines.
std::vector<std::string> Listing(int lines) {
    std::vector<std::string> out;
    for (int i = 0; i < lines; ++i) {
        char line[64];
        // Each line is the name left-aligned in 10 columns, "SETTING" in 17 and "VALUE" in 24, 51
        // characters in all, well inside the 64-byte buffer; for i = 3 the name is "A3".
        std::snprintf(line, sizeof line, "%-10s%-17s%-24s", ("A" + std::to_string(i)).c_str(),
                      "SETTING", "VALUE");
        out.push_back(line);
    }
    out.push_back("OK");
    return out;
}

struct Step {
    std::string cmd;
    int timeoutSec;
    int maxIdx;
};

}  // namespace

int main() {
    const int rate = r5::sim::BytesPerSecondAt(9600);
    r5::sim::Simulator sim;
    sim.Configure([&](r5::sim::SimConfig& c) {
        c.echo = true;
        c.bytesPerSecond = rate;
        // Each listing command is answered with 18 such lines and the closing "OK".
        for (const char* listing : {"AT$A0", "AT$B0", "AT$C0", "AT$D0", "AT$N0", "AT#H"}) {
            c.faults[listing].lines = Listing(18);
        }
    });
    if (!sim.Start()) {
        std::fprintf(stderr, "exchange_bench: no pseudo-terminal\n");
        return 1;
    }
    ::setenv("R5_COM1", sim.SlavePath().c_str(), 1);

    PollToolkit toolkit;
    r5::SettingTable table("/nonexistent/R5.INI");
    r5::SerialLine line(
        toolkit, [&table] { return table.Diagnostics_On(); }, r5::SettingsToolSerialVariant());
    r5::Exchange exchange(line);
    bool retry = false;
    // Opened only after R5_COM1 has been set to the simulator's pseudo-terminal.
    if (!line.Open_Port("COM1", retry)) {
        std::fprintf(stderr, "exchange_bench: COM1 did not open\n");
        return 1;
    }
    line.Port_Name = "COM1";

    // Sixteen steps, one of them an empty command; over three rounds that makes 48 exchanges.
    const std::vector<Step> steps = {
        {"AT@CMD0", 1, 20}, {"ATI10", 1, 0},    {"", 1, 0},         {"ATI3", 1, 20},
        {"AT$A0", 10, 20},  {"AT$B0", 10, 20},  {"AT$C0", 10, 20},  {"AT$D0", 10, 20},
        {"AT$N0", 10, 20},  {"AT#H", 10, 20},   {"AT$A1=0", 1, 20}, {"AT$A2=2", 1, 20},
        {"AT$A9=1", 1, 20}, {"AT$B1=0", 1, 20}, {"AT$S", 10, 20},   {"AT@CMD1", 10, 20},
    };
    const int rounds = 3;

    const double wall0 = r5::bench::Seconds(CLOCK_MONOTONIC);
    // The thread clock leaves out the simulator's thread, so the CPU / wall figure is the
    // exchanging side's alone.
    const double cpu0 = r5::bench::Seconds(CLOCK_THREAD_CPUTIME_ID);
    const double proc0 = ProcessCpuSeconds();
    int failures = 0;
    for (int r = 0; r < rounds; ++r) {
        for (const Step& s : steps) {
            int n = exchange.Send_Cmd(s.cmd, s.timeoutSec, exchange.Resp_Buf, s.maxIdx);
            // A failure is counted and the series goes on, so the timing always covers every step.
            if (r5::Exchange::Failed(n, exchange.Resp_Buf)) ++failures;
        }
    }
    const double wall = r5::bench::Seconds(CLOCK_MONOTONIC) - wall0;
    const double cpu = r5::bench::Seconds(CLOCK_THREAD_CPUTIME_ID) - cpu0;
    const double proc = ProcessCpuSeconds() - proc0;
    line.Close_IfOpen();

    // The simulator counts every byte in both directions; dividing by the paced rate gives the
    // least time the line needs, so a wall / line ratio near 1.0 means the exchanges kept the line
    // busy.
    const double bytes = static_cast<double>(sim.BytesReceived() + sim.BytesSent());
    const double lineTime = bytes / rate;
    std::printf("exchanges            %d (%d failed)\n", rounds * static_cast<int>(steps.size()),
                failures);
    std::printf("bytes on the line    %.0f (%llu sent, %llu answered) at %d bytes/s\n", bytes,
                static_cast<unsigned long long>(sim.BytesReceived()),
                static_cast<unsigned long long>(sim.BytesSent()), rate);
    std::printf("line time            %.3f s\n", lineTime);
    std::printf("wall time            %.3f s\n", wall);
    std::printf("wall / line time     %.4f (goal <= 1.05)\n", wall / lineTime);
    std::printf("CPU / wall           %.5f (exchanging thread; goal <= 0.02)\n", cpu / wall);
    std::printf("process CPU / wall   %.5f (with the simulator thread)\n", proc / wall);
    // The figures are printed in any case, but any failed exchange makes the exit status 1.
    return failures == 0 ? 0 : 1;
}
