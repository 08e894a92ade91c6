#pragma once
// Holds a widget's repaints to about one per screen frame while a long command yields to the
// event loop after every step. The command may change what the widget shows at every step
// (the organise pass writes its progress after every word); painting each of 231,000 texts
// would cost far more than the work itself, and no eye sees more than one per frame. The
// widget's contents stay current all the time; only the painting is held back.

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

class TPaintThrottle {
public:
    explicit TPaintThrottle(QWidget* widget);
    // Paints are let through again, and the widget shows its latest contents.
    ~TPaintThrottle();
    TPaintThrottle(const TPaintThrottle&) = delete;
    TPaintThrottle& operator=(const TPaintThrottle&) = delete;

    // Around each yield: the widget may paint during the yield once a frame has passed.
    void BeforeYield();
    void AfterYield();

private:
    static constexpr int FrameMs = 16;
    QPointer<QWidget> FWidget;
    QElapsedTimer FSincePaint;
    bool FOpen = false;
};
