// The Info tab: the banner, the rabbit's walk on imgRabit, its buttons, the hints, and saving
// and opening the conversation log.

#include "LogFixtures.h"
#include "QtFixtureText.h"
#include <QClipboard>
#include <QDebug>
#include <QMimeData>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include "TLayoutWatch.h"
#include "TestWindow.h"
#include "TScriptedDialogs.h"
#include "gui/common/HomePage.h"
#include "gui/widgets/TImage.h"
#include "app/UTango.h"
#include "gui/widgets/TCuteButton.h"
#include "core/log/DisplayBlocks.h"
#include "core/log/LogFile.h"
#include "gui/text/SjisQString.h"
#include <QAction>
#include <QGuiApplication>
#include <QWidget>
#include "gui/widgets/TLogMemo.h"
#include "gui/widgets/TSlicedLayout.h"
#include "gui/info/TInfoTab.h"
#include "gui/notebook/TWordNotebook.h"
#include "Control.h"

namespace {

// A log of `lines` lines in four alignments, two sizes, two colours and with empty lines, most
// of them long enough to wrap.
std::string VariedRtfLog(size_t lines) {
    std::string rtf = "{\\rtf1\\ansi{\\colortbl;\\red255\\green0\\blue0;}\n";
    for (size_t i = 0; i < lines; ++i) {
        rtf += i % 40 < 16 ? "\\pard " : i % 40 < 24 ? "\\pard\\qc " : i % 40 < 32 ? "\\pard\\qr " : "\\pard\\qj ";
        if (i % 6 != 0)
            rtf += (i % 4 == 1 ? "{\\fs40 big " : "{\\cf1 red ") + std::to_string(i) + " words to wrap, words to wrap}";
        rtf += i % 9 == 0 ? "{\\fs40\\par}\n" : "\\par\n";
    }
    return rtf + "}";
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A seed under which the rabbit starts no hop in its first 24 steps on the ground.
constexpr int SeedWithoutHops = 12;

// Text and format of each stretch of one format, as "text|colour|size|bold|italic|underline".
QString Stretch(const std::string& text, const TRichFormat& f) {
    return QStringLiteral("%1|%2|%3|%4%5%6")
        .arg(QString::fromStdString(text))
        .arg(f.Colour, 0, 16)
        .arg(f.SizeHalfPoints)
        .arg(f.Bold)
        .arg(f.Italic)
        .arg(f.Underline);
}

// The stretches of one format in a list of runs: neighbours of one format are one stretch.
QStringList Stretches(const std::vector<TRichRun>& runs) {
    std::vector<TRichRun> merged;
    for (const TRichRun& run : runs) {
        if (!merged.empty() && merged.back().Format == run.Format)
            merged.back().Text += run.Text;
        else if (!run.Text.empty())
            merged.push_back(run);
    }
    QStringList stretches;
    for (const TRichRun& run : merged)
        stretches << Stretch(run.Text, run.Format);
    return stretches;
}

// A memo paragraph's runs, each format read back the way a log file states it.
std::vector<TRichRun> RunsOf(const QTextBlock& block) {
    std::vector<TRichRun> runs;
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        TRichFormat format;
        if (f.hasProperty(QTextFormat::ForegroundBrush))
            format.Colour = static_cast<int>(f.foreground().color().rgb() & 0xFFFFFF);
        if (f.hasProperty(QTextFormat::FontPointSize))
            format.SizeHalfPoints = qRound(f.fontPointSize() * 2);
        format.Bold = f.fontWeight() == QFont::Bold;
        format.Italic = f.fontItalic();
        format.Underline = f.fontUnderline();
        runs.push_back({it.fragment().text().toStdString(), format});
    }
    return runs;
}

} // namespace

class TestInfoTab : public QObject {
    Q_OBJECT

private:
    QTemporaryDir FDir;
    std::unique_ptr<TForm1> FForm;
    TScriptedDialogs* FDialogs = nullptr;

    QString PathOf(const QString& name) const { return FDir.filePath(name); }
    QTextEdit* Memo() const { return Control<TLogMemo>(FForm.get(), "Memo1"); }

    void Start() {
        FForm.reset();
        FForm = MakeTestWindow(QStringList(), FDialogs);
        FForm->Services().RandomGenerator().Seed(SeedWithoutHops);
        Control<QTabWidget>(FForm.get(), "PC")->setCurrentWidget(Control<QWidget>(FForm.get(), "TabSheet4"));
        FForm->show(); // the first showing writes the banner
        QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
    }

