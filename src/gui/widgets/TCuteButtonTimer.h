#pragma once
// The pending timer of a delayed drop-down. Its button owns it and destroys it at the latest
// with itself.

#include <QTimer>

class TCuteButton;

class TCuteButtonTimer : public QTimer {
    Q_OBJECT
public:
    explicit TCuteButtonTimer(TCuteButton* button);

    TCuteButton* CuteButton() const { return FCuteButton; }

private:
    TCuteButton* FCuteButton;
};
