// The Info tab: the rabbit, its buttons and the conversation log.

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include "app/HomePage.h"
#include "app/TContinuedBlock.h"
#include "app/TImage.h"
#include "app/UTango.h"
#include "controls/TCuteButton.h"
#include "rabbit/DisplayBlocks.h"
#include "rabbit/HaikuMaker.h"
#include "rabbit/LogFile.h"
#include "rabbit/RabbitLines.h"
#include "rabbit/SentenceMaker.h"
#include "words/SjisQString.h"

namespace {

// The word picker keeps the window alive while it works, as the one place it yields.
void LetEventsRun() {
    QCoreApplication::processEvents();
}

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

} // namespace

void TForm1::BindInfoTab() {
    connect(CLSBtn, &TCuteButton::clicked, this, Guard(&TForm1::CLSBtnClick));
    connect(SpeakBtn, &TCuteButton::clicked, this, Guard(&TForm1::SpeakBtnClick));
    connect(CuteButton1, &TCuteButton::clicked, this, Guard(&TForm1::CuteButton1Click));
    connect(HaikuBtn, &TCuteButton::clicked, this, Guard(&TForm1::HaikuBtnClick));
    connect(SysInfoBtn, &TCuteButton::clicked, this, Guard(&TForm1::SysInfoBtnClick));
    connect(TatakuBtn, &TCuteButton::clicked, this, Guard(&TForm1::TatakuBtnClick));
    connect(imgRabit, &TImage::clicked, this, Guard(&TForm1::imgRabitClick));
    connect(Timer2, &QTimer::timeout, this, Guard(&TForm1::Timer2Timer));
    connect(LogSave1, &QAction::triggered, this, Guard(&TForm1::SaveLog1Click));
    connect(SaveLog1, &QAction::triggered, this, Guard(&TForm1::SaveLog1Click));
    connect(LogOpen1, &QAction::triggered, this, Guard(&TForm1::LogOpen1Click));
    connect(OpenLog1, &QAction::triggered, this, Guard(&TForm1::LogOpen1Click));
    connect(Cut1, &QAction::triggered, this, Guard(&TForm1::Cut1Click));
    connect(Copy2, &QAction::triggered, this, Guard(&TForm1::Copy2Click));
    connect(Paste1, &QAction::triggered, this, Guard(&TForm1::Paste1Click));
    connect(imgRabit, &TImage::mouseMoved, this, Guard(&TForm1::imgRabitMouseMove));
    connect(SysInfoBtn, &TCuteButton::mouseMoved, this, Guard(&TForm1::SysInfoBtnMouseMove));
    connect(SpeakBtn, &TCuteButton::mouseMoved, this, Guard(&TForm1::SpeakBtnMouseMove));
    connect(CuteButton1, &TCuteButton::mouseMoved, this, Guard(&TForm1::CuteButton1MouseMove));
    connect(HaikuBtn, &TCuteButton::mouseMoved, this, Guard(&TForm1::HaikuBtnMouseMove));
    connect(TatakuBtn, &TCuteButton::mouseMoved, this, Guard(&TForm1::TatakuBtnMouseMove));
}

