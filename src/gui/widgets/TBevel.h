#pragma once
// A drawn-only 3D frame or separator line, painted beneath the page's real controls.

#include <QWidget>

enum TBevelShape { bsBox, bsTopLine };
enum TBevelStyle { bsLowered, bsRaised };

class TBevel : public QWidget {
    Q_OBJECT
public:
    TBevel(TBevelShape shape, TBevelStyle style, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TBevelShape FShape;
    TBevelStyle FStyle;
};
