#include "gui/widgets/TLogMemo.h"

#include "gui/widgets/TContinuedBlock.h"
#include "gui/widgets/TSlicedLayout.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <string>
#include <utility>
#include <vector>

#include "core/log/TRichText.h"

namespace {

Qt::Alignment AlignmentOf(TRichAlignment alignment) {
    switch (alignment) {
    case raCenter: return Qt::AlignHCenter;
    case raRight: return Qt::AlignRight;
    case raJustify: return Qt::AlignJustify;
    default: return Qt::AlignLeft;
    }
}

// Only what the file states: the rest stays the memo's own (its font, size and colour).
QTextCharFormat CharFormatOf(const TRichFormat& format) {
    QTextCharFormat charFormat;
    if (format.Colour >= 0)
        charFormat.setForeground(QColor::fromRgb(static_cast<QRgb>(format.Colour)));
    if (format.SizeHalfPoints > 0)
        charFormat.setFontPointSize(format.SizeHalfPoints / 2.0);
    charFormat.setFontWeight(format.Bold ? QFont::Bold : QFont::Normal);
    charFormat.setFontItalic(format.Italic);
    charFormat.setFontUnderline(format.Underline);
    return charFormat;
}

// Whether the line of the log that `block` ends is empty: an emptied last piece of a cut line
// still ends the text of the pieces before it.
bool EndsEmptyLine(QTextBlock block) {
    for (;; block = block.previous()) {
        if (!block.text().isEmpty())
            return false;
        if (!TContinuedBlock::IsMarked(block))
            return true;
    }
}

} // namespace

