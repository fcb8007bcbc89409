// What the progress window shows during a download: the share of blocks sent and, every eight
// acknowledged blocks, the time still needed. Texts in full-width digits.
#pragma once

#include <cstdint>
#include <string>

namespace r5 {

// The whole percentage of done in total, cut toward zero ("33" for 1 of 3); "" when total is 0.
std::string Calc_Percent(int total, int done);

// The percentage label: "３３％終了".
std::string Percent_Text(int total, int done);

// The remaining seconds: the average time per acknowledged block, to the nearest millisecond,
// times the blocks left, to the nearest second.
std::int64_t Remaining_Seconds(std::int64_t elapsedMs, int acknowledged, int blocksLeft);

// The remaining-time label: "あと約１２秒".
std::string Remaining_Text(std::int64_t seconds);

}  // namespace r5
