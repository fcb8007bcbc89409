/*
 * Draws a lamp of fixed size as an antialiased ellipse with a black outline, filled with the
 * colour last set.
 */
#include "settings_tool/info/status_lamp.h"

#include <QPainter>

namespace r5 {

StatusLamp::StatusLamp(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    // The size is fixed to the 16 by 16 hint, so layouts never stretch the lamp.
    setFixedSize(sizeHint());
}

void StatusLamp::SetColour(const QColor& colour) {
    colour_ = colour;
    update();
}

void StatusLamp::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setBrush(colour_);
    // Inset by one pixel on each side so the outline is not clipped at the widget's edge.
    painter.drawEllipse(rect().adjusted(1, 1, -1, -1));
}

}  // namespace r5
