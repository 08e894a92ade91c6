#pragma once
// Ties a pop-up menu to the control that names it: a right click opens it, and its shortcuts act
// only while that control has the focus, ahead of the control's own use of the same keys
// (Ctrl+C in the grid copies the name, not the cell the view would copy).

#include <QObject>

class QMenu;
class QWidget;

class TPopupBinding : public QObject {
    Q_OBJECT
public:
    TPopupBinding(QWidget* control, QMenu* popup);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* FControl;
    QMenu* FPopup;
};
