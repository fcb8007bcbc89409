// Form services shared by every window: centring, the icon, the caption.
#pragma once

#include <QString>

class QWidget;

namespace r5 {

struct ProductTitles;

// Centres the window on its screen (sized to its contents first when not shown yet).
void Center_Form(QWidget* window);

// Gives `dst` the window icon of `src` (callers pass the main window as the source).
void Copy_FormProp(QWidget* dst, QWidget* src);

// The long product title, a full-width blank and `areaTitle`; the short title while minimised.
void Set_Caption(QWidget* window, const ProductTitles& titles, const QString& areaTitle);
// With the settings tool's titles.
void Set_Caption(QWidget* window, const QString& areaTitle);

}  // namespace r5