    QStringList Lines() const { return Memo()->toPlainText().split(QLatin1Char('\n')); }

    void OpenLog(const QString& path) {
        FDialogs->OpenResults << QStringList{path};
        Control<QAction>(FForm.get(), "LogOpen1")->trigger();
    }

    QByteArray SavedLog() {
        const QString path = PathOf("saved.txt");
        QFile::remove(path);
        FDialogs->SaveResults << path;
        Control<QAction>(FForm.get(), "SaveLog1")->trigger();
        return FileBytes(path);
    }

    // The top of the log as the memo draws it.
    QImage TopOfLog() const {
        QImage image(Memo()->viewport()->width(), 1500, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        Memo()->document()->drawContents(&painter, QRectF(image.rect()));
        return image;
    }

    QTextBlock Block(int number) const { return Memo()->document()->findBlockByNumber(number); }

    // The format of a block's first character.
    static QTextCharFormat FormatOf(const QTextBlock& block) {
        return block.begin().fragment().charFormat();
    }

    static Qt::Alignment AlignmentOf(const QTextBlock& block) {
        return block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    }

    QPoint RabbitAt() const { return Control<TImage>(FForm.get(), "imgRabit")->pos(); }

    // Every run of the log with its paragraph's alignment and its whole character format, then
    // the format the next text will take.
    QStringList Formats() const {
        QStringList formats;
        for (QTextBlock block = Memo()->document()->begin(); block.isValid(); block = block.next()) {
            for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
                QString format;
                QDebug(&format) << AlignmentOf(block) << it.fragment().charFormat().properties();
                formats << it.fragment().text() + format;
            }
        }
        QString caret;
        QDebug(&caret) << Memo()->currentCharFormat().properties();
        return formats << caret;
    }

private slots:
    void initTestCase() { QVERIFY(FDir.isValid()); }

    void cleanup() {
        CloseTestWindow(FForm);
    }

