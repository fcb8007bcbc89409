// Monotonic millisecond clock for every time-out and wait. 64 bits: it never wraps.
#pragma once

#include <cstdint>

namespace r5 {

std::int64_t Now_Ms();

}  // namespace r5
