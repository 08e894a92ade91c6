#include "app/TContinuedBlock.h"

void TContinuedBlock::Mark(QTextBlock block) {
    block.setUserState(ContinuesParagraph);
}

bool TContinuedBlock::IsMarked(const QTextBlock& block) {
    // The first block has nothing to continue.
    return block.userState() == ContinuesParagraph && block.position() > 0;
}

QString TContinuedBlock::PlainText(const QTextDocument& document) {
    const QString text = document.toPlainText();
    QString joined;
    qsizetype copiedUpTo = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!IsMarked(block))
            continue;
        if (joined.isEmpty())
            joined.reserve(text.size());
        // Plain text has one character for each position: the break is the one before the block.
        const qsizetype lineBreak = block.position() - 1;
        joined.append(QStringView(text).mid(copiedUpTo, lineBreak - copiedUpTo));
        copiedUpTo = lineBreak + 1;
    }
    if (copiedUpTo == 0)
        return text;
    joined.append(QStringView(text).mid(copiedUpTo));
    return joined;
}
