// The millisecond clock behind every time-out and wait. 64 bits and monotonic: it never wraps and
// never runs back. The programs use the system's; tests use one they move themselves.
#pragma once

#include <cstdint>

namespace r5 {

class Clock {
  public:
    virtual ~Clock() = default;

    virtual std::int64_t Now_Ms() const = 0;
    // Returns once Now_Ms() has passed `deadlineMs`, without letting window events run.
    virtual void Sleep_Until(std::int64_t deadlineMs) = 0;
    // A wait on the line saw nothing for a while and will go on until `deadlineMs`. The system
    // clock lets the wait carry on; a test clock may move straight to the deadline when it knows
    // that nothing more is coming.
    virtual void Idle_Until(std::int64_t /*deadlineMs*/) {}
};

// The monotonic system clock.
class SystemClock : public Clock {
  public:
    std::int64_t Now_Ms() const override;
    void Sleep_Until(std::int64_t deadlineMs) override;
};

// The system clock that the programs share; it holds no state.
Clock& System_Clock();

}  // namespace r5
