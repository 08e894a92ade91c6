#include "gui/common/TStatusHold.h"

#include <QCoreApplication>
#include <QEvent>

TStatusHold::TStatusHold(QObject* parent) : QObject(parent) {}

void TStatusHold::Hold() {
    if (FHeld)
        return;
    FHeld = true;
    // The whole program's events, and only while holding: a press may land on any control.
    QCoreApplication::instance()->installEventFilter(this);
}

bool TStatusHold::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        FHeld = false;
        QCoreApplication::instance()->removeEventFilter(this);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
