/*
 * Window helpers used by every form: centring in the screen's available area, copying a window
 * icon, and building the caption from product titles, where the minimised state picks the short
 * title.
 */
#include "ui/form_services.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "core/forms/caption.h"
#include "core/forms/window_texts.h"

namespace r5 {

void Center_Form(QWidget* window) {
    // A window that is not shown yet is sized first so centring uses its real size; e.g. a 400x300
    // window in a 1920x1040 area at the origin goes to (760, 370).
    if (!window->isVisible()) window->adjustSize();
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    window->move(area.x() + (area.width() - window->width()) / 2,
                 area.y() + (area.height() - window->height()) / 2);
}

void Copy_FormProp(QWidget* dst, QWidget* src) {
    if (src) dst->setWindowIcon(src->windowIcon());
}

void Set_Caption(QWidget* window, const ProductTitles& titles, const QString& areaTitle) {
    window->setWindowTitle(QString::fromStdString(
        Caption_Text(titles, window->isMinimized(), areaTitle.toStdString())));
}

void Set_Caption(QWidget* window, const QString& areaTitle) {
    Set_Caption(window, kSettingsToolTitles, areaTitle);
}

}  // namespace r5
