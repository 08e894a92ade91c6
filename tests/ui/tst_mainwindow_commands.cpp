// Start-up, the working state and the window-level commands: command-line loading, the idle
// tick, New, Open, Save, Save As, closing, help, about and stay-on-top.

#include "QtFixtureText.h"
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextEdit>
#include <filesystem>

#include "TScriptedDialogs.h"
#include "TestWindow.h"
#include "app/THelpWindow.h"
#include "app/UTango.h"
#include "core/base/LopkinErrors.h"
#include "core/base/U_vb.h"
#include "gui/input/TSpinEdit.h"
#include "gui/notebook/NativePath.h"
#include "gui/text/SjisQString.h"
#include "gui/widgets/TImage.h"
#include "gui/widgets/TPushButton.h"
#include "gui/widgets/TStrSortGrid.h"
#include <QAction>
#include "core/files/TSaveBackup.h"
#include "core/words/WordFile.h"
#include "gui/info/TInfoTab.h"
#include "gui/notebook/TWordNotebook.h"
#include "gui/widgets/TLogMemo.h"
#include <filesystem>
#include "Control.h"

namespace {

// Decodes the list's Shift-JIS names to QString in list order, so a test can compare a whole list
// against literals in one step and sees wrong order as well as wrong content.
QStringList Names(const TTangoList& list) {
    QStringList names;
    for (std::string_view name : list.Names())
        names << SjisToQString(name);
    return names;
}

// Starts at row 1 because row 0 holds the column headings. The empty slot below the last word is
// included, so a list of a1 and a2 gives {"a1", "a2", ""}.
QStringList GridColumn0(const TStrSortGrid* grid) {
    QStringList cells;
    for (int row = 1; row < grid->RowCount(); ++row)
        cells << SjisToQString(grid->Cells(0, row));
    return cells;
}

} // namespace

// Qt Test runs the private slots as tests; a slot with a _data partner runs once for each row of
// it. A test writes its word files, calls Start, scripts the dialog answers, triggers an action by
// its object name and then compares the views, the notebook, the recorded questions and the files
// on disk. Start has to come before the scripting, because it is what sets FDialogs.
class TestMainWindowCommands : public QObject {
    Q_OBJECT

private:
    // One folder serves the whole run and is not emptied between tests or rows. A test that needs
    // a file to be absent must remove it first or use a name that no other test writes.
    QTemporaryDir FDir;
    std::unique_ptr<TForm1> FForm;
    // Set by Start and not owned here. It belongs to the window made last: take no pointer or
    // recorded list across a second Start, where the counts begin again at zero.
    TScriptedDialogs* FDialogs = nullptr;

    QString PathOf(const QString& name) const { return FDir.filePath(name); }

    // A word file whose words are named after the file: a.tng holds a1, a2, ...
    QString WriteWords(const QString& file, int count) {
        TTangoList words;
        // The stem ends at the first dot, so b.TNG gives b1, b2 and so on. That lets a test tell
        // from a word's name which file it came from.
        const QString stem = file.section(QLatin1Char('.'), 0, 0);
        for (int i = 1; i <= count; ++i)
            words.Add(Sjis(stem + QString::number(i)), Sjis(QStringLiteral("ﾈｺ")),
                      Sjis(QStringLiteral("名詞")));
        // SaveWordFile takes a path as bytes, hence encodeName. It writes past the window under
        // test, which is why tests can also use this helper to play another program changing a
        // file.
        SaveWordFile(words, QFile::encodeName(PathOf(file)).toStdString());
        return PathOf(file);
    }

    void Start(const QStringList& arguments) {
        // The old window is destroyed before the next one is built, so a test may call Start twice
        // without two windows living side by side.
        FForm.reset();
        FForm = MakeTestWindow(arguments, FDialogs);
        // Seeded after the window is built, so whatever start-up may have drawn does not count:
        // the first remark drawn afterwards is the first number of seed 7.
        // idleRemarksFollowThePageShown relies on this.
        FForm->Services().RandomGenerator().Seed(7);
    }

    // The word list, the grid and the number box agree: K words give K + 2 rows.
    void VerifyShown(const QStringList& names) {
        // The two extra rows are the headings and the empty slot for the next word. With a1 and a2
        // the grid has 4 rows, its first column reads a1, a2, "", and the number box stands at 2,
        // the zero-based index of the empty slot. An empty list gives 2 rows and the value 0.
        QCOMPARE(Names(FForm->Notebook().Words()), names);
        QCOMPARE(Control<TStrSortGrid>(FForm.get(), "ListGrid")->RowCount(), int(names.size()) + 2);
        QCOMPARE(GridColumn0(Control<TStrSortGrid>(FForm.get(), "ListGrid")), names + QStringList{QString()});
        QCOMPARE(Control<TSpinEdit>(FForm.get(), "InputNo")->Value(), int(names.size()));
    }

private slots:
    void initTestCase() { QVERIFY(FDir.isValid()); }

    // Runs after each test and after each data row, also when a check failed half-way, so no
    // window is carried into the next one.
    void cleanup() {
        CloseTestWindow(FForm);
    }

