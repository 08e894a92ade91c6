#pragma once
// The Info tab's conversation log. A paragraph too long to lay out at once is shown in several
// blocks (TContinuedBlock); text copied, cut or dragged from the memo joins them as the saved
// log does, so a selection across a cut carries no line break the log does not have.

#include <QTextEdit>
#include <vector>

#include "core/log/DisplayBlocks.h"

class TSlicedLayout;

class TLogMemo : public QTextEdit {
    Q_OBJECT
public:
    explicit TLogMemo(QWidget* parent);

    // The operations every rabbit command is built from. A line goes at the end of the log,
    // on a line of its own, in the format the caret has there. Writing it needs the whole log
    // laid out: what is not yet is laid out first, a slice at a time with the window's events
    // run in between (see TSlicedLayout).
    void WriteLine(const QString& text);
    void SetColor(const QColor& color);
    void SetSize(int points);
    void SetAlignment(Qt::Alignment alignment);
    // An opened log in place of what the memo held, with its colours, sizes and alignments:
    // its display blocks, as DisplayBlocksOf gives them.
    void ShowDisplayBlocks(const std::vector<TDisplayBlock>& blocks);
    // The log as its file holds it: the pieces of a cut paragraph joined again.
    QString PlainText() const;

protected:
    QMimeData* createMimeDataFromSelection() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // At the start of an empty block the caret takes the format of the break before it: text
    // typed there must not carry that break's mark, nor pass it on to a break typed after it.
    void DropBreakMark(const QTextCharFormat& format);

    TSlicedLayout* FLayout;
};
