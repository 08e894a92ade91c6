#pragma once
// What screen readers and desktop automation see of a flat colour button: a push button named
// by its caption (without the access-letter mark) that can be pressed.

#include <QAccessibleWidget>

class TCuteButton;

class TCuteButtonAccessible : public QAccessibleWidget {
public:
    explicit TCuteButtonAccessible(TCuteButton* button);

    // The factory Qt asks for the interface of each object; installed once by the first button.
    static QAccessibleInterface* Factory(const QString& className, QObject* object);

    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

private:
    TCuteButton* Button() const;
};
