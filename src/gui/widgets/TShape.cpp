/*
 * Paints one filled, outlined figure over the widget's whole area and lets mouse events through to
 * what lies beneath.
 */
#include "gui/widgets/TShape.h"

#include <QPainter>
#include <algorithm>

TShape::TShape(TShapeType type, const QColor& fill, const QColor& outline, QWidget* parent)
    : QWidget(parent), FType(type), FFill(fill), FOutline(outline) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(FOutline);
    painter.setBrush(FFill);
    // A one-pixel outline is drawn one pixel beyond a QRect's right and bottom edges, so the box
    // shrinks to keep it inside.
    const QRect box = rect().adjusted(0, 0, -1, -1);
    if (FType == stRectangle) {
        painter.drawRect(box);
        return;
    }
    // The corner ellipse spans a quarter of the shorter side.
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = std::min(width(), height()) / 8.0;
    painter.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}