TLogMemo::TLogMemo(QWidget* parent) : QTextEdit(parent), FLayout(new TSlicedLayout(document())) {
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

void TLogMemo::keyPressEvent(QKeyEvent* event) {
    // On an empty block whose format is not the default (every block of an opened log carries
    // its alignment) the editor resets the block's format at the first Enter instead of
    // breaking the line. Enter must always break it.
    if (event == QKeySequence::InsertParagraphSeparator && !isReadOnly() &&
        textCursor().block().text().isEmpty()) {
        QTextCursor cursor = textCursor();
        cursor.insertBlock();
        setTextCursor(cursor);
        ensureCursorVisible();
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void TLogMemo::insertFromMimeData(const QMimeData* source) {
    // Pasted over a whole piece of a cut line, the text would take the format of the marked
    // break before the piece, and its own line breaks would join the lines again as if the cut
    // had made them. The selection goes first, and the caret drops the mark, in one undo step.
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    cursor.setCharFormat(TContinuedBlock::Unmarked(cursor.charFormat()));
    setTextCursor(cursor);
    QTextEdit::insertFromMimeData(source);
    cursor.endEditBlock();
}

void TLogMemo::DropBreakMark(const QTextCharFormat& format) {
    // With a selection the format would be set on the selected text, marked breaks and all.
    if (!TContinuedBlock::IsMarked(format) || textCursor().hasSelection())
        return;
    setCurrentCharFormat(TContinuedBlock::Unmarked(format));
}

void TLogMemo::WriteLine(const QString& text) {
    // Writing at the end, and showing the caret there, would lay out all the text before it
    // at once. Events run meanwhile may move the caret: it is read afterwards.
    FLayout->Finish();
    QTextCursor cursor = textCursor();
    // A caret left at the end keeps the format just set on it; moving it would drop that.
    if (cursor.hasSelection() || !cursor.atEnd()) {
        cursor.clearSelection();
        cursor.movePosition(QTextCursor::End);
        // At the end of an emptied piece of a cut paragraph the caret takes the format of the
        // break before it, mark and all, which would pass on to the breaks written here.
        cursor.setCharFormat(TContinuedBlock::Unmarked(cursor.charFormat()));
    }
    // Text the user typed at the end has no line break yet: the break goes before ours instead
    // of after it, so the user's text and ours each end up on a line of their own.
    // One undo step: undoing half of it would leave a line the log never had.
    cursor.beginEditBlock();
    if (!EndsEmptyLine(cursor.block())) {
        cursor.insertBlock();
        cursor.insertText(text);
    } else {
        cursor.insertText(text);
        cursor.insertBlock();
    }
    cursor.endEditBlock();
    setTextCursor(cursor);
}

void TLogMemo::SetColor(const QColor& color) {
    QTextCharFormat format;
    format.setForeground(color);
    mergeCurrentCharFormat(format);
}

void TLogMemo::SetSize(int points) {
    QTextCharFormat format;
    format.setFontPointSize(points);
    mergeCurrentCharFormat(format);
}

void TLogMemo::SetAlignment(Qt::Alignment alignment) {
    QTextEdit::setAlignment(alignment);
}

void TLogMemo::ShowDisplayBlocks(const std::vector<TDisplayBlock>& blocks) {
    // Blocks of a few kilobytes rather than the log's paragraphs: see DisplayBlocks.h.
    QTextDocument* document = this->document();
    clear();
    // The memo's own caret would ride along at the end of every insert, and setting it back
    // afterwards would make the memo lay out the whole log to find where it was.
    setTextCursor(QTextCursor());
    // An opened log replaces the memo's content as a whole: there is nothing to undo run by run.
    document->setUndoRedoEnabled(false);
    // One edit that starts from an empty document: the memo then lays the text out once, when
    // it is all there, and lazily, a screenful first and the rest while the window is idle.
    // One insert after the other, each laid out at once, took minutes for a paragraph of
    // thousands of colour changes.
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    document->clear();
    cursor = QTextCursor(document);
    // Text goes in as long stretches as possible: blocks of the same alignment and runs of the
    // same format are one insert, whose breaks start blocks of the same format.
    std::string pending; // UTF-8, turned into one QString per insert
    TRichFormat pendingFormat;
    // A log uses few formats over and over, often two in turn: each is built once and handed
    // over as the same object every time, which the editor then finds in its table at once.
    std::vector<std::pair<TRichFormat, QTextCharFormat>> charFormats;
    const auto charFormatOf = [&](const TRichFormat& format) -> const QTextCharFormat& {
        for (const auto& [rich, charFormat] : charFormats) {
            if (rich == format)
                return charFormat;
        }
        if (charFormats.size() == 16)
            charFormats.erase(charFormats.begin());
        return charFormats.emplace_back(format, CharFormatOf(format)).second;
    };
    const auto flush = [&] {
        if (!pending.empty())
            cursor.insertText(QString::fromStdString(pending), charFormatOf(pendingFormat));
        pending.clear();
    };
    const std::string paragraphBreak = QString(QChar::ParagraphSeparator).toStdString();
    const auto setAlignment = [&](TRichAlignment alignment) {
        QTextBlockFormat blockFormat = cursor.blockFormat();
        blockFormat.setAlignment(AlignmentOf(alignment));
        cursor.setBlockFormat(blockFormat);
    };
    TRichAlignment alignment = raLeft;
    bool first = true;
    for (const TDisplayBlock& block : blocks) {
        if (first) {
            setAlignment(block.Alignment);
        } else if (block.ContinuesParagraph) {
            flush();
            cursor.insertBlock(cursor.blockFormat(), TContinuedBlock::MarkedBreak(charFormatOf(pendingFormat)));
        } else {
            // The break takes the format of the text before it, as a typed one would.
            pending += paragraphBreak;
            if (block.Alignment != alignment) {
                flush();
                setAlignment(block.Alignment);
            }
        }
        first = false;
        alignment = block.Alignment;
        for (const TRichRun& run : block.Runs) {
            if (!(run.Format == pendingFormat)) {
                flush();
                pendingFormat = run.Format;
            }
            pending += run.Text;
        }
    }
    flush();
    cursor.endEditBlock();
    document->setUndoRedoEnabled(true);
    // The top of the log on screen, as any opened file shows.
    setTextCursor(QTextCursor(document));
}

QString TLogMemo::PlainText() const {
    return TContinuedBlock::PlainText(*document());
}
