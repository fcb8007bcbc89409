// What the benchmarks share: clocks in seconds, and the program under test in a child process of
// its own, so that its CPU time and peak memory are its own while the simulator runs in the
// parent.
#pragma once

#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace r5::bench {

inline double Seconds(clockid_t clock) {
    timespec t{};
    ::clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The parent's ends of the pipes to a child.
struct Child {
    pid_t pid;
    int toChild;
    int fromChild;
};

// Forks before the simulator's thread exists. The child reads the device the parent sends first
// and runs `run(device, in, out)`, which must end the process; the parent gets the pipes.
template <typename Run>
std::optional<Child> ForkChild(Run run) {
    int toChild[2];
    int fromChild[2];
    if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) return std::nullopt;
    const pid_t pid = ::fork();
    if (pid < 0) return std::nullopt;
    if (pid == 0) {
        ::close(toChild[1]);
        ::close(fromChild[0]);
        char path[256] = {};
        const ssize_t n = ::read(toChild[0], path, sizeof path - 1);
        if (n <= 0) std::_Exit(3);
        run(std::string(path, static_cast<std::size_t>(n)), toChild[0], fromChild[1]);
        std::_Exit(4);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    return Child{pid, toChild[1], fromChild[0]};
}

// Tells the child its device; false when the pipe failed.
inline bool SendDevice(const Child& child, const std::string& device) {
    return ::write(child.toChild, device.data(), device.size()) ==
           static_cast<ssize_t>(device.size());
}

}  // namespace r5::bench
