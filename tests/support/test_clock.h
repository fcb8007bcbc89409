// A clock for tests: it runs with the system clock, and a wait on the line that has seen nothing
// for a slice jumps straight to its deadline when the simulated adapter is idle. A time-out of
// ten seconds then takes a few milliseconds, while every answer and delay of the simulator keeps
// its real timing.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "platform/clock.h"

namespace r5::test {

class TestClock : public Clock {
  public:
    // Tells whether the peer on the line has nothing more to send; unset: never skip waits.
    std::function<bool()> peerIdle;

    std::int64_t Now_Ms() const override { return System_Clock().Now_Ms() + skipped_; }
    // A busy wait lets what is on its way arrive meanwhile: it lasts until the line is quiet,
    // then the rest of it passes at once.
    void Sleep_Until(std::int64_t deadlineMs) override {
        while (Now_Ms() <= deadlineMs && peerIdle && !peerIdle()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        SkipTo(deadlineMs + 1);
    }
    void Idle_Until(std::int64_t deadlineMs) override {
        if (peerIdle && peerIdle()) SkipTo(deadlineMs + 1);
    }

    // How far the clock has run ahead of the system clock.
    std::int64_t Skipped() const { return skipped_; }

  private:
    void SkipTo(std::int64_t target) { skipped_ += std::max<std::int64_t>(0, target - Now_Ms()); }

    std::atomic<std::int64_t> skipped_{0};
};

}  // namespace r5::test
