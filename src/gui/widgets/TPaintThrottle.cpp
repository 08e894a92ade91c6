#include "gui/widgets/TPaintThrottle.h"

TPaintThrottle::TPaintThrottle(QWidget* widget) : FWidget(widget) {
    FSincePaint.start();
    FWidget->setUpdatesEnabled(false);
}

TPaintThrottle::~TPaintThrottle() {
    if (FWidget)
        FWidget->setUpdatesEnabled(true);
}

void TPaintThrottle::BeforeYield() {
    if (!FWidget || FSincePaint.elapsed() < FrameMs)
        return;
    // Enabling asks for a repaint of the whole widget, which the yield then carries out.
    FWidget->setUpdatesEnabled(true);
    FSincePaint.restart();
    FOpen = true;
}

void TPaintThrottle::AfterYield() {
    if (!FOpen || !FWidget)
        return;
    FWidget->setUpdatesEnabled(false);
    FOpen = false;
}
