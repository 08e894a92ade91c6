/*
 * Marks line breaks that only continue a paragraph, through a property on the break's character
 * format, and gives plain text with those breaks left out. IsMarked reads the property back from
 * the block after the break, and both PlainText forms go through WithoutBreaksBeforeMarked.
 */
#include "gui/widgets/TContinuedBlock.h"

#include <QTextDocumentFragment>

QTextCharFormat TContinuedBlock::MarkedBreak(QTextCharFormat format) {
    format.setProperty(ContinuesParagraph, true);
    return format;
}

QTextCharFormat TContinuedBlock::Unmarked(QTextCharFormat format) {
    format.clearProperty(ContinuesParagraph);
    return format;
}

bool TContinuedBlock::IsMarked(const QTextCharFormat& format) {
    return format.boolProperty(ContinuesParagraph);
}

bool TContinuedBlock::IsMarked(const QTextBlock& block) {
    // A block's character format is its break's; the first block has none.
    return block.position() > 0 && IsMarked(block.charFormat());
}

bool TContinuedBlock::AnyMarkedIn(const QTextCursor& selection) {
    const QTextDocument& document = *selection.document();
    // The search starts at the second block touched, as the first one's break lies before the
    // selection. A block starting right at the selection's end counts, since its break is the last
    // character selected.
    for (QTextBlock block = document.findBlock(selection.selectionStart()).next();
         block.isValid() && block.position() <= selection.selectionEnd(); block = block.next()) {
        if (IsMarked(block))
            return true;
    }
    return false;
}

QString TContinuedBlock::PlainText(const QTextDocument& document) {
    return WithoutBreaksBeforeMarked(document.toPlainText(), document, 0);
}

QString TContinuedBlock::PlainText(const QTextCursor& selection) {
    return WithoutBreaksBeforeMarked(selection.selection().toPlainText(), *selection.document(),
                                     selection.selectionStart());
}

// Character i of `text` must stand at document position `from` + i.
QString TContinuedBlock::WithoutBreaksBeforeMarked(const QString& text, const QTextDocument& document,
                                                   int from) {
    QString joined;
    qsizetype copiedUpTo = 0;
    for (QTextBlock block = document.findBlock(from).next();
         block.isValid() && block.position() <= from + text.size(); block = block.next()) {
        if (!IsMarked(block))
            continue;
        if (joined.isEmpty())
            joined.reserve(text.size());
        // The break is the character before the block.
        const qsizetype lineBreak = block.position() - 1 - from;
        // With "ab", a marked break and "cd" from 0, the block is at 3 and the break at 2: "ab" is
        // copied, and copying resumes at 3.
        joined.append(QStringView(text).mid(copiedUpTo, lineBreak - copiedUpTo));
        copiedUpTo = lineBreak + 1;
    }
    // A marked block sets this to at least 1, so 0 means nothing was cut.
    if (copiedUpTo == 0)
        return text;
    joined.append(QStringView(text).mid(copiedUpTo));
    return joined;
}
