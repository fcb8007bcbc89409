// A program image of about 300 KB sent to the adapter simulator, which paces both directions at
// the line speed the updater found (128000 bit/s). Prints
//   wall / line time: the download's wall time over the time its bytes, both ways, need on the
//                     line (goal <= 1.05);
//   CPU / wall:       the updater's processor time over its wall time (goal <= 0.02);
//   peak memory:      of the updater's process, and what the download added to it.
//
// The updater runs in a child process with the Qt toolkit (offscreen) and a 125 ms timer like its
// progress window's, so that its CPU time and memory are its own; the simulator runs in this one.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/bench_child.h"
#include "core/updater/download.h"
#include "core/updater/program_image.h"
#include "core/updater/speed_search.h"
#include "core/updater/updater_core.h"
#include "platform/qt/qt_toolkit.h"
#include "tools/r5sim/sample_image.h"
#include "tools/r5sim/simulator.h"

namespace {

constexpr std::uint64_t kImageSize = 300'000;
constexpr int kExpectedBaud = 128000;

long PeakKiB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// What the child measured.
struct Figures {
    int connected = 0;  // Connect_TAScan's result
    int result = 1;     // Download_Program's
    int baud = 0;
    double wall = 0;  // seconds
    double cpu = 0;   // seconds, every thread of the updater
    long peakBeforeKiB = 0;
    long peakAfterKiB = 0;
    int percents = 0;  // progress labels shown
    int ticks = 0;     // timer ticks served meanwhile
};

class CountingView : public r5::DownloadView {
  public:
    int percents = 0;
    void Show_Percent(const std::string&) override { ++percents; }
    void Show_Remaining(const std::string&) override {}
};

// The updater's side: the speed search, then the download, measured.
[[noreturn]] void RunUpdater(const std::string& device, const std::string& dir, int in, int out) {
    ::setenv("R5_COM1", device.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int argc = 1;
    char name[] = "R5L_310";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    r5::QtToolkit toolkit;
    toolkit.responder = [](const std::string&, int, const std::string&) { return r5::IDOK; };
    r5::UpdaterCore core(toolkit, dir);

    Figures f;
    bool retry = false;
    f.connected = r5::Connect_TAScan(core, "COM1", retry);
    f.baud = std::atoi(core.connection.Port_Baud.c_str());
    core.Image_Path = dir + "/NEW.BIN";
    core.Image_Model = r5::kNormalImageModel;

    // The parent notes the line bytes before the download.
    char mark = 'm';
    if (::write(out, &mark, 1) != 1 || ::read(in, &mark, 1) != 1) std::_Exit(2);
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&f] { ++f.ticks; });
    timer.start(125);
    CountingView view;
    std::string code;
    f.peakBeforeKiB = PeakKiB();
    const double wall0 = r5::bench::Seconds(CLOCK_MONOTONIC);
    const double cpu0 = r5::bench::Seconds(CLOCK_PROCESS_CPUTIME_ID);
    f.result = r5::Download_Program(core, code, view);
    f.cpu = r5::bench::Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
    f.wall = r5::bench::Seconds(CLOCK_MONOTONIC) - wall0;
    f.peakAfterKiB = PeakKiB();
    f.percents = view.percents;
    core.serial.Close_IfOpen();
    if (::write(out, &f, sizeof f) != static_cast<ssize_t>(sizeof f)) std::_Exit(2);
    std::_Exit(0);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

int main() {
    char dirTemplate[] = "/tmp/r5-download-bench-XXXXXX";
    if (!::mkdtemp(dirTemplate)) return 1;
    const std::string dir = dirTemplate;
    const std::string image = dir + "/NEW.BIN";
    const std::string received = dir + "/received.bin";
    if (!r5::sim::WriteSampleImage(image, kImageSize, false)) return 1;

    const auto child = r5::bench::ForkChild(
        [&](const std::string& device, int in, int out) { RunUpdater(device, dir, in, out); });
    if (!child) return 1;

    Figures f;
    std::uint64_t lineBytes = 0;
    {
        r5::sim::Simulator sim;
        sim.Configure([&](r5::sim::SimConfig& c) {
            c.paceLineSpeed = true;
            c.download.imageFile = received;
        });
        if (!sim.Start()) return 1;
        if (!r5::bench::SendDevice(*child, sim.SlavePath())) return 1;
        char mark = 0;
        if (::read(child->fromChild, &mark, 1) != 1) return 1;
        const std::uint64_t before = sim.BytesReceived() + sim.BytesSent();
        if (::write(child->toChild, &mark, 1) != 1) return 1;
        const ssize_t got = ::read(child->fromChild, &f, sizeof f);
        lineBytes = sim.BytesReceived() + sim.BytesSent() - before;
        if (got != static_cast<ssize_t>(sizeof f)) f.result = 1;
    }
    int status = 0;
    rusage usage{};
    ::wait4(child->pid, &status, 0, &usage);
    const bool whole = ReadFile(received) == ReadFile(image);
    std::filesystem::remove_all(dir);

    if (f.connected != -1 || f.baud != kExpectedBaud || f.result != 0 || !whole) {
        std::fprintf(stderr,
                     "download failed: search %d at %d bit/s, download %d, image %s (child "
                     "status %d)\n",
                     f.connected, f.baud, f.result, whole ? "whole" : "not whole", status);
        return 1;
    }
    const double lineTime = static_cast<double>(lineBytes) / (f.baud / 10.0);
    std::printf("image                   %llu bytes at %d bit/s, arrived whole\n",
                static_cast<unsigned long long>(kImageSize), f.baud);
    std::printf("bytes on the line       %llu (both directions), line time %.3f s\n",
                static_cast<unsigned long long>(lineBytes), lineTime);
    std::printf("wall time               %.3f s\n", f.wall);
    std::printf("wall time / line time   %.4f (goal <= 1.05)\n", f.wall / lineTime);
    std::printf("CPU time                %.3f s\n", f.cpu);
    std::printf("CPU time / wall time    %.4f (goal <= 0.02)\n", f.cpu / f.wall);
    std::printf("progress labels         %d, timer ticks served %d\n", f.percents, f.ticks);
    std::printf("peak memory of R5L_310  %ld KiB (%ld KiB before the download)\n", usage.ru_maxrss,
                f.peakBeforeKiB);
    std::printf("added by the download   %ld KiB\n", f.peakAfterKiB - f.peakBeforeKiB);
    return 0;
}
