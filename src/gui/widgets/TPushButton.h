#pragma once
// A push button that reports the pointer moving over it, for the Input tab's hover hints.

#include <QPushButton>

class TPushButton : public QPushButton {
    Q_OBJECT
public:
    TPushButton(const QString& caption, QWidget* parent);

signals:
    void mouseMoved(Qt::KeyboardModifiers shift, int x, int y);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};
