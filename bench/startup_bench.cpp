// The settings tool's full start-up read (connect, identify, every listing) against the adapter
// simulator paced at 9600 bit/s. Prints wall time / line time, CPU time / wall time of the
// settings tool's side, and its peak memory.
//
// The settings tool runs in a child process (offscreen), so that its CPU time and peak memory are
// its own; the simulator runs in this process.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench_child.h"
#include "core/model/listing_reader.h"
#include "core/model/model_clear.h"
#include "core/r5_core.h"
#include "platform/qt/qt_toolkit.h"
#include "settings_tool/main/frmKanni_menu.h"
#include "tools/r5sim/simulator.h"

namespace {

constexpr int kLineBytesPerSecond = r5::sim::BytesPerSecondAt(9600);

struct Phase {
    double wall = 0;  // seconds
    double cpu = 0;   // seconds, every thread of the settings tool
    std::uint64_t lineBytes = 0;
};

struct StartupFigures {
    int started = 0;
    Phase startup;  // the whole start-up, first window and fonts included
    Phase reread;   // a second full read once the program runs, as after a factory reset
};

// Runs `work` and measures it; the line bytes come from the simulator's side, by pipe.
template <typename Work>
Phase Measure(Work work) {
    Phase p;
    const double wall0 = r5::bench::Seconds(CLOCK_MONOTONIC);
    const double cpu0 = r5::bench::Seconds(CLOCK_PROCESS_CPUTIME_ID);
    work();
    p.cpu = r5::bench::Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
    p.wall = r5::bench::Seconds(CLOCK_MONOTONIC) - wall0;
    return p;
}

// The settings tool's side: start-up against `device`, figures written to `out`.
[[noreturn]] void RunSettingsTool(const std::string& device, const std::string& windir, int in,
                                  int out) {
    ::setenv("R5_COM1", device.c_str(), 1);
    ::setenv("R5_WINDIR", windir.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int argc = 1;
    char name[] = "R5_310";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    r5::QtToolkit toolkit;
    toolkit.responder = [](const std::string&, int, const std::string&) { return r5::IDOK; };
    r5::R5Core core(toolkit, windir);
    r5::frmKanni_menu menu(core);

    StartupFigures f;
    f.startup = Measure([&] { f.started = menu.Form_Load() ? 1 : 0; });
    // The main window drawn once, so that the peak memory is that of a running program.
    menu.show();
    QApplication::processEvents();
    // The parent notes the line bytes between the two phases.
    char mark = 'm';
    if (::write(out, &mark, 1) != 1 || ::read(in, &mark, 1) != 1) std::_Exit(2);
    f.reread = Measure([&] {
        r5::Clear_Model(core.model, core.FW_Major);
        if (r5::Read_TASettings(core.exchange, core.model, core.FW_Major)) f.started = 0;
    });
    if (::write(out, &f, sizeof f) != static_cast<ssize_t>(sizeof f)) std::_Exit(2);
    std::_Exit(0);
}

void Report(const char* what, const Phase& p, std::uint64_t lineBytes) {
    const double lineTime = static_cast<double>(lineBytes) / kLineBytesPerSecond;
    std::printf("%s\n", what);
    std::printf("  bytes on the line       %llu (both directions), line time %.3f s\n",
                static_cast<unsigned long long>(lineBytes), lineTime);
    std::printf("  wall time               %.3f s\n", p.wall);
    std::printf("  wall time / line time   %.4f (goal <= 1.05)\n", p.wall / lineTime);
    std::printf("  CPU time                %.3f s\n", p.cpu);
    std::printf("  CPU time / wall time    %.4f (goal <= 0.02)\n", p.cpu / p.wall);
}

}  // namespace

int main() {
    char windirTemplate[] = "/tmp/r5-startup-bench-XXXXXX";
    if (!::mkdtemp(windirTemplate)) return 1;
    const std::string windir = windirTemplate;

    const auto child = r5::bench::ForkChild([&](const std::string& device, int in, int out) {
        RunSettingsTool(device, windir, in, out);
    });
    if (!child) return 1;

    StartupFigures f;
    std::uint64_t startupBytes = 0;
    std::uint64_t rereadBytes = 0;
    {
        r5::sim::Simulator sim;
        sim.Configure([](r5::sim::SimConfig& c) { c.bytesPerSecond = kLineBytesPerSecond; });
        if (!sim.Start()) return 1;
        if (!r5::bench::SendDevice(*child, sim.SlavePath())) return 1;
        char mark = 0;
        if (::read(child->fromChild, &mark, 1) != 1) return 1;
        startupBytes = sim.BytesReceived() + sim.BytesSent();
        if (::write(child->toChild, &mark, 1) != 1) return 1;
        const ssize_t got = ::read(child->fromChild, &f, sizeof f);
        rereadBytes = sim.BytesReceived() + sim.BytesSent() - startupBytes;
        if (got != static_cast<ssize_t>(sizeof f)) f.started = -1;
    }
    int status = 0;
    rusage usage{};
    ::wait4(child->pid, &status, 0, &usage);
    std::filesystem::remove_all(windir);

    if (f.started != 1) {
        std::fprintf(stderr, "start-up failed (child status %d)\n", status);
        return 1;
    }
    Report("start-up (connect, identify, read; first window and fonts included)", f.startup,
           startupBytes);
    // The connection waits 200 ms for the adapter to settle before its first command.
    std::printf("  wall / line without the 200 ms settle wait  %.4f\n",
                (f.startup.wall - 0.2) / (static_cast<double>(startupBytes) / kLineBytesPerSecond));
    Report("full read of every listing, program running", f.reread, rereadBytes);
    std::printf("peak memory of R5_310   %ld KiB\n", usage.ru_maxrss);
    return 0;
}
