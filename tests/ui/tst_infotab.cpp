// The Info tab: the banner, the rabbit's walk on imgRabit, its buttons, the hints, and saving
// and opening the conversation log.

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
#include "gui/info/TInfoTab.h"
#include "gui/notebook/TWordNotebook.h"
#include "Control.h"

namespace {

void WriteFile(const QString& path, const std::string& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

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

// A line of about `bytes` bytes of Shift-JIS made of numbered pieces, so that any stretch of
// 40 characters occurs in it once.
QString LongLine(size_t bytes) {
    QString line;
    for (int i = 0; static_cast<size_t>(line.size()) * 2 < bytes; ++i)
        line += QStringLiteral("[%1]健康状態チェック！ abc ").arg(i, 5, 10, QLatin1Char('0'));
    return line;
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
        FForm->RandomGenerator().Seed(SeedWithoutHops);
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

    // Opens a log of a line between two short ones, 前 and 後, so long that the memo shows it cut
    // into at least `pieces` blocks after the block of 前. Returns the file's text.
    QString OpenLongLineLog(int pieces) {
        const QString text = QStringLiteral("前\r\n") + LongLine(DisplayBlockBytes * static_cast<size_t>(pieces)) +
                             QStringLiteral("\r\n後\r\n");
        const QString path = PathOf("long.txt");
        WriteFile(path, Sjis(text));
        OpenLog(path);
        [&] {
            QCOMPARE(Block(LineAfter()).text(), QStringLiteral("後"));
            QVERIFY(LineAfter() > pieces);
        }();
        return text;
    }

    // The block of 後 in OpenLongLineLog's log.
    int LineAfter() const { return Memo()->document()->blockCount() - 2; }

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

    // Enter always breaks the line, also on an empty line of an opened log, whose blocks carry
    // the alignment the file gave them.
    void enterOnAnEmptyLineOfAnOpenedLogBreaksIt_data() {
        QTest::addColumn<QString>("log");
        QTest::addColumn<int>("line"); // the empty line the caret is on
        QTest::newRow("plain text, between lines") << "a\r\n\r\nb\r\n" << 1;
        QTest::newRow("plain text, at the end") << "a\r\n" << 1;
        QTest::newRow("rich text, centred") << "{\\rtf1\\ansi\\pard\\qc a\\par\\par b}" << 1;
    }
    void enterOnAnEmptyLineOfAnOpenedLogBreaksIt() {
        QFETCH(QString, log);
        QFETCH(int, line);
        Start();
        WriteFile(PathOf("empty-line.txt"), Sjis(log));
        OpenLog(PathOf("empty-line.txt"));
        const QByteArray before = SavedLog();
        QTextCursor cursor(Block(line));
        QVERIFY(Block(line).text().isEmpty());
        Memo()->setTextCursor(cursor);
        QTest::keyClick(Memo(), Qt::Key_Return);
        QByteArray expected = before;
        const int at = line == 0 ? 0 : static_cast<int>(before.indexOf("\r\n") + 2);
        expected.insert(at, "\r\n");
        QCOMPARE(SavedLog(), expected);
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
        FForm->Notebook().Words().Add(Sjis("犬"), Sjis("ｲﾇ"), Sjis("名詞"));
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
        FForm->Notebook().Words().Add(Sjis("犬"), Sjis("ｲﾇ"), Sjis("名詞"));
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
        FForm->Notebook().Words().Add(Sjis("犬"), Sjis("ｲﾇ"), Sjis("名詞"));
        FForm->StatusText(QString());
        QWidget* widget = FForm->findChild<QWidget*>(control);
        QVERIFY(widget);
        QTest::mouseMove(widget, QPoint(5, 5));
        QTest::mouseMove(widget, QPoint(6, 6));
        QCOMPARE(FForm->StatusText(), hint);
    }

    void aSavedLogOpensAsTheSameLines() {
        Start();
        FForm->Notebook().Words().Add(Sjis("犬"), Sjis("ｲﾇ"), Sjis("名詞"));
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

    // A line too long for the memo to lay out at once shows as several blocks, and saves as the
    // one line it is however the user edits it: a break the user makes is a line break, joining
    // the pieces changes nothing, and undo puts back what was.
    void aVeryLongLineSavesAsOneLineAfterEdits_data() {
        QTest::addColumn<int>("block"); // in the memo: 0 the line before, then the pieces, −1 the line after
        QTest::addColumn<QString>("where"); // in the block: "start", "middle", "end" or "all" selected
        QTest::addColumn<QString>("keys");  // ⏎ Enter, ⌫ Backspace, ⌦ Delete, ↶ Ctrl+Z, other letters typed
        QTest::addColumn<QString>("edit");  // what it does to the file there: "⏎" a break, "⌫" one removed
        QTest::newRow("Enter in the middle") << 2 << "middle" << "⏎" << "⏎";
        QTest::newRow("Enter at a piece's start") << 3 << "start" << "⏎" << "⏎";
        QTest::newRow("Enter at a piece's end") << 2 << "end" << "⏎" << "⏎";
        QTest::newRow("Enter at the line's start") << 1 << "start" << "⏎" << "⏎";
        QTest::newRow("Backspace joining the first two pieces") << 2 << "start" << "⌫" << "";
        QTest::newRow("Backspace joining two pieces") << 3 << "start" << "⌫" << "";
        QTest::newRow("Delete joining two pieces") << 1 << "end" << "⌦" << "";
        QTest::newRow("Backspace joining the line after") << -1 << "start" << "⌫" << "⌫";
        QTest::newRow("Enter, then Backspace at a piece's start") << 2 << "start" << "⏎⌫" << "";
        QTest::newRow("Enter, then Backspace at a piece's end") << 2 << "end" << "⏎⌫" << "";
        QTest::newRow("Enter, then Delete at a piece's end") << 2 << "end" << "⏎⌦" << "⏎";
        QTest::newRow("Backspace, then undo") << 2 << "start" << "⌫↶" << "";
        QTest::newRow("Typing and Enter in an emptied piece") << 2 << "all" << "⌫x⏎" << "x⏎";
    }
    void aVeryLongLineSavesAsOneLineAfterEdits() {
        QFETCH(int, block);
        QFETCH(QString, where);
        QFETCH(QString, keys);
        QFETCH(QString, edit);
        Start();
        const QString text = OpenLongLineLog(6);
        QCOMPARE(SavedLog(), QByteArray::fromStdString(Sjis(text)));

        const QTextBlock edited = Block(block < 0 ? LineAfter() : block);
        const int end = edited.length() - 1;
        const int offset = where == "start" || where == "all" ? 0 : where == "end" ? end : end / 2;
        QTextCursor cursor(edited);
        cursor.setPosition(edited.position() + offset);
        if (where == "all")
            cursor.setPosition(edited.position() + end, QTextCursor::KeepAnchor);
        Memo()->setTextCursor(cursor);
        // Where that is in the file, and what is selected there: the block's text is found in it once.
        const QString blockText = edited.text();
        const qsizetype inFile = where == "end" ? text.indexOf(blockText.right(40)) + 40
                                                : text.indexOf(blockText.mid(offset, 40));
        QVERIFY(inFile > 0);
        const qsizetype selected = where == "all" ? blockText.size() : 0;

        for (const QChar key : keys) {
            if (key == u'⏎')
                QTest::keyClick(Memo(), Qt::Key_Return);
            else if (key == u'⌫')
                QTest::keyClick(Memo(), Qt::Key_Backspace);
            else if (key == u'⌦')
                QTest::keyClick(Memo(), Qt::Key_Delete);
            else if (key == u'↶')
                QTest::keyClick(Memo(), Qt::Key_Z, Qt::ControlModifier);
            else
                QTest::keyClicks(Memo(), QString(key));
        }
        QString expected = text;
        if (edit == "⌫")
            expected.remove(inFile - 2, 2);
        else
            expected.replace(inFile, selected, QString(edit).replace(u'⏎', QStringLiteral("\r\n")));
        QCOMPARE(SavedLog(), QByteArray::fromStdString(Sjis(expected)));
    }

    // Text with line breaks pasted over one whole piece of a cut line keeps its breaks: they are
    // the user's, not the cut's.
    void pastingOverAWholePieceKeepsThePastedBreaks_data() {
        QTest::addColumn<int>("block");
        QTest::addColumn<QString>("pasted");
        QTest::newRow("a middle piece") << 3 << "x\ny\n";
        QTest::newRow("the first piece") << 1 << "x\ny";
        QTest::newRow("the last piece") << -1 << "x\ny\n";
    }
    void pastingOverAWholePieceKeepsThePastedBreaks() {
        QFETCH(int, block);
        QFETCH(QString, pasted);
        Start();
        const QString text = OpenLongLineLog(6);
        const QTextBlock piece = Block(block < 0 ? LineAfter() - 1 : block);
        const QString pieceText = piece.text();
        QTextCursor cursor(piece);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        Memo()->setTextCursor(cursor);
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(Memo(), Qt::Key_V, Qt::ControlModifier);
        QString expected = text;
        expected.replace(text.indexOf(pieceText), pieceText.size(),
                         QString(pasted).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
        QCOMPARE(SavedLog(), QByteArray::fromStdString(Sjis(expected)));
    }

    // Text typed over a selection across a cut replaces just what was selected.
    void typingOverASelectionAcrossACutReplacesIt() {
        Start();
        const QString text = OpenLongLineLog(3);
        const QTextBlock second = Block(2);
        QTextCursor cursor(second);
        cursor.setPosition(second.position() - 10);
        cursor.setPosition(second.position() + 10, QTextCursor::KeepAnchor);
        Memo()->setTextCursor(cursor);
        const QString selected = second.previous().text().right(9) + second.text().left(10);
        QTest::keyClick(Memo(), Qt::Key_X);
        QString expected = text;
        expected.replace(text.indexOf(selected), selected.size(), QStringLiteral("x"));
        QCOMPARE(SavedLog(), QByteArray::fromStdString(Sjis(expected)));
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
            FForm->RandomGenerator().Seed(SeedWithoutHops);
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

    // Copying across a cut gives the log's text without a break there; cutting it out and
    // pasting it back leaves the log as it was. A copy within one block keeps its formats.
    void copiedTextAcrossACutHasNoBreakThere_data() {
        QTest::addColumn<int>("fromBlock"); // −1: the line after the long one, −2 its last piece
        QTest::addColumn<int>("fromOffset"); // −1: the block's end
        QTest::addColumn<int>("toBlock");
        QTest::addColumn<int>("toOffset");
        QTest::addColumn<bool>("acrossACut");
        QTest::newRow("middle to middle") << 1 << 30 << 2 << 30 << true;
        QTest::newRow("over two cuts") << 1 << 30 << 3 << 30 << true;
        QTest::newRow("a piece's start to the next's end") << 2 << 0 << 3 << -1 << true;
        QTest::newRow("the line before into the first piece") << 0 << 0 << 1 << 30 << false;
        QTest::newRow("the line before into the second piece") << 0 << 0 << 2 << 30 << true;
        QTest::newRow("the last piece into the line after") << -2 << 30 << -1 << 1 << false;
        QTest::newRow("a piece into the line after") << 3 << 30 << -1 << 1 << true;
        QTest::newRow("within a piece") << 2 << 10 << 2 << 60 << false;
    }
    void copiedTextAcrossACutHasNoBreakThere() {
        QFETCH(int, fromBlock);
        QFETCH(int, fromOffset);
        QFETCH(int, toBlock);
        QFETCH(int, toOffset);
        QFETCH(bool, acrossACut);
        Start();
        const QString text = OpenLongLineLog(4);
        if (fromBlock < 0)
            fromBlock = LineAfter() + 1 + fromBlock;
        if (toBlock < 0)
            toBlock = LineAfter() + 1 + toBlock;
        const auto positionIn = [this](int block, int offset) {
            return Block(block).position() + (offset < 0 ? Block(block).length() - 1 : offset);
        };
        QTextCursor cursor(Memo()->document());
        cursor.setPosition(positionIn(fromBlock, fromOffset));
        cursor.setPosition(positionIn(toBlock, toOffset), QTextCursor::KeepAnchor);
        Memo()->setTextCursor(cursor);
        // The log as the memo's plain text has it, and where the selection starts in it.
        const QString log = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const qsizetype from = fromBlock == 0 ? fromOffset : log.indexOf(Block(fromBlock).text().mid(fromOffset, 40));
        QVERIFY(from >= 0);

        Control<QAction>(FForm.get(), "Copy2")->trigger();
        const QString copied = QApplication::clipboard()->text();
        QVERIFY(copied.size() > 20);
        QCOMPARE(copied, log.mid(from, copied.size()));
        // Rich text would make a paragraph of each piece: across a cut the copy is plain text.
        QCOMPARE(QApplication::clipboard()->mimeData()->hasHtml(), !acrossACut);

        Control<QAction>(FForm.get(), "Cut1")->trigger();
        const QString rest = QString(log).remove(from, copied.size());
        QCOMPARE(SavedLog(), QByteArray::fromStdString(Sjis(QString(rest).replace(QStringLiteral("\n"), QStringLiteral("\r\n")))));
        Control<QAction>(FForm.get(), "Paste1")->trigger();
        QCOMPARE(SavedLog(), QByteArray::fromStdString(Sjis(text)));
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
