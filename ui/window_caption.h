// The caption rule kept up to date: the long product title and the area title, the short title
// while the window is minimised.
#pragma once

#include <QString>

class QWidget;

namespace r5 {

struct ProductTitles;

// Sets `window`'s caption now and again on every resize and change of its state: minimising sends
// no resize event, so the state change is watched too.
void Keep_Caption(QWidget* window, const ProductTitles& titles, const QString& areaTitle);

}  // namespace r5
