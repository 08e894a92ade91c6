#pragma once
// Stands in for the half-width katakana input mode of an edit: kana the input method commits
// into the watched edit arrive as half-width katakana, the form a reading is searched in, and
// its ？ as the "?" the wildcard search takes.
// Only the commit is rewritten; the composition on screen stays as the input method draws it.

#include <QObject>

class QWidget;

class THalfWidthKanaFilter : public QObject {
    Q_OBJECT
public:
    // Watches `edit` and lives as long as it does.
    explicit THalfWidthKanaFilter(QWidget* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
