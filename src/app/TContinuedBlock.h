#pragma once
// A block of the log memo that continues the paragraph of the block before it. A paragraph
// too long for the memo to lay out at once is shown as several blocks (see DisplayBlocks.h),
// and whatever reads the memo's text back joins them again, so the paragraph is still the one
// line it was. The mark is the block's user state: Qt gives a block made by Enter or by pasted
// line breaks none, so a break the user makes stays a line break, and when two blocks are
// joined the first one's mark is kept, so joining a cut paragraph's pieces changes nothing.

#include <QString>
#include <QTextBlock>
#include <QTextDocument>

class TContinuedBlock {
public:
    static void Mark(QTextBlock block);
    static bool IsMarked(const QTextBlock& block);
    // The document's plain text as QTextDocument::toPlainText gives it, without the line break
    // before each marked block.
    static QString PlainText(const QTextDocument& document);

private:
    static constexpr int ContinuesParagraph = 1; // any other user state is an ordinary block
};
