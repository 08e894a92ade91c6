#include "app/TLogMemo.h"

#include "app/TContinuedBlock.h"

#include <QMimeData>

TLogMemo::TLogMemo(QWidget* parent) : QTextEdit(parent) {
    connect(this, &QTextEdit::currentCharFormatChanged, this, &TLogMemo::DropBreakMark);
}

QMimeData* TLogMemo::createMimeDataFromSelection() const {
    const QTextCursor selection = textCursor();
    if (!TContinuedBlock::AnyMarkedIn(selection))
        return QTextEdit::createMimeDataFromSelection();
    // Rich text would make a paragraph of each piece: across a cut the text goes out plain.
    auto* data = new QMimeData;
    data->setText(TContinuedBlock::PlainText(selection));
    return data;
}

void TLogMemo::DropBreakMark(const QTextCharFormat& format) {
    // With a selection the format would be set on the selected text, marked breaks and all.
    if (!TContinuedBlock::IsMarked(format) || textCursor().hasSelection())
        return;
    setCurrentCharFormat(TContinuedBlock::Unmarked(format));
}
