// The window caption rule: the short product title while minimised, otherwise the long one, a
// full-width blank and the area title.
#pragma once

#include <string>

namespace r5 {

// A program's titles: in full, and short for a minimised window.
struct ProductTitles {
    const char* full;
    const char* minimised;
};

std::string Caption_Text(const ProductTitles& titles, bool minimised, const std::string& areaTitle);
// With the settings tool's titles.
std::string Caption_Text(bool minimised, const std::string& areaTitle);

}  // namespace r5
