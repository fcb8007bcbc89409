#include "core/forms/caption.h"

#include "core/forms/form_texts.h"

namespace r5 {

std::string Caption_Text(bool minimised, const std::string& areaTitle) {
    if (minimised) return kProductTitleShort;
    return std::string(kProductTitle) + "　" + areaTitle;
}

}  // namespace r5
