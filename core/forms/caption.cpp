/*
 * Builds captions: the minimised title alone, else the full title, a full-width blank and the area
 * title; the shorter overload uses the settings tool's titles.
 */
#include "core/forms/caption.h"

#include "core/forms/form_texts.h"

namespace r5 {

std::string Caption_Text(const ProductTitles& titles, bool minimised,
                         const std::string& areaTitle) {
    if (minimised) return titles.minimised;
    return std::string(titles.full) + "　" + areaTitle;
}

std::string Caption_Text(bool minimised, const std::string& areaTitle) {
    return Caption_Text({kProductTitle, kProductTitleShort}, minimised, areaTitle);
}

}  // namespace r5
