#pragma once
// A picture drawn transparently: the colour of its bottom-left pixel is left unpainted, so the
// rabbit stands on the page without a box around it.

#include <QImage>
#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent);

    // The image keeps its own copy of the picture.
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return FPicture; }

signals:
    void clicked();
    void mouseMoved(Qt::KeyboardModifiers shift, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage FPicture;
    QPixmap FShown;
    bool FPressed = false;
};
