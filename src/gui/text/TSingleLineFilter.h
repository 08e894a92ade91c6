#pragma once
// A single-line field as the original platform has it: text pasted or dropped into it is cut
// at its first CR, LF or NUL, so a word never takes a line break from a spreadsheet cell or a
// copied line (a word file has no way to store one). Text the program sets is left alone.

#include <QClipboard>
#include <QObject>
#include <QString>

class QLineEdit;

class TSingleLineFilter : public QObject {
    Q_OBJECT
public:
    explicit TSingleLineFilter(QLineEdit* edit);

    // The part of `text` before its first CR, LF or NUL: all of it when it has none.
    static QString FirstLine(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Paste(QClipboard::Mode mode);
    bool Drop(QEvent* event);
    void ShowContextMenu(QEvent* event);

    QLineEdit* FEdit;
};
