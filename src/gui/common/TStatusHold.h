#pragma once
// What start-up says in the status bar (the dictionary a first start opened, a file still to be
// made) is said once, before the user has looked: the idle remarks leave it there until the user
// next presses a key or a mouse button anywhere in the program.

#include <QObject>

class TStatusHold : public QObject {
    Q_OBJECT
public:
    explicit TStatusHold(QObject* parent);

    void Hold();
    bool Held() const { return FHeld; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool FHeld = false;
};
