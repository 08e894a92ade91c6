#pragma once
// The Info tab's conversation log. A paragraph too long to lay out at once is shown in several
// blocks (TContinuedBlock); text copied, cut or dragged from the memo joins them as the saved
// log does, so a selection across a cut carries no line break the log does not have.

#include <QTextEdit>

class TLogMemo : public QTextEdit {
    Q_OBJECT
public:
    explicit TLogMemo(QWidget* parent);

protected:
    QMimeData* createMimeDataFromSelection() const override;

private:
    // At the start of an empty block the caret takes the format of the break before it: text
    // typed there must not carry that break's mark, nor pass it on to a break typed after it.
    void DropBreakMark(const QTextCharFormat& format);
};
