#pragma once
// A drawn-only filled figure: the memo's rounded frame and the coloured ground strip.

#include <QColor>
#include <QWidget>

enum TShapeType { stRectangle, stRoundRect };

class TShape : public QWidget {
    Q_OBJECT
public:
    TShape(TShapeType type, const QColor& fill, const QColor& outline, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TShapeType FType;
    QColor FFill;
    QColor FOutline;
};
