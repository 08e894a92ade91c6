#pragma once
// A block of the log memo that continues the paragraph of the block before it. A paragraph
// too long for the memo to lay out at once is shown as several blocks (see DisplayBlocks.h),
// and whatever reads the memo's text back joins them again, so the paragraph is still the one
// line it was.
//
// The mark is a property of the break's own character format, since that character is what
// joining, splitting and undoing carry along: deleting the break takes the mark with it, undo
// puts the break back as it was, and a break typed or pasted takes the format of the text before
// it, which has no mark. (A block's user state would not do: Qt gives two joined blocks the
// second one's state.) The one character whose format a mark could leak into is text typed at
// the start of an empty block after a marked break; the memo drops the mark from its caret's
// format (TLogMemo).

#include <QString>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

class TContinuedBlock {
public:
    // The format for the break before a continuing block.
    static QTextCharFormat MarkedBreak(QTextCharFormat format);
    static QTextCharFormat Unmarked(QTextCharFormat format);
    static bool IsMarked(const QTextCharFormat& format);
    static bool IsMarked(const QTextBlock& block);
    // Whether a marked block starts inside the selection, so that its text has a break to join.
    static bool AnyMarkedIn(const QTextCursor& selection);
    // The document's plain text as QTextDocument::toPlainText gives it, without the line break
    // before each marked block.
    static QString PlainText(const QTextDocument& document);
    // The same for the selected text, as a copy gives it.
    static QString PlainText(const QTextCursor& selection);

private:
    static constexpr int ContinuesParagraph = QTextFormat::UserProperty + 1;

    // `text` is plain text of the document from position `from` on, a character for each.
    static QString WithoutBreaksBeforeMarked(const QString& text, const QTextDocument& document, int from);
};