    // File names are relative to the test folder, and an empty fileName stands for no current
    // file. The files on disk are the same for all rows: a.tng with 2 words, b.TNG with 1, c.txt
    // with 3 and x.Tng with 2.
    void commandLineLoadsWordFiles_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("loaded");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("status");
        const QString hello = QStringLiteral("こんにちは。");
        // c.txt exists and holds three words, so their absence from the list shows that the
        // extension decides. Two or more arguments leave the window without a current file, and
        // the caption then starts with the blank before the bracket.
        QTest::newRow("tng and TNG, not txt")
            << QStringList{"a.tng", "b.TNG", "c.txt"} << QStringList{"a1", "a2", "b1"}
            << QString() << " [Lopkin]" << hello;
        QTest::newRow("several with a missing one leave no current file")
            << QStringList{"a.tng", "txet.tng"} << QStringList{"a1", "a2"} << QString()
            << " [Lopkin]" << hello;
        // x.Tng does hold two words, yet none is loaded: .tng and .TNG count, the mixed spelling
        // does not. As the single argument it still becomes the current file, and since it exists
        // the greeting stays in the status bar.
        QTest::newRow("Tng is no word file but the current file")
            << QStringList{"x.Tng"} << QStringList{} << "x.Tng" << "x.Tng [Lopkin]" << hello;
        QTest::newRow("a missing file becomes the current file")
            << QStringList{"txet.tng"} << QStringList{} << "txet.tng" << "txet.tng [Lopkin]"
            << QStringLiteral("txet.tng はまだありません。保存すると作成します。");
        // The notebook keeps the path with its folder, while the caption and the status bar show
        // the last part alone.
        QTest::newRow("a missing file in a missing folder, by its name part")
            << QStringList{"歌詞/新曲.tng"} << QStringList{} << "歌詞/新曲.tng"
            << QStringLiteral("新曲.tng [Lopkin]")
            << QStringLiteral("新曲.tng はまだありません。保存すると作成します。");
        QTest::newRow("one file") << QStringList{"a.tng"} << QStringList{"a1", "a2"} << "a.tng"
                                  << "a.tng [Lopkin]" << hello;
        QTest::newRow("no arguments") << QStringList{} << QStringList{} << QString() << " [Lopkin]"
                                      << hello;
    }
    void commandLineLoadsWordFiles() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, loaded);
        QFETCH(QString, fileName);
        QFETCH(QString, caption);
        QFETCH(QString, status);
        // Written before Start, because the arguments are loaded while the window is being made.
        WriteWords("a.tng", 2);
        WriteWords("b.TNG", 1);
        WriteWords("c.txt", 3);
        WriteWords("x.Tng", 2);
        QStringList paths;
        for (const QString& argument : arguments)
            paths << PathOf(argument);
        Start(paths);
        VerifyShown(loaded);
        // The empty case is handled apart because PathOf of an empty name is the test folder
        // itself, not an empty string.
        QCOMPARE(FForm->Notebook().FileName(), fileName.isEmpty() ? QString() : PathOf(fileName));
        QVERIFY(!FForm->Notebook().Modified());
        QCOMPARE(FForm->Services().StatusText(), status);
        // The title is still the bare program name after start-up; it takes the file name and the
        // bracket at the first idle tick. Tests therefore call Timer1Timer themselves before they
        // look at the title, instead of waiting for the timer.
        QCOMPARE(FForm->windowTitle(), QStringLiteral("Lopkin"));
        FForm->Timer1Timer();
        QCOMPARE(FForm->windowTitle(), caption);
        QVERIFY(FDialogs->Asked.isEmpty());
    }

    void startUpResetsEveryView() {
        Start({});
        QCOMPARE(SjisToQString(Control<TStrSortGrid>(FForm.get(), "ListGrid")->Cells(0, 0)), QStringLiteral("名前"));
        QCOMPARE(SjisToQString(Control<TStrSortGrid>(FForm.get(), "ListGrid")->Cells(1, 0)), QStringLiteral("カナ"));
        QCOMPARE(SjisToQString(Control<TStrSortGrid>(FForm.get(), "ListGrid")->Cells(2, 0)), QStringLiteral("品詞"));
        QCOMPARE(Control<TStrSortGrid>(FForm.get(), "ListGrid")->RowCount(), 2);
        QCOMPARE(Control<QComboBox>(FForm.get(), "ComboBox1")->currentText(), QStringLiteral("なし"));
        QCOMPARE(Control<QComboBox>(FForm.get(), "FindCombo")->currentText(), QStringLiteral("母音検索"));
        // With no words the empty slot is number 0 and is the one position there is, so both
        // limits of the box are 0.
        QCOMPARE(Control<TSpinEdit>(FForm.get(), "InputNo")->MinValue(), 0);
        QCOMPARE(Control<TSpinEdit>(FForm.get(), "InputNo")->MaxValue(), 0);
        QCOMPARE(FForm->Services().StatusText(), QStringLiteral("こんにちは。"));
        QCOMPARE(FForm->InfoTab().Rabbit().FHopStep, 16);
        QCOMPARE(FForm->InfoTab().Rabbit().FStunTicks, -1);
        QCOMPARE(FForm->HelpFile(), QString::fromStdString(AppPath()) + "Lopkin.hlp");
    }

    // File names are bytes: whatever they are, the path the window holds gives them back.
    void pathsKeepEveryByte_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        // ShownPath puts one replacement character for each byte that is not part of valid UTF-8,
        // not one for each broken sequence. The expected strings below count them byte by byte.
        const QString bad(QChar::ReplacementCharacter);
        // The valid row also takes the last check of the test, where the path has to equal the
        // shown text exactly.
        QTest::newRow("UTF-8") << QByteArray("単語.tng") << QStringLiteral("単語.tng");
        // Of the four bytes 92 50 8C EA, 50 is the ASCII letter P and survives. The other three
        // fit no UTF-8 sequence, and EA is followed by a dot instead of a continuation byte. The
        // result is one mark, P, two marks, then .tng.
        QTest::newRow("Shift-JIS 単語.tng")
            << QByteArray("\x92\x50\x8c\xea.tng") << bad + "P" + bad + bad + ".tng";
        QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << bad + bad;
        // Well-formed UTF-8 never decodes to U+DC80..U+DCFF, so escapes cannot be forged.
        QTest::newRow("encoded surrogate") << QByteArray("\xED\xB2\x80") << bad + bad + bad;
        // F4 90 80 80 would decode to 0x110000, one past the last code point, so all four bytes
        // are escaped.
        QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << bad + bad + bad + bad;
        // E3 opens a three-byte sequence but a single continuation byte follows. Both bytes must
        // be kept separately, or the path would lose its end when turned back into bytes.
        QTest::newRow("cut short at the end") << QByteArray("a\xE3\x81") << "a" + bad + bad;
        // U+10080 is the pair D800 DC80: its low half is no escaped byte.
        QTest::newRow("pair ending in DC80")
            << QByteArray("\xF0\x90\x82\x80\x80") << QString::fromUtf8("\xF0\x90\x82\x80") + bad;
    }
    void pathsKeepEveryByte() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        // The chain is bytes to path and back to the same bytes, then the path as it is shown, and
        // finally the same path through the command line. CommandLineArguments leaves out argv[0],
        // so two entries give one path.
        const QString path = PathFromNative(bytes.toStdString());
        QCOMPARE(QByteArray::fromStdString(NativePath(path).native()), bytes);
        QCOMPARE(ShownPath(path), shown);
        const char* argv[] = {"lopkin", bytes.constData()};
        QCOMPARE(CommandLineArguments(2, argv), QStringList{path});
        if (!shown.contains(QChar::ReplacementCharacter))
            QCOMPARE(path, shown); // valid UTF-8 is plain text, as Qt would have it
    }

    // A word file whose name is no UTF-8 (Shift-JIS, from a Windows archive) is opened, shown
    // and saved under its own name; no file with another name appears.
    void aFileNameThatIsNoUtf8IsOpenedAndSavedUnderItsOwnBytes() {
        // A folder of its own, for two reasons: the count of directory entries further down needs
        // it to hold nothing else, and the file has to be removed by its bytes before
        // QTemporaryDir clears the folder at the end of the test.
        QTemporaryDir dir;
        const std::string folder = QFile::encodeName(dir.path()).toStdString();
        const std::string file = folder + "/\x92\x50\x8c\xea.tng";
        TTangoList words;
        words.Add(Sjis(QStringLiteral("猫")), Sjis(QStringLiteral("ﾈｺ")), Sjis(QStringLiteral("名詞")));
        SaveWordFile(words, file);
        const char* argv[] = {"lopkin", file.c_str()};
        Start(CommandLineArguments(2, argv));
        VerifyShown({QStringLiteral("猫")});
        FForm->Timer1Timer();
        const QString shown = QString(QChar::ReplacementCharacter) + "P" +
                              QChar::ReplacementCharacter + QChar::ReplacementCharacter + ".tng";
        QCOMPARE(FForm->windowTitle(), shown + " [Lopkin]");

        // The test adds the word through the notebook and sets the mark itself, so the later check
        // that the mark is gone is really the doing of the save.
        FForm->Notebook().AddWord(Sjis(QStringLiteral("犬")), Sjis(QStringLiteral("ｲﾇ")), Sjis(QStringLiteral("名詞")));
        FForm->Notebook().SetModified(true);
        Control<QAction>(FForm.get(), "Save2")->trigger();
        QCOMPARE(FDialogs->AskedOf("ErrorBox").size(), 0);
        QCOMPARE(FForm->Services().StatusText(), "Save >" + shown);
        QVERIFY(!FForm->Notebook().Modified());
        TTangoList written;
        LoadWordFile(written, file);
        QCOMPARE(Names(written), QStringList({QStringLiteral("猫"), QStringLiteral("犬")}));
        // Qt can neither list nor remove such a name: look and clean up with the bytes.
        QCOMPARE(std::distance(std::filesystem::directory_iterator(folder),
                               std::filesystem::directory_iterator()),
                 1);
        std::filesystem::remove(file);
    }

    // The missing argument has become the current file, so Save writes to it without showing the
    // save dialog, although the list is empty and nothing was marked as changed.
    void aMissingArgumentIsCreatedBySave() {
        const QString path = PathOf("fresh.tng");
        Start({path});
        Control<QAction>(FForm.get(), "Save2")->trigger();
        QVERIFY(QFile::exists(path));
        QCOMPARE(FDialogs->AskedOf("SaveFile").size(), 0);
    }

    void anUnreadableArgumentShowsTheErrorAndTheWindowStarts() {
        const QString path = PathOf("broken.tng");
        // The link exists, so this is not the case of a missing file, but reading from the start
        // of /proc/self/mem fails because address 0 is not mapped. Unlike a file without read
        // permission, it also fails for root. It ties the test to Linux.
        QFile::link(QStringLiteral("/proc/self/mem"), path);
        Start({path});
        QCOMPARE(FDialogs->AskedOf("ErrorBox").size(), 1);
        QCOMPARE(FDialogs->AskedOf("ErrorBox").first().Text, "Cannot open file " + path);
        QCOMPARE(FForm->Notebook().Words().Count(), 0);
    }

    // The caption is put together from an asterisk if the list is changed, the last part of the
    // file name if there is one, and the bracketed program name. SetFileName needs no file on disk
    // for this.
    void captionShowsTheModifiedMarkAndTheFileNamePart() {
        Start({});
        FForm->Notebook().SetFileName(PathOf("words.tng"));
        FForm->Notebook().SetModified(true);
        FForm->Timer1Timer();
        QCOMPARE(FForm->windowTitle(), QStringLiteral("*words.tng [Lopkin]"));
        FForm->Notebook().ForgetFileName();
        FForm->Timer1Timer();
        QCOMPARE(FForm->windowTitle(), QStringLiteral("* [Lopkin]"));
    }

    // The same seed draws the same remarks: the page decides the group.
    void idleRemarksFollowThePageShown() {
        WriteWords("a.tng", 12);
        Start({PathOf("a.tng")});
        const QStringList list = {"ぴょん、ぴょん。", "上部を押すと並び替えができるよ。",
                                  "右クリックで、メニューが出るよ。", "zzz...",
                                  "たくさん単語を入れて欲しいぴょん", "ピク、ピク。"};
        const QStringList input = {"タイプミスに注意してね！", "右上のボタンでデータ末に飛ぶよ",
                                   "ＺＺＺ・・・"};
        const QStringList serch = {"右ｸﾘｯｸでﾎﾟｯﾌﾟｱｯﾌﾟﾒﾆｭｰが使えるよ。", "上手く検索できるかな？",
                                   "ドキドキするぴょん。"};
        // A second generator with the seed Start uses. It must draw with the same ranges in the
        // same order as the window, since one draw too many or too few shifts all remarks that
        // follow.
        TRandom expected(7);
        QSet<QString> seen;
        // Forty ticks show each of the four pages ten times, in turn.
        for (int tick = 0; tick < 40; ++tick) {
            Control<QTabWidget>(FForm.get(), "PC")->setCurrentIndex(tick % 4);
            // Overwrites the last remark, so that the empty text expected on the fourth page must
            // come from the tick and is not just left over.
            FForm->Services().StatusText(QStringLiteral("hint"));
            FForm->Timer1Timer();
            QString text;
            switch (tick % 4) {
            case 0:
                // The list page draws once or twice: Random(2) first, and only if that is not 0 a
                // second draw, Random(6), picks from the list. The conditional operator keeps the
                // second draw from happening in the first case. Pages 1 and 2 draw once from three
                // remarks, and the fourth page draws nothing.
                text = expected.Random(2) == 0 ? QStringLiteral("12 個の単語があるぴょん。")
                                               : list[expected.Random(6)];
                break;
            case 1:
                text = input[expected.Random(3)];
                break;
            case 2:
                text = serch[expected.Random(3)];
                break;
            }
            QCOMPARE(FForm->Services().StatusText(), text);
            seen.insert(text);
        }
        // Guards the test itself: the seed and the number of ticks must reach the remark with the
        // word count and the empty text at least once, otherwise these branches would pass unseen.
        QVERIFY(seen.contains(QStringLiteral("12 個の単語があるぴょん。")));
        QVERIFY(seen.contains(QString()));
    }

    void newAsksAndResetsOnYesOnly() {
        WriteWords("a.tng", 2);
        Start({PathOf("a.tng")});
        FForm->Notebook().SetModified(true);
        // Answers are used up in order, one for each question: the first New gets No and must
        // leave list and beep count alone, the second gets Yes and empties the list with one beep.
        FDialogs->Answers = {TAnswer::anNo, TAnswer::anYes};
        Control<QAction>(FForm.get(), "New1")->trigger();
        VerifyShown({"a1", "a2"});
        QCOMPARE(FDialogs->Beeps, 0);
        Control<QAction>(FForm.get(), "New1")->trigger();
        VerifyShown({});
        QCOMPARE(FDialogs->Beeps, 1);
        QCOMPARE(FForm->Notebook().FileName(), QString());
        QVERIFY(FForm->Notebook().Modified()); // New keeps the mark, so closing still asks
        const QList<TAsked> asked = FDialogs->AskedOf("AskYesNo");
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked[0].Caption, QStringLiteral("データの初期化"));
        QCOMPARE(asked[0].Text, QStringLiteral("すべてのデータを初期化して良いですか？"));
    }

    void openOneFileReplacesTheList() {
        WriteWords("a.tng", 2);
        WriteWords("b.tng", 3);
        Start({PathOf("a.tng")});
        FForm->Notebook().SetModified(true);
        // The outer list has one entry for each time the dialog is shown, the inner one holds the
        // files picked in it.
        FDialogs->OpenResults = {{PathOf("b.tng")}};
        FDialogs->Answers = {TAnswer::anYes};
        Control<QAction>(FForm.get(), "Open1")->trigger();
        VerifyShown({"b1", "b2", "b3"});
        QCOMPARE(FForm->Notebook().FileName(), PathOf("b.tng"));
        QVERIFY(!FForm->Notebook().Modified());
        QCOMPARE(FDialogs->AskedOf("OpenFiles").first().Caption, QStringLiteral("OpDlg"));
        QCOMPARE(FDialogs->AskedOf("AskYesNo").first().Text,
                 QStringLiteral("編集中のデータを破棄してもよろしいですか？"));
        QCOMPARE(FDialogs->Beeps, 1);
    }

    void openSeveralFilesAppendsThemAndLeavesNoCurrentFile() {
        WriteWords("a.tng", 2);
        WriteWords("b.tng", 1);
        WriteWords("c.tng", 1);
        Start({});
        Control<QLineEdit>(FForm.get(), "FindEdit")->setText(QStringLiteral("ﾈｺ"));
        // The picked order is deliberately not alphabetical: the words must come out as c1, a1,
        // a2, b1. gone.tng does not exist and is passed over without stopping the files after it.
        FDialogs->OpenResults = {{PathOf("c.tng"), PathOf("a.tng"), PathOf("gone.tng"), PathOf("b.tng")}};
        Control<QAction>(FForm.get(), "Open1")->trigger();
        VerifyShown({"c1", "a1", "a2", "b1"});
        QCOMPARE(FForm->Notebook().FileName(), QString());
        // An empty list needs no question and no reset: the search tab keeps its text.
        QCOMPARE(FDialogs->AskedOf("AskYesNo").size(), 0);
        QCOMPARE(Control<QLineEdit>(FForm.get(), "FindEdit")->text(), QStringLiteral("ﾈｺ"));
        // With no current file after the joined load, Save has to ask for a name, and the name
        // chosen becomes the current file.
        FDialogs->SaveResults = {PathOf("joined.tng")};
        Control<QAction>(FForm.get(), "Save2")->trigger();
        QCOMPARE(FDialogs->AskedOf("SaveFile").size(), 1);
        QCOMPARE(FForm->Notebook().FileName(), PathOf("joined.tng"));
    }

    void openAnsweredNoOrCancelledChangesNothing() {
        WriteWords("a.tng", 3);
        WriteWords("b.tng", 1);
        Start({PathOf("a.tng")});
        FForm->Notebook().SetModified(true);
        FDialogs->OpenResults = {{PathOf("b.tng")}};
        FDialogs->Answers = {TAnswer::anNo};
        Control<QAction>(FForm.get(), "Open1")->trigger();
        VerifyShown({"a1", "a2", "a3"});
        QCOMPARE(FForm->Notebook().FileName(), PathOf("a.tng"));
        QVERIFY(FForm->Notebook().Modified());

        // A cancelled dialog still refreshes: the number box goes to the empty slot.
        Control<TSpinEdit>(FForm.get(), "InputNo")->SetValue(1);
        // The single scripted result was used by the first Open, so this dialog counts as
        // cancelled. The number of questions stays at 1 although the list is full and changed: the
        // question comes after files have been picked, not before.
        Control<QAction>(FForm.get(), "Open1")->trigger();
        VerifyShown({"a1", "a2", "a3"});
        QVERIFY(FForm->Notebook().Modified());
        QCOMPARE(FDialogs->AskedOf("AskYesNo").size(), 1);
    }

    void openOfAMissingFileMakesItTheCurrentFile() {
        Start({});
        FDialogs->OpenResults = {{PathOf("new.tng")}};
        Control<QAction>(FForm.get(), "Open1")->trigger();
        VerifyShown({});
        QCOMPARE(FForm->Notebook().FileName(), PathOf("new.tng"));
        // and Save creates it, without a dialog
        Control<QLineEdit>(FForm.get(), "Edit1")->setText(QStringLiteral("n1"));
        Control<TPushButton>(FForm.get(), "TorokuBtn")->click();
        Control<QAction>(FForm.get(), "Save2")->trigger();
        QCOMPARE(FDialogs->AskedOf("SaveFile").size(), 0);
        TTangoList written;
        LoadWordFile(written, QFile::encodeName(PathOf("new.tng")).toStdString());
        QCOMPARE(Names(written), QStringList({"n1"}));
    }

    void openOfAnUnreadableFileShowsTheErrorAndKeepsTheState() {
        const QString broken = PathOf("unreadable.tng");
        QFile::link(QStringLiteral("/proc/self/mem"), broken);
        WriteWords("a.tng", 2);
        Start({PathOf("a.tng")});
        FForm->Notebook().SetModified(true);
        FDialogs->OpenResults = {{broken}};
        FDialogs->Answers = {TAnswer::anYes};
        Control<QAction>(FForm.get(), "Open1")->trigger();
        QCOMPARE(FDialogs->AskedOf("ErrorBox").size(), 1);
        QCOMPARE(FDialogs->AskedOf("ErrorBox").first().Text, "Cannot open file " + broken);
        // Yes has already emptied the list when reading fails, so the words are gone, while the
        // file name and the changed mark stay as they were.
        QCOMPARE(FForm->Notebook().Words().Count(), 0);
        QCOMPARE(FForm->Notebook().FileName(), PathOf("a.tng"));
        QVERIFY(FForm->Notebook().Modified());
    }

    void saveWritesTheCurrentFile() {
        WriteWords("s.tng", 2);
        Start({PathOf("s.tng")});
        FForm->Notebook().AddWord(Sjis("s3"), Sjis("ｻﾝ"), Sjis("なし"));
        FForm->Notebook().SetModified(true);
        Control<QAction>(FForm.get(), "Save2")->trigger();
        QCOMPARE(FForm->Services().StatusText(), QStringLiteral("Save >s.tng"));
        QVERIFY(!FForm->Notebook().Modified());
        QCOMPARE(FDialogs->Beeps, 1);
        TTangoList written;
        LoadWordFile(written, QFile::encodeName(PathOf("s.tng")).toStdString());
        QCOMPARE(Names(written), QStringList({"s1", "s2", "s3"}));
        QCOMPARE(FDialogs->AskedOf("SaveFile").size(), 0);
    }

    // Another program wrote the current file after Lopkin read it, or created it after Lopkin
    // took its name: Save asks before it overwrites, and No writes nothing. A save of Lopkin's
    // own, or a file that is gone, asks nothing.
    void saveAsksBeforeOverwritingAFileChangedOnDisk_data() {
        QTest::addColumn<QString>("change"); // what happens to s.tng after Lopkin read it
        QTest::addColumn<int>("answer");     // the answer to the question, if one comes
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QStringList>("written"); // the names s.tng holds afterwards
        QTest::newRow("rewritten, No") << "rewritten" << int(TAnswer::anNo) << true
                                       << QStringList{"s1", "s2", "s3", "s4"};
        QTest::newRow("rewritten, Yes") << "rewritten" << int(TAnswer::anYes) << true
                                        << QStringList{"s1", "s2", "x"};
        QTest::newRow("created, No") << "created" << int(TAnswer::anNo) << true
                                     << QStringList{"s1", "s2", "s3", "s4"};
        QTest::newRow("removed") << "removed" << int(TAnswer::anNo) << false
                                 << QStringList{"s1", "s2", "x"};
        QTest::newRow("unchanged, saved twice") << "saved" << int(TAnswer::anNo) << false
                                                << QStringList{"s1", "s2", "x"};
    }
    void saveAsksBeforeOverwritingAFileChangedOnDisk() {
        QFETCH(QString, change);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(QStringList, written);
        // The row before left its own s.tng in the shared folder, and the "created" row needs it
        // to be missing when the window starts.
        QFile::remove(PathOf("s.tng"));
        if (change != "created")
            WriteWords("s.tng", 2);
        Start({PathOf("s.tng")});
        if (change == "created") {
            // In this row there was nothing to read at start-up, so the two words are added by
            // hand to give the list the same content as in the other rows.
            FForm->Notebook().AddWord(Sjis("s1"), Sjis("ﾈｺ"), Sjis("名詞"));
            FForm->Notebook().AddWord(Sjis("s2"), Sjis("ﾈｺ"), Sjis("名詞"));
        }
        // Has to come after Start: the file must differ from what the window read, or, for
        // "created", appear after its name was taken.
        if (change == "rewritten" || change == "created")
            WriteWords("s.tng", 4);
        if (change == "removed")
            QVERIFY(QFile::remove(PathOf("s.tng")));
        // Lopkin's own first save also changes the file on disk. The save further down must then
        // compare with the state after this one, not with the state at loading.
        if (change == "saved")
            Control<QAction>(FForm.get(), "Save2")->trigger();
        FForm->Notebook().AddWord(Sjis("x"), Sjis("ｴｯｸｽ"), Sjis("なし"));
        FForm->Notebook().SetModified(true);
        FDialogs->Answers = {TAnswer(answer)};
        Control<QAction>(FForm.get(), "Save2")->trigger();
        QCOMPARE(FDialogs->AskedOf("AskYesNo").size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(FDialogs->AskedOf("AskYesNo").first().Text,
                     QStringLiteral("s.tng は読み込んだ後に他のプログラムで変更されています。上書きしますか？"));
            // Enter must not overwrite another program's words.
            QCOMPARE(FDialogs->AskedOf("AskYesNo").first().ByDefault, TAnswer::anNo);
        }
        // Without a question the save always goes through; with one, the answer decides. The
        // changed mark must stay exactly when nothing was written.
        const bool saved = !asked || TAnswer(answer) == TAnswer::anYes;
        QCOMPARE(FForm->Notebook().Modified(), !saved);
        TTangoList onDisk;
        LoadWordFile(onDisk, QFile::encodeName(PathOf("s.tng")).toStdString());
        QCOMPARE(Names(onDisk), written);
    }

    // A save killed while it overwrote the file in place left a copy of the old words: opening
    // the file, at start-up or with Open, says where the copy is and how to put it back, in a
    // box that cannot be missed.
    void openingAFileWithALeftoverCopySaysWhereItIs() {
        const QByteArray cacheHome = qgetenv("XDG_CACHE_HOME");
        // Set before PathFor is asked below and before the window starts, so that both see the
        // same folder, inside the test's own one. The old value is put back at the end of the
        // test.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(PathOf("cache")));
        const QString words = WriteWords("k.tng", 2);
        const std::filesystem::path copy = TSaveBackup::PathFor(QFile::encodeName(words).toStdString());
        std::filesystem::create_directories(copy.parent_path());
        WriteWords("spare.tng", 3);
        // The copy holds three words against the two of k.tng. QFile::copy refuses to overwrite,
        // so this check also fails if a copy is already there.
        QVERIFY(QFile::copy(PathOf("spare.tng"), QString::fromStdString(copy.string())));
        const QString said = QStringLiteral("前回の保存が途中で終わっています。元の内容の控え: ") +
                             QString::fromStdString(copy.string());
        // arg is applied to the literal alone, since the member call binds tighter than the plus,
        // so a percent sign in the copy's path cannot be taken for a place marker. Both %1 are
        // replaced by the path of the word file.
        const QString box = said + QStringLiteral("\n%1 を保存の前の内容に戻すには、この控えを %1 に上書きでコピーしてください。"
                                                  "控えは消さずに残してあります。要らなくなったら削除してください。").arg(words);
        Start({words});
        QCOMPARE(FForm->Services().StatusText(), said);
        QCOMPARE(FDialogs->AskedOf("WarnBox").size(), 1);
        QCOMPARE(FDialogs->AskedOf("WarnBox").first().Text, box);
        // The control case: the copy is still on disk, but it belongs to another file, so the
        // normal greeting appears and no box. The new window also starts the box count at 0, which
        // is why 1 is expected again after Open.
        Start({PathOf("spare.tng")});
        QCOMPARE(FForm->Services().StatusText(), QStringLiteral("こんにちは。"));
        QCOMPARE(FDialogs->AskedOf("WarnBox").size(), 0);
        FDialogs->OpenResults = {QStringList{words}};
        FDialogs->Answers = {TAnswer::anYes};
        Control<QAction>(FForm.get(), "Open1")->trigger();
        QCOMPARE(FForm->Services().StatusText(), said);
        QCOMPARE(FDialogs->AskedOf("WarnBox").size(), 1);
        qputenv("XDG_CACHE_HOME", cacheHome);
    }

    void saveAsWritesTheChosenFileOrNothingOnCancel() {
        WriteWords("a.tng", 2);
        Start({PathOf("a.tng")});
        FForm->Notebook().SetModified(true);
        // SaveResults is still empty here, which the scripted dialogs take as a cancelled dialog.
        Control<QAction>(FForm.get(), "SaveAs1")->trigger(); // cancelled
        QCOMPARE(FForm->Notebook().FileName(), PathOf("a.tng"));
        QVERIFY(FForm->Notebook().Modified());
        FDialogs->SaveResults = {PathOf("copy.tng")};
        Control<QAction>(FForm.get(), "SaveAs1")->trigger();
        QCOMPARE(FForm->Notebook().FileName(), PathOf("copy.tng"));
        QVERIFY(!FForm->Notebook().Modified());
        QVERIFY(QFile::exists(PathOf("copy.tng")));
        QCOMPARE(FDialogs->AskedOf("SaveFile").first().Caption, QStringLiteral("SvDlg"));
    }

    void failedSavesShowTheFileAndChangeNothingElse() {
        WriteWords("a.tng", 2);
        Start({PathOf("a.tng")});
        FForm->Notebook().SetModified(true);
        // The parent folder does not exist, so the file cannot be created. The first half sends
        // this path through the dialog of Save As and the second half makes it the current file,
        // so both ways of saving meet the same error.
        const QString nowhere = PathOf("no-such-folder/words.tng");
        FDialogs->SaveResults = {nowhere};
        Control<QAction>(FForm.get(), "SaveAs1")->trigger();
        QCOMPARE(FDialogs->AskedOf("ErrorBox").size(), 1);
        QCOMPARE(FDialogs->AskedOf("ErrorBox")[0].Text, "Cannot create file " + nowhere);
        QCOMPARE(FForm->Notebook().FileName(), PathOf("a.tng"));
        QVERIFY(FForm->Notebook().Modified());

        FForm->Notebook().SetFileName(nowhere);
        Control<QAction>(FForm.get(), "Save2")->trigger();
        QCOMPARE(FDialogs->AskedOf("ErrorBox").size(), 2);
        QCOMPARE(FDialogs->AskedOf("ErrorBox")[1].Text, "Cannot create file " + nowhere);
        // The status bar tells of no save under way once the save has failed.
        QCOMPARE(FForm->Services().StatusText(), QStringLiteral("words.tng を保存できませんでした。"));
        QVERIFY(FForm->Notebook().Modified());
        QCOMPARE(FDialogs->Beeps, 0);
        VerifyShown({"a1", "a2"});
    }

    // A word holding a line break (pasted before the fields cut it) is never saved: the error
    // names it, the file keeps its words and the list stays marked as changed.
    void aWordWithALineBreakIsNotSaved() {
        WriteWords("a.tng", 2);
        Start({PathOf("a.tng")});
        FForm->Notebook().AddWord(Sjis(QStringLiteral("猫")) + "\r\n", Sjis(QStringLiteral("ﾈｺ")),
                             Sjis(QStringLiteral("名詞")));
        FForm->Notebook().SetModified(true);
        Control<QAction>(FForm.get(), "Save2")->trigger();
        QCOMPARE(FDialogs->AskedOf("ErrorBox").size(), 1);
        // The error counts words from 0: a1 is 0, a2 is 1 and the added one is 2. Only the start
        // of the message is compared, and the whole text is printed if it does not fit.
        QVERIFY2(FDialogs->AskedOf("ErrorBox")[0].Text.startsWith(
                     QStringLiteral("単語 2 の名前に改行かNUL文字が含まれているので")),
                 qPrintable(FDialogs->AskedOf("ErrorBox")[0].Text));
        QVERIFY(FForm->Notebook().Modified());
        QCOMPARE(FDialogs->Beeps, 0);
        TTangoList written;
        LoadWordFile(written, NativePath(PathOf("a.tng")));
        QCOMPARE(Names(written), QStringList({"a1", "a2"}));
    }

    // An empty saveResults stands for a cancelled save dialog. After Yes the window may close only
    // if the save went through; a cancelled or failed save keeps it open with its words. No closes
    // without writing.
    void closingAsksOnlyWithChanges_data() {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QList<TAnswer>>("answers");
        QTest::addColumn<QStringList>("saveResults");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("written");
        QTest::newRow("unchanged") << false << QList<TAnswer>{} << QStringList{} << true << false;
        QTest::newRow("cancel") << true << QList<TAnswer>{TAnswer::anCancel} << QStringList{}
                                << false << false;
        QTest::newRow("no") << true << QList<TAnswer>{TAnswer::anNo} << QStringList{} << true
                            << false;
        QTest::newRow("yes and save") << true << QList<TAnswer>{TAnswer::anYes}
                                      << QStringList{"closing.tng"} << true << true;
        QTest::newRow("yes, save dialog cancelled")
            << true << QList<TAnswer>{TAnswer::anYes} << QStringList{} << false << false;
        QTest::newRow("yes, save fails") << true << QList<TAnswer>{TAnswer::anYes}
                                         << QStringList{"no-such-folder/x.tng"} << false << false;
    }
    void closingAsksOnlyWithChanges() {
        QFETCH(bool, modified);
        QFETCH(QList<TAnswer>, answers);
        QFETCH(QStringList, saveResults);
        QFETCH(bool, closes);
        QFETCH(bool, written);
        QFile::remove(PathOf("closing.tng"));
        WriteWords("a.tng", 1);
        Start({PathOf("a.tng")});
        // The window must be visible first, because the test tells closing from staying open by
        // isVisible.
        FForm->show();
        FForm->Notebook().SetModified(modified);
        FDialogs->Answers = answers;
        for (const QString& name : saveResults)
            FDialogs->SaveResults << PathOf(name);
        Control<QAction>(FForm.get(), "Close1")->trigger();
        QCOMPARE(FForm->isVisible(), !closes);
        QCOMPARE(QFile::exists(PathOf("closing.tng")), written);
        const QList<TAsked> asked = FDialogs->AskedOf("AskYesNoCancel");
        QCOMPARE(asked.size(), modified ? 1 : 0);
        if (modified) {
            QCOMPARE(asked[0].Caption, QStringLiteral("Lopkinの終了確認"));
            QCOMPARE(asked[0].Text, QStringLiteral("データ内容が変更されています。保存しますか？"));
        }
        // Yes always shows the dialog, even with a current file.
        QCOMPARE(FDialogs->AskedOf("SaveFile").size(),
                 int(!answers.isEmpty() && answers[0] == TAnswer::anYes));
    }

    void showingWritesTheBanner() {
        Start({});
        FForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
        QCOMPARE(Control<TLogMemo>(FForm.get(), "Memo1")->toPlainText(), QStringLiteral("Lopkin\nBy Morifune\n\n"));
        QTextCursor cursor(Control<TLogMemo>(FForm.get(), "Memo1")->document());
        // charFormat describes the character before the cursor, so position 1 reads the L of the
        // first line. That line fills 0 to 5 and its break is 6, so position 9 below reads index
        // 8, the second letter of the second line.
        cursor.setPosition(1);
        QCOMPARE(cursor.charFormat().foreground().color(), QColor(0, 0, 255));
        QCOMPARE(cursor.charFormat().fontPointSize(), 32.0);
        QCOMPARE(cursor.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        cursor.setPosition(9);
        QCOMPARE(cursor.charFormat().foreground().color(), QColor(Qt::black));
        QCOMPARE(cursor.charFormat().fontPointSize(), 9.0);
        // What is written next is black, 9 points, left-aligned.
        Control<TLogMemo>(FForm.get(), "Memo1")->WriteLine(QStringLiteral("next"));
        // The banner ends in two line breaks, which makes four blocks, 0 to 3, the last one empty;
        // the new line goes into it. The cursor is moved one character on so that the format read
        // is that of the written text.
        QTextCursor next(Control<TLogMemo>(FForm.get(), "Memo1")->document()->findBlockByNumber(3));
        next.movePosition(QTextCursor::NextCharacter);
        QCOMPARE(next.block().text(), QStringLiteral("next"));
        QCOMPARE(next.charFormat().fontPointSize(), 9.0);
        QCOMPARE(next.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    }

    void stayOnTopSwitchesTheCheckAndTheWindowStyle() {
        Start({});
        FForm->show();
        Control<QAction>(FForm.get(), "ViewD")->trigger();
        QVERIFY(Control<QAction>(FForm.get(), "ViewD")->isChecked() && !Control<QAction>(FForm.get(), "ViewO")->isChecked());
        QVERIFY(FForm->windowFlags() & Qt::WindowStaysOnTopHint);
        // Qt hides a window when its flags change, so the command has to show it again. The same
        // is checked on the way back.
        QVERIFY(FForm->isVisible());
        Control<QAction>(FForm.get(), "ViewO")->trigger();
        QVERIFY(!Control<QAction>(FForm.get(), "ViewD")->isChecked() && Control<QAction>(FForm.get(), "ViewO")->isChecked());
        QVERIFY(!(FForm->windowFlags() & Qt::WindowStaysOnTopHint));
        QVERIFY(FForm->isVisible());
    }

    void helpShowsTheContentsOrWarnsWhenTheFileIsMissing() {
        const QString helpFile = QString::fromStdString(AppPath()) + "Lopkin.hlp";
        // Starts from a missing file, even if a broken-off run left one beside the program.
        QFile::remove(helpFile);
        Start({});
        Control<QAction>(FForm.get(), "Help2")->trigger();
        QCOMPARE(FDialogs->AskedOf("WarnBox").size(), 1);
        QCOMPARE(FDialogs->AskedOf("WarnBox")[0].Text,
                 QStringLiteral("ヘルプファイルはプログラムと同じフォルダに入れてください。"));
        QVERIFY(QFile::copy(QStringLiteral(LOPKIN_RESOURCES_DIR "/Lopkin.hlp"), helpFile));
        Control<QAction>(FForm.get(), "Help2")->trigger();
        auto* help = FForm->findChild<THelpWindow*>();
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->windowTitle(), QStringLiteral("Lopkin ヘルプ"));
        QVERIFY(help->Browser()->toPlainText().contains(QStringLiteral("単語ファイルの形式")));
        // The heading text is there but its tag is not, so the page was rendered as HTML and not
        // shown as source.
        QVERIFY(!help->Browser()->toPlainText().contains(QStringLiteral("<h2")));
        QCOMPARE(FDialogs->AskedOf("WarnBox").size(), 1);
        // Leaves the program's folder without the help file.
        QFile::remove(helpFile);
    }

    // Any handler, with or without the signal's arguments, ends in the error box, not in Qt.
    void theGuardShowsWhatEndsACommand() {
        Start({});
        // Guard wraps handlers with different parameters. This one throws with the x it was given,
        // so the 5 in the message proves that the signal's arguments reach the handler; the second
        // one takes none. Both emits return normally because the exception is turned into an
        // ErrorBox before it reaches Qt's signal code.
        connect(Control<TImage>(FForm.get(), "imgRabit"), &TImage::mouseMoved, FForm.get(),
                FForm->Services().Guard([](Qt::KeyboardModifiers, int x, int) { throw TListIndexError(x); }));
        connect(Control<TImage>(FForm.get(), "imgRabit"), &TImage::clicked, FForm.get(),
                FForm->Services().Guard([] { throw TFileCreateError("/nowhere/x.tng"); }));
        emit Control<TImage>(FForm.get(), "imgRabit")->mouseMoved(Qt::NoModifier, 5, 6);
        emit Control<TImage>(FForm.get(), "imgRabit")->clicked();
        const QList<TAsked> errors = FDialogs->AskedOf("ErrorBox");
        QCOMPARE(errors.size(), 2);
        QCOMPARE(errors[0].Text, QStringLiteral("List index out of bounds (5)"));
        QCOMPARE(errors[1].Text, QStringLiteral("Cannot create file /nowhere/x.tng"));
        QCOMPARE(errors[1].Caption, QStringLiteral("Lopkin"));
    }

    // The box is Japanese: what Lopkin is, its version, its licence, where the help and the
    // manual pages are, and nothing left in English beyond the names.
    void aboutSaysInJapaneseWhatLopkinIsAndWhereItsHelpIs() {
        // Set before the window is made and unset at the end, so the text can be compared with a
        // known value whatever the build would use.
        qputenv("LOPKIN_HOMEPAGE", "https://example.net/usagi/");
        Start({});
        Control<QAction>(FForm.get(), "VerInfo")->trigger();
        const QList<TAsked> about = FDialogs->AskedOf("AboutBox");
        QCOMPARE(about.size(), 1);
        QCOMPARE(about[0].Caption, QStringLiteral("Lopkin について"));
        for (const QString& part :
             {QStringLiteral("作詞のための日本語の単語帳"),
              QStringLiteral("バージョン " LOPKIN_VERSION), QStringLiteral("By Morifune"),
              QStringLiteral("Copyright 2026 The Lopkin developers"),
              QStringLiteral("使用許諾はまだ出していません"),
              QStringLiteral("ヘルプ（") + FForm->HelpFile() + QStringLiteral("）"),
              QStringLiteral("man lopkin、man lopkin-search、man lopkin-import"),
              QStringLiteral("https://example.net/usagi/")})
            QVERIFY2(about[0].Text.contains(part), qPrintable(part));
        for (const QString& english : {QStringLiteral("About"), QStringLiteral("version")})
            QVERIFY2(!about[0].Text.contains(english), qPrintable(english));
        qunsetenv("LOPKIN_HOMEPAGE");
    }
};

// Supplies main with the application object the widgets need. The class is declared in this source
// file, so the moc output has to be included after it.
QTEST_MAIN(TestMainWindowCommands)
#include "tst_mainwindow_commands.moc"
