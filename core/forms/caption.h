// The window caption rule: the short product title while minimised, otherwise the long one, a
// full-width blank and the area title.
#pragma once

#include <string>

namespace r5 {

std::string Caption_Text(bool minimised, const std::string& areaTitle);

}  // namespace r5
