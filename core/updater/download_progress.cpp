#include "core/updater/download_progress.h"

#include "core/updater/full_width.h"

namespace r5 {
namespace {

// a / b to the nearest whole number, halves up; a >= 0, b > 0.
std::int64_t RoundedDiv(std::int64_t a, std::int64_t b) {
    return (a + b / 2) / b;
}

}  // namespace

std::string Calc_Percent(int total, int done) {
    if (total == 0) return "";
    // In integers: a quotient in floating point can land just below a whole percentage.
    return std::to_string(static_cast<std::int64_t>(done) * 100 / total);
}

std::string Percent_Text(int total, int done) {
    return To_FullWidth(Calc_Percent(total, done)) + "％終了";
}

std::int64_t Remaining_Seconds(std::int64_t elapsedMs, int acknowledged, int blocksLeft) {
    const std::int64_t perBlockMs = RoundedDiv(elapsedMs, acknowledged);
    return RoundedDiv(perBlockMs * blocksLeft, 1000);
}

std::string Remaining_Text(std::int64_t seconds) {
    return "あと約" + To_FullWidth(std::to_string(seconds)) + "秒";
}

}  // namespace r5
