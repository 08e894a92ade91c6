/*
 * Turns tracking on so that moves arrive without a button held, and emits each before the base
 * handling.
 */
#include "gui/widgets/TPushButton.h"

#include <QMouseEvent>

TPushButton::TPushButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setMouseTracking(true);
}

void TPushButton::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit mouseMoved(event->modifiers(), at.x(), at.y());
    QPushButton::mouseMoveEvent(event);
}
