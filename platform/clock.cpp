#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace r5 {

std::int64_t SystemClock::Now_Ms() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SystemClock::Sleep_Until(std::int64_t deadlineMs) {
    // Sleeps rather than spins; a wake a little early sleeps again.
    for (std::int64_t now = Now_Ms(); now <= deadlineMs; now = Now_Ms()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(deadlineMs - now + 1));
    }
}

Clock& System_Clock() {
    static SystemClock clock;
    return clock;
}

}  // namespace r5
