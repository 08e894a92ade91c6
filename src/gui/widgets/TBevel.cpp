#include "gui/widgets/TBevel.h"

#include <QPainter>

TBevel::TBevel(TBevelShape shape, TBevelStyle style, QWidget* parent)
    : QWidget(parent), FShape(shape), FStyle(style) {
    // Clicks fall through to whatever lies beneath, as on a painted frame.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    // Sunken: dark on the upper-left edges, light on the lower-right; raised the other way.
    const QColor upperLeft = FStyle == bsLowered ? shadow : light;
    const QColor lowerRight = FStyle == bsLowered ? light : shadow;
    const int right = width() - 1;
    const int bottom = height() - 1;
    if (FShape == bsTopLine) {
        painter.setPen(upperLeft);
        painter.drawLine(0, 0, right, 0);
        painter.setPen(lowerRight);
        painter.drawLine(0, 1, right, 1);
        return;
    }
    painter.setPen(upperLeft);
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    painter.setPen(lowerRight);
    painter.drawLine(right, 0, right, bottom);
    painter.drawLine(0, bottom, right, bottom);
}
