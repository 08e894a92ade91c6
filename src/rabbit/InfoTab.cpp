// The Info tab: the rabbit, its buttons and the conversation log.

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include "app/UTango.h"
#include "controls/TCuteButton.h"
#include "rabbit/RabbitLines.h"
#include "words/SjisQString.h"

void TForm1::BindInfoTab() {
    connect(CLSBtn, &TCuteButton::clicked, this, Guard(&TForm1::CLSBtnClick));
}

void TForm1::MemoWriteLine(const QString& text) {
    QTextCursor cursor = Memo1->textCursor();
    // A caret left at the end keeps the format just set on it; moving it would drop that.
    if (cursor.hasSelection() || !cursor.atEnd()) {
        cursor.clearSelection();
        cursor.movePosition(QTextCursor::End);
    }
    // Text the user typed at the end has no line break yet: it gets one before ours.
    if (!cursor.block().text().isEmpty())
        cursor.insertBlock();
    cursor.insertText(text);
    cursor.insertBlock();
    Memo1->setTextCursor(cursor);
}

void TForm1::MemoSetColor(const QColor& color) {
    QTextCharFormat format;
    format.setForeground(color);
    Memo1->mergeCurrentCharFormat(format);
}

void TForm1::MemoSetSize(int points) {
    QTextCharFormat format;
    format.setFontPointSize(points);
    Memo1->mergeCurrentCharFormat(format);
}

void TForm1::MemoSetAlignment(Qt::Alignment alignment) {
    Memo1->setAlignment(alignment);
}

void TForm1::CLSBtnClick() {
    QCoreApplication::processEvents();
    Memo1->clear();
    MemoWriteLine(SjisToQString(BannerTitle));
    Memo1->selectAll();
    MemoSetAlignment(Qt::AlignHCenter);
    MemoSetColor(QColor(0, 0, 255));
    MemoSetSize(32);
    // From position 7 on: past the end, so this sets the caret's format for what follows.
    QTextCursor cursor = Memo1->textCursor();
    const int end = cursor.document()->characterCount() - 1;
    cursor.setPosition(std::min(7, end));
    cursor.setPosition(std::min(7 + 11, end), QTextCursor::KeepAnchor);
    Memo1->setTextCursor(cursor);
    MemoSetColor(Qt::black);
    MemoSetSize(9);
    MemoWriteLine(SjisToQString(BannerAuthor));
    MemoWriteLine(QString());
    MemoSetAlignment(Qt::AlignLeft);
}