void TForm1::MemoWriteLine(const QString& text) {
    QTextCursor cursor = Memo1->textCursor();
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
    if (!cursor.block().text().isEmpty()) {
        cursor.insertBlock();
        cursor.insertText(text);
    } else {
        cursor.insertText(text);
        cursor.insertBlock();
    }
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
    // A clear keeps the caret's character format, which after an opened log may be bold,
    // italic, underlined, in another font, size or colour. The banner and all that follows
    // start from the memo's own format, as after start-up.
    Memo1->setCurrentCharFormat(QTextCharFormat());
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

void TForm1::MemoShowRichText(const TRichText& text) {
    // Blocks of a few kilobytes rather than the log's paragraphs: see DisplayBlocks.h.
    const std::vector<TDisplayBlock> blocks = DisplayBlocksOf(text);
    QTextDocument* document = Memo1->document();
    Memo1->clear();
    // The memo's own caret would ride along at the end of every insert, and setting it back
    // afterwards would make the memo lay out the whole log to find where it was.
    Memo1->setTextCursor(QTextCursor());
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
    Memo1->setTextCursor(QTextCursor(document));
}

void TForm1::SpeakBtnClick() {
    MemoWriteLine(QString());
    MemoWriteLine(SjisToQString(MakeSentence(TangoList, RandomGenerator(), LetEventsRun)));
}

void TForm1::CuteButton1Click() {
    MemoWriteLine(QString());
    MemoWriteLine(SjisToQString(MakeOneWordRemark(TangoList, RandomGenerator(), LetEventsRun)));
}

void TForm1::HaikuBtnClick() {
    MemoWriteLine(QString());
    MemoWriteLine(SjisToQString(MakeHaiku(TangoList, RandomGenerator())));
}

void TForm1::Timer2Timer() {
    // On other pages the rabbit, its hop and its stun stay as they are.
    if (PC->currentWidget() != TabSheet4)
        return;
    const TRabbitPose pose = FRabbit.Step(Memo1->x(), Memo1->width(), RandomGenerator());
    if (pose.Moved)
        imgRabit->move(pose.Left, pose.Top);
    imgRabit->SetPicture(imglst2.value(pose.Picture));
}

void TForm1::TatakuBtnClick() {
    MemoSetColor(QColor::fromRgb(static_cast<QRgb>(RandomColour(RandomGenerator()))));
    MemoWriteLine(QString());
    MemoWriteLine(SjisToQString(StruckLine));
    const QColor labelColour = QColor::fromRgb(static_cast<QRgb>(RandomColour(RandomGenerator())));
    Label4->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(labelColour.name()));
    FRabbit.Strike();
    Timer2Timer();
}

void TForm1::imgRabitClick() {
    Dialogs().Beep();
    for (const std::string& line : CaughtLines())
        MemoWriteLine(SjisToQString(line));
    MemoWriteLine(HomePageAddress());
}

void TForm1::SysInfoBtnClick() {
    MemoWriteLine(QString());
    MemoSetSize(12);
    MemoWriteLine(SjisToQString(HealthCheckHeading));
    MemoSetSize(9);
    MemoWriteLine(QString());
    MemoWriteLine(SjisToQString(WordCountLine(TangoList.Count())));
}

void TForm1::SaveLog1Click() {
    const QString file = Dialogs().SaveFile(InWordFileFolder(sdLog));
    if (file.isEmpty())
        return;
    const TCp932Encoding saved = SaveLogFile(NativePath(file), TContinuedBlock::PlainText(*Memo1->document()).toStdString());
    if (!saved.Ok())
        WarnBox(QStringLiteral("「%1」はShift-JISで保存できない文字です。ログは保存されませんでした。")
                    .arg(QString::fromStdString(saved.Unencodable)));
}

void TForm1::LogOpen1Click() {
    const QString file = Dialogs().OpenFile(InWordFileFolder(odLog));
    if (file.isEmpty())
        return;
    // Read first: a file that cannot be read leaves the log as it was.
    MemoShowRichText(ReadLogFile(NativePath(file)));
}

void TForm1::Cut1Click() {
    Memo1->cut();
}

void TForm1::Copy2Click() {
    Memo1->copy();
}

void TForm1::Paste1Click() {
    Memo1->paste();
}

void TForm1::imgRabitMouseMove(Qt::KeyboardModifiers, int, int) {
    StatusText(SjisToQString(RabbitHint));
}

void TForm1::SysInfoBtnMouseMove(Qt::KeyboardModifiers, int, int) {
    StatusText(SjisToQString(WordCountHint(TangoList.Count())));
}

void TForm1::SpeakBtnMouseMove(Qt::KeyboardModifiers, int, int) {
    StatusText(SjisToQString(SpeakHint));
}

void TForm1::CuteButton1MouseMove(Qt::KeyboardModifiers, int, int) {
    StatusText(SjisToQString(OneWordHint));
}

void TForm1::HaikuBtnMouseMove(Qt::KeyboardModifiers, int, int) {
    StatusText(SjisToQString(HaikuHint));
}

void TForm1::TatakuBtnMouseMove(Qt::KeyboardModifiers, int, int) {
    StatusText(SjisToQString(TatakuHint));
}
