/*
 * Builds a masked pixmap once per picture, so painting only draws it, and turns mouse events into
 * click and move signals.
 */
#include "gui/widgets/TImage.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
}

void TImage::SetPicture(const QImage& picture) {
    FPicture = picture;
    // A null picture leaves this empty, and paintEvent then draws nothing.
    FShown = QPixmap();
    if (!picture.isNull()) {
        FShown = QPixmap::fromImage(picture);
        const QColor background = picture.pixelColor(0, picture.height() - 1);
        // Pixels of this colour inside the figure turn transparent too.
        FShown.setMask(QBitmap::fromImage(
            picture.createMaskFromColor(background.rgb(), Qt::MaskInColor)));
    }
    update();
}

void TImage::paintEvent(QPaintEvent*) {
    if (FShown.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, FShown);
}

void TImage::mousePressEvent(QMouseEvent* event) {
    // Pressing another button during a left press cancels the click.
    FPressed = event->button() == Qt::LeftButton;
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    // A click is a press and a release over the picture, as with a button.
    const bool wasPressed = FPressed;
    FPressed = false;
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void TImage::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit mouseMoved(event->modifiers(), at.x(), at.y());
}
