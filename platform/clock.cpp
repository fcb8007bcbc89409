#include "platform/clock.h"

#include <chrono>

namespace r5 {

std::int64_t Now_Ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace r5