    void aLineAfterTextTypedAtTheEndTakesTheBreakBeforeIt() {
        Start();
        QTextCursor cursor = Memo()->textCursor();
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QStringLiteral("abc"));
        Memo()->setTextCursor(cursor);
        Control<TCuteButton>(FForm.get(), "SpeakBtn")->Click();
        // The empty line before a sentence only supplies the break "abc" lacked.
        const QStringList lines = Memo()->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 6); // Lopkin, By Morifune, empty, abc, the sentence, empty
        QCOMPARE(lines[3], QStringLiteral("abc"));
        QVERIFY(lines[4].endsWith(QStringLiteral("。")));
        QCOMPARE(lines[5], QString());
    }

    void theBannerIsLargeBlueAndCentredOverSmallBlack() {
        Start();
        QCOMPARE(Memo()->toPlainText(), QStringLiteral("Lopkin\nBy Morifune\n\n"));
        const QTextBlock title = Block(0), author = Block(1);
        QCOMPARE(AlignmentOf(title), Qt::AlignHCenter);
        QCOMPARE(FormatOf(title).foreground().color(), QColor(0, 0, 255));
        QCOMPARE(FormatOf(title).fontPointSize(), 32.0);
        QCOMPARE(AlignmentOf(author), Qt::AlignHCenter);
        QCOMPARE(FormatOf(author).foreground().color(), QColor(Qt::black));
        QCOMPARE(FormatOf(author).fontPointSize(), 9.0);

        // What follows the banner is left-aligned, black and 9 points.
        Control<TCuteButton>(FForm.get(), "SpeakBtn")->Click();
        const QTextBlock sentence = Block(Memo()->document()->blockCount() - 2);
        QVERIFY(sentence.text().endsWith(QStringLiteral("。")));
        QCOMPARE(AlignmentOf(sentence), Qt::AlignLeft);
        QCOMPARE(FormatOf(sentence).foreground().color(), QColor(Qt::black));
        QCOMPARE(FormatOf(sentence).fontPointSize(), 9.0);
    }

    void everyRabbitLineFollowsOneEmptyLine() {
        Start();
        FForm->Notebook().AddWord(Sjis("犬"), Sjis("ｲﾇ"), Sjis("名詞"));
        struct {
            TCuteButton* button;
            QRegularExpression line;
        } cases[] = {
            {Control<TCuteButton>(FForm.get(), "SpeakBtn"), QRegularExpression(QStringLiteral("^.+。$"))},
            {Control<TCuteButton>(FForm.get(), "CuteButton1"),
             QRegularExpression(QStringLiteral("^(\"犬\"って素敵！|\".+\" って知ってる？)$"))},
            {Control<TCuteButton>(FForm.get(), "HaikuBtn"), QRegularExpression(QStringLiteral("^犬(なれば|だけど)　.+　犬(なれば|だけど)$"))},
        };
        for (const auto& c : cases) {
            const QStringList before = Lines();
            c.button->Click();
            const QStringList after = Lines();
            QCOMPARE(after.size(), before.size() + 2);
            QCOMPARE(after[after.size() - 3], QString());
            QVERIFY2(c.line.match(after[after.size() - 2]).hasMatch(),
                     qPrintable(after[after.size() - 2]));
        }
    }

    void theHealthCheckCountsTheWordsInTwoSizes() {
        Start();
        Control<TCuteButton>(FForm.get(), "SysInfoBtn")->Click();
        QCOMPARE(Lines().mid(3), (QStringList{"", "健康状態チェック！", "", "現在の単語数 = 0", ""}));
        const int blocks = Memo()->document()->blockCount();
        QCOMPARE(FormatOf(Block(blocks - 4)).fontPointSize(), 12.0);
        QCOMPARE(FormatOf(Block(blocks - 2)).fontPointSize(), 9.0);
        FForm->Notebook().AddWord(Sjis("犬"), Sjis("ｲﾇ"), Sjis("名詞"));
        Control<TCuteButton>(FForm.get(), "SysInfoBtn")->Click();
        QCOMPARE(Lines()[Lines().size() - 2], QStringLiteral("現在の単語数 = 1"));
    }

    void theRabbitWalksOnlyOnTheInfoTab() {
        Start();
        const int left = Control<TLogMemo>(FForm.get(), "Memo1")->x();
        QCOMPARE(Control<TLogMemo>(FForm.get(), "Memo1")->width(), 161);
        // 16 pixels a step, turning past 129 and below 0, shown one step late.
        const QList<int> offsets = {0,   16,  32, 48, 64, 80, 96, 112, 128, 144, 128,
                                    112, 96,  80, 64, 48, 32, 16, 0,   -16, 0,   16};
        for (int i = 0; i < offsets.size(); ++i) {
            FForm->InfoTab().Timer2Timer();
            QCOMPARE(RabbitAt(), QPoint(left + offsets[i], 144));
            QCOMPARE(Control<TImage>(FForm.get(), "imgRabit")->Picture(), FForm->InfoTab().RabbitPictures()[i % 2]);
        }
        const TRabbitWalker before = FForm->InfoTab().Rabbit();
        Control<QTabWidget>(FForm.get(), "PC")->setCurrentWidget(Control<QWidget>(FForm.get(), "TabSheet1"));
        FForm->InfoTab().Timer2Timer();
        QCOMPARE(RabbitAt(), QPoint(left + 16, 144));
        QCOMPARE(FForm->InfoTab().Rabbit().FHopX, before.FHopX);
        QCOMPARE(FForm->InfoTab().Rabbit().FFrame, before.FFrame);
    }

    void aHopLiftsTheImageAndLetsItSink() {
        Start();
        FForm->InfoTab().Rabbit().FHopHeight = 10;
        QList<int> tops;
        for (int i = 0; i < 6; ++i) {
            FForm->InfoTab().Timer2Timer();
            tops << RabbitAt().y();
        }
        QCOMPARE(tops, (QList<int>{134, 137, 140, 143, 146, 144}));
    }

    void aStrikeColoursTheLogAndStunsTheRabbit() {
        Start();
        FForm->InfoTab().Rabbit().FHopHeight = 6;
        FForm->InfoTab().Timer2Timer();
        const QPoint struckAt = RabbitAt();
        QCOMPARE(struckAt.y(), 138);
        const QString labelStyle = Control<QLabel>(FForm.get(), "Label4")->styleSheet();

        Control<TCuteButton>(FForm.get(), "TatakuBtn")->Click();
        QCOMPARE(Lines().mid(Lines().size() - 3), (QStringList{"", "いたっ-----------------", ""}));
        const QColor colour = FormatOf(Block(Memo()->document()->blockCount() - 2)).foreground().color();
        QVERIFY(colour != QColor(Qt::white));
        QVERIFY(Control<QLabel>(FForm.get(), "Label4")->styleSheet() != labelStyle);
        QCOMPARE(Control<TImage>(FForm.get(), "imgRabit")->Picture(), FForm->InfoTab().RabbitPictures()[2]);
        // Stunned for the strike's own step and two timer steps, then the hop goes on down.
        for (int i = 0; i < 2; ++i) {
            FForm->InfoTab().Timer2Timer();
            QCOMPARE(RabbitAt(), struckAt);
            QCOMPARE(Control<TImage>(FForm.get(), "imgRabit")->Picture(), FForm->InfoTab().RabbitPictures()[2]);
        }
        FForm->InfoTab().Timer2Timer();
        QCOMPARE(RabbitAt(), QPoint(struckAt.x(), 141));

        // The next line keeps the strike's colour.
        Control<TCuteButton>(FForm.get(), "SysInfoBtn")->Click();
        QCOMPARE(FormatOf(Block(Memo()->document()->blockCount() - 2)).foreground().color(), colour);
    }

    void catchingTheRabbitBeepsAndInvites() {
        Start();
        emit Control<TImage>(FForm.get(), "imgRabit")->clicked();
        QCOMPARE(FDialogs->Beeps, 1);
        QCOMPARE(Lines().mid(3), (QStringList{"----------------", "捕まえられちゃった！！", "",
                                              "ＨＰにも遊びに来てね！", HomePageAddress(), ""}));
    }

    void hintsGoToTheStatusBar_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        QTest::newRow("rabbit") << "imgRabit" << "捕まえられるかな？";
        QTest::newRow("state") << "SysInfoBtn" << "単語数 = 1";
        QTest::newRow("speak") << "SpeakBtn" << "適当に話します。";
        QTest::newRow("one word") << "CuteButton1" << "単語を１つだけピックアップします。";
        QTest::newRow("haiku") << "HaikuBtn" << "風流な俳句を作ります。";
        QTest::newRow("strike") << "TatakuBtn" << "ストレス解消にどうぞ。";
    }
    void hintsGoToTheStatusBar() {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        Start();
        FForm->Notebook().AddWord(Sjis("犬"), Sjis("ｲﾇ"), Sjis("名詞"));
        FForm->Services().StatusText(QString());
        QWidget* widget = FForm->findChild<QWidget*>(control);
        QVERIFY(widget);
        QTest::mouseMove(widget, QPoint(5, 5));
        QTest::mouseMove(widget, QPoint(6, 6));
        QCOMPARE(FForm->Services().StatusText(), hint);
    }

    void aSavedLogOpensAsTheSameLines() {
        Start();
        FForm->Notebook().AddWord(Sjis("犬"), Sjis("ｲﾇ"), Sjis("名詞"));
        Control<TCuteButton>(FForm.get(), "TatakuBtn")->Click();
        Control<TCuteButton>(FForm.get(), "SpeakBtn")->Click();
        Control<TCuteButton>(FForm.get(), "SysInfoBtn")->Click();
        const QString saved = Memo()->toPlainText();
        const QString path = PathOf("log.txt");
        FDialogs->SaveResults << path;
        Control<QAction>(FForm.get(), "SaveLog1")->trigger();
        QCOMPARE(FDialogs->AskedOf("SaveFile").first().Caption, QStringLiteral("sdLog"));
        const QByteArray bytes = FileBytes(path);
        QVERIFY(bytes.startsWith("Lopkin\r\nBy Morifune\r\n\r\n\r\n\x82\xA2\x82\xBD\x82\xC1---"));
        QVERIFY(bytes.endsWith("= 1\r\n"));
        QCOMPARE(Memo()->toPlainText(), saved); // saving leaves the log alone

        FForm->InfoTab().CLSBtnClick();
        FDialogs->OpenResults << QStringList{path};
        Control<QAction>(FForm.get(), "LogOpen1")->trigger();
        QCOMPARE(FDialogs->AskedOf("OpenFile").first().Caption, QStringLiteral("odLog"));
        QCOMPARE(Memo()->toPlainText(), saved);
        // A plain log has no colours or sizes of its own.
        QVERIFY(!FormatOf(Block(0)).hasProperty(QTextFormat::FontPointSize));
        QCOMPARE(AlignmentOf(Block(0)), Qt::AlignLeft);
    }

    void aLogWrittenByAWordProcessorOpensWithItsFormats() {
        Start();
        FDialogs->OpenResults << QStringList{QStringLiteral(LOPKIN_TEST_DATA_DIR "/log_libreoffice.rtf")};
        Control<QAction>(FForm.get(), "OpenLog1")->trigger();
        QCOMPARE(Lines(), (QStringList{"Lopkin", "By Morifune", "健康状態チェック！", "現在の単語数 = 3",
                                        "太字と斜体と下線、ソ\\表{}", "緑の右寄せ", ""}));
        QCOMPARE(AlignmentOf(Block(0)), Qt::AlignHCenter);
        QCOMPARE(FormatOf(Block(0)).foreground().color(), QColor(0, 0, 255));
        QCOMPARE(FormatOf(Block(0)).fontPointSize(), 32.0);
        QCOMPARE(FormatOf(Block(2)).foreground().color(), QColor(255, 0, 0));
        QCOMPARE(FormatOf(Block(2)).fontPointSize(), 12.0);
        QCOMPARE(FormatOf(Block(4)).fontWeight(), int(QFont::Bold));
        QCOMPARE(AlignmentOf(Block(5)), Qt::AlignRight);
        QCOMPARE(FormatOf(Block(5)).foreground().color(), QColor(0, 128, 0));
        QTextBlock::iterator fragment = Block(4).begin();
        QStringList italic, underlined;
        for (; !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().fontItalic())
                italic << fragment.fragment().text();
            if (fragment.fragment().charFormat().fontUnderline())
                underlined << fragment.fragment().text();
        }
        QCOMPARE(italic, QStringList{"斜体"});
        QCOMPARE(underlined, QStringList{"下線"});
    }

    void clearingAfterAFormattedLogLooksAsAfterStartUp() {
        Start();
        Control<TCuteButton>(FForm.get(), "SysInfoBtn")->Click();
        const QStringList afterStartUp = Formats();

        // A log that ends bold, italic, underlined, red and large.
        const QString log = PathOf("loud.rtf");
        QFile file(log);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({\rtf1{\colortbl;\red255\green0\blue0;}\qr\b\i\ul\cf1\fs48 loud\par})");
        file.close();
        FDialogs->OpenResults << QStringList{log};
        Control<QAction>(FForm.get(), "OpenLog1")->trigger();
        QCOMPARE(Memo()->currentCharFormat().fontWeight(), int(QFont::Bold));

        Control<TCuteButton>(FForm.get(), "CLSBtn")->Click();
        Control<TCuteButton>(FForm.get(), "SysInfoBtn")->Click();
        QCOMPARE(Formats(), afterStartUp);
    }

    void aShiftJisRichTextLogOpensAndSavesItsLines() {
        Start();
        FDialogs->OpenResults << QStringList{QStringLiteral(LOPKIN_TEST_DATA_DIR "/log_richedit.rtf")};
        Control<QAction>(FForm.get(), "LogOpen1")->trigger();
        // A line break inside a paragraph and a fixed blank are plain lines and blanks to save.
        const QStringList lines = {"Lopkin", "By Morifune", "", "いたっ-----------------",
                                   "ソ表\t太字 斜体", "あx y\u2014z", "w", "café", ""};
        QCOMPARE(Lines(), lines);
        FDialogs->SaveResults << PathOf("richedit.txt");
        Control<QAction>(FForm.get(), "SaveLog1")->trigger();
        // The em dash has a Shift-JIS form, the accented letter has none: the save is refused
        // and names it.
        QCOMPARE(FDialogs->AskedOf("WarnBox").size(), 1);
        QVERIFY(FDialogs->AskedOf("WarnBox").first().Text.contains(QStringLiteral("「é」")));
        QVERIFY(!QFile::exists(PathOf("richedit.txt")));
    }

    void textWithoutAShiftJisFormIsNotSaved() {
        Start();
        const QString path = PathOf("kept.txt");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old log\r\n");
        }
        Control<TLogMemo>(FForm.get(), "Memo1")->WriteLine(QStringLiteral("うさぎ😀"));
        FDialogs->SaveResults << path << PathOf("new.txt");
        Control<QAction>(FForm.get(), "LogSave1")->trigger();
        Control<QAction>(FForm.get(), "LogSave1")->trigger();
        const QList<TAsked> warnings = FDialogs->AskedOf("WarnBox");
        QCOMPARE(warnings.size(), 2);
        QVERIFY2(warnings.first().Text.contains(QStringLiteral("😀")), qPrintable(warnings.first().Text));
        QCOMPARE(FileBytes(path), QByteArray("old log\r\n"));
        QVERIFY(!QFile::exists(PathOf("new.txt")));
    }

    // A log of many runs (a paragraph whose colour changes hundreds of times, alignments that
    // change and stay, empty paragraphs) shows every run in its format and every paragraph
    // aligned as the file says, however the memo gathers the text in.
    void aLogOfManyRunsShowsEveryFormat() {
        Start();
        std::string rtf = "{\\rtf1\\ansi{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\n"
                          "\\pard\\qc ";
        for (int i = 0; i < 300; ++i)
            rtf += i % 3 == 0 ? "\\cf1 r" : i % 3 == 1 ? "\\cf2\\b b\\b0 " : "\\cf0 p";
        rtf += "\\par\n\\cf1 still centred\\par\n\\pard\\par\n\\pard\\par\n"
               "\\pard\\qr\\cf0{\\i it}{\\ul ul}{\\fs40 big}\\par\n\\pard plain\\par\n\\pard\\qc end}";
        const QString path = PathOf("runs.rtf");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(rtf.data(), static_cast<qint64>(rtf.size()));
        }
        FDialogs->OpenResults << QStringList{path};
        Control<QAction>(FForm.get(), "LogOpen1")->trigger();

        const TRichText expected = ReadLogBytes(rtf);
        QCOMPARE(Memo()->document()->blockCount(), static_cast<int>(expected.Paragraphs.size()));
        QVERIFY(expected.Paragraphs.size() >= 7);
        for (int i = 0; i < Memo()->document()->blockCount(); ++i) {
            const TRichParagraph& paragraph = expected.Paragraphs[static_cast<size_t>(i)];
            const Qt::Alignment alignment = paragraph.Alignment == raCenter  ? Qt::AlignHCenter
                                            : paragraph.Alignment == raRight ? Qt::AlignRight
                                                                             : Qt::AlignLeft;
            QCOMPARE(AlignmentOf(Block(i)), alignment);
            QCOMPARE(Stretches(RunsOf(Block(i))), Stretches(paragraph.Runs));
        }
        QCOMPARE(Stretches(RunsOf(Block(0))).size(), 300);
        // The top of the log shows, as in any file just opened.
        QCOMPARE(Memo()->textCursor().position(), 0);
        // And writing goes on at its end.
        Control<TCuteButton>(FForm.get(), "SysInfoBtn")->Click();
        QVERIFY(Memo()->toPlainText().endsWith(QStringLiteral("現在の単語数 = 0\n")));
    }

    // A long log's short lines share the memo's blocks, which must not show: the top of the log
    // looks the same whether the memo holds a block per line or not, and the log saves as the
    // file it came from, with new lines at its end.
    void aLongLogLooksAndSavesAsWithAParagraphPerLine() {
        Start();
        const QString kept = PathOf("kept.rtf");
        WriteFile(kept, VariedRtfLog(ParagraphsKeptApart - 1));
        OpenLog(kept);
        QCOMPARE(static_cast<size_t>(Memo()->document()->blockCount()), ParagraphsKeptApart);
        const QImage apart = TopOfLog();

        const QString joined = PathOf("joined.rtf");
        WriteFile(joined, VariedRtfLog(ParagraphsKeptApart * 3));
        OpenLog(joined);
        QVERIFY(static_cast<size_t>(Memo()->document()->blockCount()) < ParagraphsKeptApart);
        QCOMPARE(TopOfLog(), apart);
        QCOMPARE(Memo()->textCursor().position(), 0);

        std::string plainLog;
        for (size_t i = 0; i < ParagraphsKeptApart * 3; ++i)
            plainLog += i % 7 == 0 ? "\r\n" : Sjis("いたっ" + std::to_string(i) + "\r\n");
        const QString plain = PathOf("plain.txt");
        WriteFile(plain, plainLog);
        OpenLog(plain);
        QVERIFY(static_cast<size_t>(Memo()->document()->blockCount()) < ParagraphsKeptApart / 10);
        QCOMPARE(SavedLog(), QByteArray::fromStdString(plainLog));
        Control<TCuteButton>(FForm.get(), "SysInfoBtn")->Click();
        QCOMPARE(SavedLog(), QByteArray::fromStdString(plainLog + Sjis("\r\n健康状態チェック！\r\n\r\n現在の単語数 = 0\r\n")));
    }

    // A big log is read while the window's events run, and laid out a slice at a time with the
    // events run in between: while the window is idle, and when the rabbit writes right after
    // the log opened. Its line still goes at the end, the memo shows it there, and the log saves
    // as the file with the line after it.
    void aBigLogIsLaidOutWithTheWindowAnsweringInBetween_data() {
        QTest::addColumn<QByteArray>("log");
        const std::string line = Sjis("いたっ\r\n");
        std::string lines;
        for (int i = 0; i < 60000; ++i)
            lines += line;
        QTest::newRow("many short lines") << QByteArray::fromStdString(lines);
        QTest::newRow("one long line") << QByteArray::fromStdString(Sjis(LongLine(600 * 1024)) + "\r\n");
    }
    void aBigLogIsLaidOutWithTheWindowAnsweringInBetween() {
        QFETCH(QByteArray, log);
        Start();
        const QString path = PathOf("big.txt");
        WriteFile(path, log.toStdString());
        const QTextDocument& document = *Memo()->document();
        TLayoutWatch watch(document);
        // A heartbeat, so that the window always has an event due after a slice.
        QTimer heartbeat;
        heartbeat.setTimerType(Qt::PreciseTimer);
        heartbeat.start(1);
        bool answeredWhileReading = false;
        QTimer::singleShot(0, [&] { answeredWhileReading = true; });
        OpenLog(path);
        QVERIFY(answeredWhileReading);
        // Opening lays out the first screenful at once.
        watch.Restart();
        const int length = document.characterCount();
        QVERIFY(TLayoutWatch::LaidOutEnd(document) < length / 10);
        QTRY_VERIFY_WITH_TIMEOUT(TLayoutWatch::LaidOutEnd(document) > length / 8, 60000);
        // Most of the log is left for the rabbit's line to wait for.
        QVERIFY(TLayoutWatch::LaidOutEnd(document) < length / 2);
        emit Control<TImage>(FForm.get(), "imgRabit")->clicked();
        heartbeat.stop();
        QCOMPARE(TLayoutWatch::LaidOutEnd(document), document.characterCount());
        // At most two slices when no event happens to be due after the first.
        QVERIFY2(watch.LongestStretch() <= 2 * TSlicedLayout::SliceCharacters + 4 * static_cast<int>(DisplayBlockBytes),
                 qPrintable(QString::number(watch.LongestStretch())));

        const QStringList caught{"----------------", "捕まえられちゃった！！", "", "ＨＰにも遊びに来てね！",
                                 HomePageAddress(), ""};
        QCOMPARE(Lines().mid(Lines().size() - caught.size()), caught);
        QVERIFY(Memo()->textCursor().atEnd());
        QVERIFY(Memo()->viewport()->rect().contains(Memo()->cursorRect()));
        QCOMPARE(SavedLog(), log + QByteArray::fromStdString(Sjis(caught.mid(0, caught.size() - 1).join("\r\n") + "\r\n")));
    }

    // A rabbit line written after the last piece of a cut line was emptied, with the caret
    // elsewhere, still starts a line of its own.
    void aRabbitLineAfterAnEmptiedLastPieceStartsALine() {
        Start();
        const QString line = LongLine(DisplayBlockBytes * 2);
        const QString path = PathOf("long.txt");
        WriteFile(path, Sjis(line)); // no break after the line: its last piece is the last block
        OpenLog(path);
        const QTextBlock last = Memo()->document()->lastBlock();
        QVERIFY(last.blockNumber() > 0);
        const QString lastPiece = last.text();
        QTextCursor cursor(last);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        Memo()->setTextCursor(cursor);
        QTest::keyClick(Memo(), Qt::Key_Backspace);
        Memo()->setTextCursor(QTextCursor(Memo()->document()));
        Control<TCuteButton>(FForm.get(), "SysInfoBtn")->Click();
        QCOMPARE(SavedLog(), QByteArray::fromStdString(Sjis(line.chopped(lastPiece.size()) +
                                                            QStringLiteral("\r\n健康状態チェック！\r\n\r\n現在の単語数 = 0\r\n"))));
    }

    // Whatever the rabbit writes after the last piece of a cut line was emptied goes on as it
    // would after that line with the piece never there: its first line starts a line of its own.
    void aRabbitLineAfterAnEmptiedLastPieceIsNotGluedToTheLine_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("catching the rabbit") << "imgRabit";
        QTest::newRow("speaking") << "SpeakBtn";
        QTest::newRow("the health check") << "SysInfoBtn";
    }
    void aRabbitLineAfterAnEmptiedLastPieceIsNotGluedToTheLine() {
        QFETCH(QString, control);
        Start();
        const QString line = LongLine(DisplayBlockBytes * 2);
        const auto rabbitSpeaks = [&] {
            Memo()->setTextCursor(QTextCursor(Memo()->document()));
            FForm->Services().RandomGenerator().Seed(SeedWithoutHops);
            if (control == "imgRabit")
                QTest::mouseClick(Control<TImage>(FForm.get(), "imgRabit"), Qt::LeftButton);
            else
                Control<TCuteButton>(FForm.get(), control.toLatin1().constData())->Click();
            return SavedLog();
        };
        WriteFile(PathOf("long.txt"), Sjis(line));
        OpenLog(PathOf("long.txt"));
        const QTextBlock last = Memo()->document()->lastBlock();
        QVERIFY(last.blockNumber() > 0);
        const QString lastPiece = last.text();
        QTextCursor cursor(last);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        Memo()->setTextCursor(cursor);
        QTest::keyClick(Memo(), Qt::Key_Backspace);
        const QByteArray emptied = rabbitSpeaks();

        WriteFile(PathOf("short.txt"), Sjis(line.chopped(lastPiece.size())));
        OpenLog(PathOf("short.txt"));
        QCOMPARE(emptied, rabbitSpeaks());
        QVERIFY(emptied.startsWith(QByteArray::fromStdString(Sjis(line.chopped(lastPiece.size()) + "\r\n"))));
    }

    // A second Open Log while the first log is still being read: the log opened last stays,
    // whichever read ends last, and a dropped read that fails says nothing.
    void theLogOpenedLastIsTheOneShown() {
        Start();
        const QString first = PathOf("first.txt");
        const QString second = PathOf("second.txt");
        WriteFile(first, "first\r\n");
        WriteFile(second, "second\r\n");
        for (const QString& earlier : {first, PathOf("missing.txt")}) {
            // The second open runs while the first one waits for its read.
            QTimer::singleShot(0, [&] { OpenLog(second); });
            OpenLog(earlier);
            QCOMPARE(Lines(), (QStringList{"second", ""}));
            QVERIFY(FDialogs->AskedOf("ErrorBox").isEmpty());
        }
    }

    void aLogThatCannotBeOpenedLeavesTheMemoAlone() {
        Start();
        const QString before = Memo()->toPlainText();
        FDialogs->OpenResults << QStringList{PathOf("missing.txt")};
        Control<QAction>(FForm.get(), "LogOpen1")->trigger();
        QCOMPARE(FDialogs->AskedOf("ErrorBox").size(), 1);
        QVERIFY(FDialogs->AskedOf("ErrorBox").first().Text.contains(QStringLiteral("missing.txt")));
        QCOMPARE(Memo()->toPlainText(), before);
    }

    void theClipboardCommandsWorkOnTheSelection() {
        Start();
        QTextCursor cursor(Memo()->document());
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        Memo()->setTextCursor(cursor);
        Control<QAction>(FForm.get(), "Cut1")->trigger();
        QCOMPARE(Lines().first(), QString());
        Control<QAction>(FForm.get(), "Paste1")->trigger();
        Control<QAction>(FForm.get(), "Paste1")->trigger();
        QCOMPARE(Lines().first(), QStringLiteral("LopkinLopkin"));
        Memo()->selectAll();
        Control<QAction>(FForm.get(), "Copy2")->trigger();
        QCOMPARE(Memo()->toPlainText(), QStringLiteral("LopkinLopkin\nBy Morifune\n\n"));
    }
};

QTEST_MAIN(TestInfoTab)
#include "tst_infotab.moc"
