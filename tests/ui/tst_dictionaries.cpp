// Reference dictionaries beside the notebook, over the real window: Find lists the notebook's
// lines and then each dictionary's under its header; the dictionary's words never join the
// notebook (delete, the organise pass and Save see only the user's words); a dictionary line
// opens on the Input tab's empty slot and copies and hovers as a notebook line does; the open
// dictionaries are remembered; nothing ever writes a dictionary's file.

#include "QtFixtureText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "Control.h"
#include "ExpectedSearchModes.h"
#include "TScriptedDialogs.h"
#include "TestWindow.h"
#include "WordTexts.h"
#include "app/UTango.h"
#include "core/dictionaries/DictionaryMemory.h"
#include "core/dictionaries/DictionarySearch.h"
#include "core/search/SearchModes.h"
#include "core/words/TTangoList.h"
#include "core/words/WordFile.h"
#include "core/words/WordTraitsFile.h"
#include "gui/dictionaries/TDictionaryShelf.h"
#include "gui/input/TInputTab.h"
#include "gui/input/TSpinEdit.h"
#include "gui/list/TListTab.h"
#include "gui/notebook/TWordNotebook.h"
#include "gui/search/TFindList.h"
#include "gui/text/SjisQString.h"
#include "gui/widgets/TCuteButton.h"
#include "gui/widgets/TLogMemo.h"
#include "gui/widgets/TStrSortGrid.h"

namespace {

using TWord = TWordTexts;

// The user's three words. 夜空 has the user's own reading, and 猫 is in the dictionary as well:
// merged into one list, the organise pass would drop the user's 夜空 for the dictionary's.
const QList<TWord> NotebookWords = {
    {"猫", "ﾈｺ", "名詞"}, {"走る", "ﾊｼﾙ", "動詞"}, {"夜空", "ﾖｿﾗ", "名詞"}};
const QList<TWord> DictionaryWords = {
    {"夜空", "ﾖｿﾞﾗ", "名詞"}, {"箱", "ﾊｺ", "名詞"}, {"猫", "ﾈｺ", "名詞"}, {"白い", "ｼﾛｲ", "形容詞"}};

QByteArray FileText(const QList<TWord>& words) {
    std::string text;
    for (const TWord& word : words)
        text += Sjis(word.Name) + "\r\n" + Sjis(word.Kana) + "\r\n" + Sjis(word.Hinsi) + "\r\n";
    return QByteArray::fromStdString(text);
}

} // namespace

class TestDictionaries : public QObject {
    Q_OBJECT

private:
    QTemporaryDir FDir;
    std::unique_ptr<TForm1> FForm;
    TScriptedDialogs* FDialogs = nullptr;
    QString FNotebookFile;
    QString FDictionaryFile;
    QByteArray FDictionaryBytes;

    QString WriteFile(const QString& name, const QByteArray& bytes) {
        const QString path = QDir(FDir.path()).filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    QByteArray ReadFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void StartWindow(const QStringList& arguments) {
        CloseTestWindow(FForm);
        FForm = MakeTestWindow(arguments, FDialogs);
        FForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
        Control<QTimer>(FForm.get(), "Timer1")->stop(); // no idle remark over a status text
        FForm->ListTab().SetSeiriSlice({});
    }

    TFindList* List() const { return Control<TFindList>(FForm.get(), "FindList"); }

    QStringList Shown() const { return ShownLines(List()->model()); }

    void Find(int mode, const QString& text) {
        Control<QComboBox>(FForm.get(), "FindCombo")->setCurrentIndex(mode);
        Control<QLineEdit>(FForm.get(), "FindEdit")->setText(text);
        QTest::mouseClick(Control<TCuteButton>(FForm.get(), "FindBtn"), Qt::LeftButton);
    }

    QList<TWord> NotebookNow() const { return WordTextsOf(FForm->Notebook().Words()); }

    QString StatusText() const { return FForm->Services().StatusText(); }

    int RowOf(const QString& line) const { return static_cast<int>(Shown().indexOf(line)); }

private slots:
    void initTestCase() {
        QVERIFY(FDir.isValid());
        // What the window remembers goes into a settings folder of this test's own.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QDir(FDir.path()).filePath(QStringLiteral("config")));
    }

    void init() {
        QSettings(QSettings::UserScope, QStringLiteral("Lopkin"), QStringLiteral("Lopkin")).clear();
        FNotebookFile = WriteFile(QStringLiteral("mine.tng"), FileText(NotebookWords));
        FDictionaryBytes = FileText(DictionaryWords);
        FDictionaryFile = WriteFile(QStringLiteral("ref.tng"), FDictionaryBytes);
        StartWindow({FNotebookFile, QStringLiteral("--dictionary"), FDictionaryFile});
    }

    void cleanup() {
        CloseTestWindow(FForm);
        // Whatever the test did, the dictionary's file is as it was written.
        QCOMPARE(ReadFile(FDictionaryFile), FDictionaryBytes);
    }

    // The notebook's lines exactly as without a dictionary, then the dictionary's header and its
    // own lines, numbered in the dictionary.
    void findListsTheNotebookThenTheDictionaryUnderItsHeader() {
        QCOMPARE(NotebookNow(), NotebookWords);
        QCOMPARE(FForm->Notebook().FileName(), FNotebookFile);
        Find(fmEndVowels, QStringLiteral("ﾈｺ"));
        QCOMPARE(Shown(), QStringList({"---- ... 後方完全一致 ... ----", "00000:猫",
                                       "---- ... 曖昧後方検索 ... ----", "-  なし",
                                       "==== 辞書: ref.tng ====",
                                       "---- ... 後方完全一致 ... ----", "00002:猫",
                                       "---- ... 曖昧後方検索 ... ----", "00001:箱"}));
    }

    // Every mode: the notebook's lines are what the window shows without dictionaries, and the
    // dictionary's are that search over the dictionary's words alone.
    void everyModeSearchesTheDictionaryAfterTheNotebook_data() {
        QTest::addColumn<TFindMode>("mode");
        QTest::addColumn<QString>("text");
        for (const TSearchMode& mode : SearchModes()) {
            const TExpectedMode* sample = ExpectedModeOf(mode.Mode);
            QTest::newRow(mode.CommandName.data())
                << mode.Mode << (sample ? QString::fromUtf8(sample->SampleText) : QString());
        }
        // 夜空 is the notebook's ﾖｿﾗ and the dictionary's ﾖｿﾞﾗ, one kana longer: each list
        // answers for its own reading.
        QTest::newRow("vowel ﾖｿﾗ") << fmVowels << "ﾖｿﾗ";
        QTest::newRow("general 夜") << fmGeneral << "夜";
        QTest::newRow("end ｿﾗ") << fmEndVowels << "ｿﾗ";
        QTest::newRow("wildcard ﾖ??") << fmWildcard << "ﾖ??";
    }
    void everyModeSearchesTheDictionaryAfterTheNotebook() {
        QFETCH(TFindMode, mode);
        QFETCH(QString, text);
        QVERIFY2(ExpectedModeOf(mode), MissingExpectedMode(SearchModeAt(mode)).c_str());
        Find(mode, text);
        TTangoList dictionary;
        AppendWordFileText(dictionary, FDictionaryBytes.toStdString(), "ref.tng");
        const TFindLines notebook = *RunSearch(mode, FForm->Notebook().Words(), Sjis(text));
        const TFindLines own = *RunSearch(mode, dictionary, Sjis(text));
        std::vector<std::string> expected(notebook.begin(), notebook.end());
        expected.push_back(DictionaryHeader("ref.tng"));
        expected.insert(expected.end(), own.begin(), own.end());
        QCOMPARE(List()->Lines(), TFindLines(expected));
        QVERIFY(List()->Lines().size() > notebook.size() + 1);
    }

    // Deleting a word runs the organise pass over the notebook alone: the user's 猫 and 夜空,
    // whose names the dictionary holds too, stay with their own readings, and the dictionary
    // keeps every word. Save writes the notebook's words and nothing of the dictionary's.
    void deleteOrganiseAndSaveLeaveTheDictionaryOut() {
        TStrSortGrid* grid = Control<TStrSortGrid>(FForm.get(), "ListGrid");
        QCOMPARE(grid->RowCount(), NotebookWords.size() + 2);
        grid->SetRow(2); // 走る
        grid->selectionModel()->select(
            QItemSelection(grid->model()->index(1, 0), grid->model()->index(1, 2)),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        Control<QAction>(FForm.get(), "sakujo")->trigger();
        QVERIFY(!FForm->ListTab().SeiriRunning());
        const QList<TWord> kept = {NotebookWords[0], NotebookWords[2]};
        QCOMPARE(NotebookNow(), kept);
        Control<QAction>(FForm.get(), "Seiri")->trigger();
        QCOMPARE(NotebookNow(), kept);
        QCOMPARE(grid->RowCount(), kept.size() + 2);
        QCOMPARE(FForm->Dictionaries().Dictionaries().front()->Words().Count(),
                 DictionaryWords.size());

        Control<QAction>(FForm.get(), "Save2")->trigger();
        QCOMPARE(ReadFile(FNotebookFile), FileText(kept));
    }

    // Open on a dictionary line fills the Input tab's empty slot; 登録 adopts the word, and Save
    // writes the user's three words and that one.
    void openingADictionaryLineAdoptsTheWordIntoTheNotebook() {
        Find(fmEndVowels, QStringLiteral("ﾈｺ"));
        const int row = RowOf(QStringLiteral("00001:箱"));
        QVERIFY(row > RowOf(QStringLiteral("==== 辞書: ref.tng ====")));
        List()->SetItemIndex(row);
        Control<QAction>(FForm.get(), "EditData2")->trigger();
        QCOMPARE(Control<QTabWidget>(FForm.get(), "PC")->currentWidget(),
                 Control<QWidget>(FForm.get(), "TabSheet2"));
        QCOMPARE(Control<TSpinEdit>(FForm.get(), "InputNo")->Value(), NotebookWords.size());
        QCOMPARE(Control<QLineEdit>(FForm.get(), "Edit1")->text(), QStringLiteral("箱"));
        QCOMPARE(Control<QLineEdit>(FForm.get(), "Edit2")->text(), QStringLiteral("ﾊｺ"));
        QCOMPARE(Control<QComboBox>(FForm.get(), "ComboBox1")->currentText(), QStringLiteral("名詞"));

        QTest::mouseClick(Control<QWidget>(FForm.get(), "TorokuBtn"), Qt::LeftButton);
        Control<QAction>(FForm.get(), "Save2")->trigger();
        QCOMPARE(ReadFile(FNotebookFile), FileText(NotebookWords + QList<TWord>{DictionaryWords[1]}));
    }

    // A word adopted from a dictionary is cut at its first CR, LF or NUL, as text pasted into the
    // editors is: whatever a dictionary's bytes held, no line break reaches the notebook.
    void anAdoptedWordIsCutAtItsFirstLineBreak() {
        const struct {
            const char* Why;
            std::string Name, Kana, Hinsi;
            TWord Shown;
        } cases[] = {
            {"CR in the name", Sjis("猫\r手"), Sjis("ﾈｺ"), Sjis("名詞"), {"猫", "ﾈｺ", "名詞"}},
            {"LF in the reading", Sjis("猫"), Sjis("ﾈ\nｺ"), Sjis("名詞"), {"猫", "ﾈ", "名詞"}},
            {"NUL in the label", Sjis("猫"), Sjis("ﾈｺ"), Sjis("名詞") + std::string("\0x", 2), {"猫", "ﾈｺ", "名詞"}},
            {"CR LF before the name", Sjis("\r\n猫"), Sjis("ﾈｺ"), Sjis("名詞"), {"", "ﾈｺ", "名詞"}},
        };
        for (const auto& c : cases) {
            FForm->InputTab().AdoptWord(c.Name, c.Kana, c.Hinsi);
            const TWord shown = {Control<QLineEdit>(FForm.get(), "Edit1")->text(),
                                 Control<QLineEdit>(FForm.get(), "Edit2")->text(),
                                 Control<QComboBox>(FForm.get(), "ComboBox1")->currentText()};
            QVERIFY2(shown == c.Shown, c.Why);
        }
    }

    // A dictionary's file that another program cuts short, rewrites in place or removes while
    // the window has it open never takes the window down: the next Find reads it again, or
    // closes it when it cannot, and the status bar says so.
    void aDictionaryFileChangedWhileOpenIsReadAgainOrClosed_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("cut short") << "cut short";
        QTest::newRow("rewritten in place") << "rewritten in place";
        QTest::newRow("removed") << "removed";
    }
    void aDictionaryFileChangedWhileOpenIsReadAgainOrClosed() {
        QFETCH(QString, change);
        QList<TWord> many; // about 10 KB: the cut leaves pages past the file's new end
        for (int i = 0; i < 600; ++i)
            many.append({QStringLiteral("語%1").arg(i), QStringLiteral("ｺﾞ"), QStringLiteral("名詞")});
        const QString live = WriteFile(QStringLiteral("live.tng"), FileText(many));
        FDialogs->OpenResults.append(QStringList{live});
        Control<QAction>(FForm.get(), "DictionaryOpen1")->trigger();
        Find(fmVowels, QString());
        QFile file(live);
        // Changed in place: the same file, as a shell's `>` or `truncate` leaves it.
        const QByteArray now = change == "cut short" ? FileText(many).left(4096) : FileText(DictionaryWords);
        if (change == "removed") {
            QVERIFY(file.remove());
        } else {
            QVERIFY(file.open(QIODevice::ReadWrite));
            QCOMPARE(file.write(now), now.size());
            QVERIFY(file.resize(now.size()));
            file.close();
        }
        Find(fmVowels, QString());
        const int header = RowOf(QStringLiteral("==== 辞書: live.tng ===="));
        if (change == "removed") {
            QCOMPARE(header, -1);
            QCOMPARE(FForm->Dictionaries().Names(), QStringList{QStringLiteral("ref.tng")});
            QCOMPARE(StatusText(), QStringLiteral("辞書 live.tng のファイルが変わって読めなくなったので、閉じました。"));
            return;
        }
        TTangoList reread;
        AppendWordFileText(reread, now.toStdString(), "live.tng");
        const TFindLines own = *RunSearch(fmVowels, reread, "");
        const TFindLines& lines = List()->Lines();
        QVERIFY(header > 0);
        QCOMPARE(std::vector<std::string>(TFindLines::iterator(&lines, static_cast<size_t>(header) + 1), lines.end()),
                 std::vector<std::string>(own.begin(), own.end()));
        QCOMPARE(StatusText(), QStringLiteral("辞書 live.tng のファイルが変わったので、読み直しました（%1語）。")
                                   .arg(reread.Count()));
    }

    // A dictionary in a folder the user may not look into is there, only out of reach: it is
    // reported as one that cannot be opened, not as one that is missing.
    void aDictionaryOutOfReachIsNotCalledMissing() {
        const QString folder = QDir(FDir.path()).filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(folder));
        const QString locked = QDir(folder).filePath(QStringLiteral("far.tng"));
        QFile::copy(FDictionaryFile, locked);
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0) == 0);
        // No permission stops root: the window runs as an ordinary user meanwhile, keeping root
        // as its saved user to come back to.
        const bool root = ::geteuid() == 0;
        if (root && ::setresuid(65534, 65534, 0) != 0) {
            ::chmod(QFile::encodeName(folder).constData(), 0700);
            QSKIP("no ordinary user to look at the files as");
        }
        FDialogs->OpenResults.append(QStringList{locked});
        Control<QAction>(FForm.get(), "DictionaryOpen1")->trigger();
        if (root)
            QVERIFY(::setresuid(0, 0, 0) == 0);
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0700) == 0);
        QCOMPARE(StatusText(), QStringLiteral("辞書 far.tng を開けません。"));
    }

    // A notebook line opens the notebook's word as it always did, even when a dictionary line
    // carries the same number.
    void aNotebookLineStillOpensTheNotebooksWord() {
        Find(fmEndVowels, QStringLiteral("ﾈｺ"));
        List()->SetItemIndex(RowOf(QStringLiteral("00000:猫")));
        Control<QAction>(FForm.get(), "EditData2")->trigger();
        QCOMPARE(Control<TSpinEdit>(FForm.get(), "InputNo")->Value(), 0);
        QCOMPARE(Control<QLineEdit>(FForm.get(), "Edit2")->text(), QStringLiteral("ﾈｺ"));
    }

    // Copy takes the dictionary word's name, and the tool tip tells about the dictionary's word,
    // not the notebook's word of the same number.
    void copyAndToolTipOfADictionaryLineNameTheDictionarysWord() {
        Find(fmVowels, QStringLiteral("ﾖｿﾗ"));
        const QStringList shown = Shown();
        const int header = RowOf(QStringLiteral("==== 辞書: ref.tng ===="));
        const int row = static_cast<int>(shown.indexOf(QStringLiteral("00000:夜空"), header));
        QVERIFY(header > 0 && row > header);
        List()->SetItemIndex(row);
        Control<QAction>(FForm.get(), "CopyToClipbord2")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("夜空"));
        QCOMPARE(List()->model()->index(row, 0).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("名前: 夜空\nカナ: ﾖｿﾞﾗ\n母音: ooa\n品詞: 名詞"));
        QCOMPARE(List()->model()->index(header, 0).data(Qt::ToolTipRole).toString(), QString());

        // Closed, the dictionary's lines stay on screen but name nothing.
        Control<QAction>(FForm.get(), "DictionaryClose1")->trigger();
        QCOMPARE(List()->model()->index(row, 0).data(Qt::ToolTipRole).toString(), QString());
        QApplication::clipboard()->setText(QStringLiteral("before"));
        Control<QAction>(FForm.get(), "CopyToClipbord2")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
        Find(fmVowels, QStringLiteral("ﾖｿﾗ"));
        QCOMPARE(RowOf(QStringLiteral("==== 辞書: ref.tng ====")), -1);
    }

    // The menu opens dictionaries (several at once) and closes them; what is open is remembered
    // and opened again at the next start, and a file gone since is reported in the status bar.
    void openDictionariesAreRememberedAcrossRuns() {
        StartWindow({FNotebookFile}); // the command line's dictionary was for that run only
        QVERIFY(FForm->Dictionaries().Dictionaries().empty());
        const QString second = WriteFile(QStringLiteral("second.tng"), FileText({{"空", "ｿﾗ", "名詞"}}));
        FDialogs->OpenResults.append(QStringList{FDictionaryFile, second});
        Control<QAction>(FForm.get(), "DictionaryOpen1")->trigger();
        QCOMPARE(FDialogs->AskedOf("OpenFiles").constFirst().Caption, QStringLiteral("DictionaryDlg"));
        QCOMPARE(StatusText(), QStringLiteral("辞書 ref.tng を開きました（4語）。 辞書 second.tng を開きました（1語）。"));
        FForm->Timer1Timer();
        QCOMPARE(FForm->windowTitle(), QStringLiteral("mine.tng [Lopkin] 辞書: ref.tng, second.tng"));

        QVERIFY(QFile::remove(second));
        StartWindow({FNotebookFile});
        QCOMPARE(FForm->Dictionaries().Names(), QStringList{QStringLiteral("ref.tng")});
        QCOMPARE(StatusText(), QStringLiteral("辞書 ref.tng を開きました（4語）。 辞書 second.tng が見つかりません。"));

        Control<QAction>(FForm.get(), "DictionaryClose1")->trigger();
        QCOMPARE(StatusText(), QStringLiteral("辞書を閉じました。"));
        StartWindow({FNotebookFile});
        QVERIFY(FForm->Dictionaries().Dictionaries().empty());
        FForm->Timer1Timer();
        QCOMPARE(FForm->windowTitle(), QStringLiteral("mine.tng [Lopkin]"));
    }

    // What the start-up says of the word files stays in the status bar, the dictionaries after it.
    void startUpTellsOfTheWordFilesThenTheDictionaries() {
        StartWindow({QDir(FDir.path()).filePath(QStringLiteral("new.tng")), QStringLiteral("--dictionary"),
                     FDictionaryFile});
        QCOMPARE(StatusText(), QStringLiteral("new.tng はまだありません。保存すると作成します。 辞書 ref.tng を開きました（4語）。"));
        QVERIFY(NotebookNow().isEmpty());
    }

    // The narrow status bar cuts what start-up says: it stays there, whole on hover, until the
    // user acts, and only then do the idle remarks take the bar over.
    void whatStartUpSaysStaysUntilTheUserActs() {
        const QString said = QStringLiteral("辞書 ref.tng を開きました（4語）。");
        QCOMPARE(StatusText(), said);
        auto* bar = Control<QStatusBar>(FForm.get(), "StatusBar1");
        QCOMPARE(bar->toolTip(), said);
        QVERIFY(bar->grab().save(QStringLiteral(LOPKIN_TEST_OUTPUT_DIR "/status-bar-at-start.png")));
        FForm->Timer1Timer();
        FForm->Timer1Timer();
        QCOMPARE(StatusText(), said);
        QTest::keyClick(Control<QTabWidget>(FForm.get(), "PC"), Qt::Key_Right);
        FForm->Timer1Timer();
        QVERIFY(StatusText() != said);
        QCOMPARE(bar->toolTip(), StatusText());
    }

    // 状態 names each dictionary with its words beside the notebook's count.
    void theHealthCheckNamesEveryDictionary() {
        Control<QTabWidget>(FForm.get(), "PC")->setCurrentWidget(Control<QWidget>(FForm.get(), "TabSheet4"));
        Control<TCuteButton>(FForm.get(), "SysInfoBtn")->Click();
        const QStringList lines =
            Control<TLogMemo>(FForm.get(), "Memo1")->PlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines.mid(lines.size() - 4),
                 QStringList({"", QStringLiteral("現在の単語数 = %1").arg(NotebookWords.size()),
                              QStringLiteral("辞書 ref.tng の単語数 = 4"), ""}));
        QVERIFY(FForm->grab().save(QStringLiteral(LOPKIN_TEST_OUTPUT_DIR "/health-check-with-dictionary.png")));
    }

    // The first start with nothing remembered opens the dictionary an installation ships, says
    // so and remembers it; a later start opens what is remembered, and after 「辞書を閉じる」 the
    // shipped one is not opened again.
    void aFirstStartOpensTheShippedDictionary() {
        QSettings(QSettings::UserScope, QStringLiteral("Lopkin"), QStringLiteral("Lopkin")).clear();
        TDictionaryShelf first;
        QCOMPARE(first.StartUp({}, FDictionaryFile, QString()),
                 QStringLiteral("同梱の辞書 ref.tng を開きました（4語）。"));
        TDictionaryShelf later;
        QCOMPARE(later.StartUp({}, QString(), QString()), QStringLiteral("辞書 ref.tng を開きました（4語）。"));
        later.CloseAll();
        TDictionaryShelf afterClosing;
        QCOMPARE(afterClosing.StartUp({}, FDictionaryFile, QString()), QString());
        QVERIFY(afterClosing.Dictionaries().empty());
    }

    // A Find over the dictionaries says in the status bar how far it got, and Esc gives it up:
    // the list stays as it was and the status bar says so. Nothing else the user does reaches
    // the window meanwhile; afterwards all of it does again.
    void escGivesUpAFindOverTheDictionaries() {
        const QString second = WriteFile(QStringLiteral("second.tng"), FileText({{"空", "ｿﾗ", "名詞"}}));
        const QString third = WriteFile(QStringLiteral("third.tng"), FileText({{"夜", "ﾖﾙ", "名詞"}}));
        FDialogs->OpenResults.append(QStringList{second, third});
        Control<QAction>(FForm.get(), "DictionaryOpen1")->trigger();
        Find(fmEndVowels, QStringLiteral("ﾈｺ"));
        const QStringList before = Shown();
        FForm->Services().StatusText(QStringLiteral("前から"));

        QLineEdit* edit = Control<QLineEdit>(FForm.get(), "FindEdit");
        QString statusWhileSearching;
        QTimer::singleShot(0, [&] {
            statusWhileSearching = StatusText();
            QTest::keyClick(edit, Qt::Key_A);
            QTest::keyClick(edit, Qt::Key_Escape);
        });
        Find(fmGeneral, QStringLiteral("ｿﾗ"));
        QCOMPARE(statusWhileSearching, QStringLiteral("検索中 辞書1/3 Escで中止"));
        QCOMPARE(Shown(), before);
        QCOMPARE(edit->text(), QStringLiteral("ｿﾗ"));
        QCOMPARE(StatusText(), QStringLiteral("検索を中止しました。"));

        // Left alone, the Find searches every dictionary, and the status bar says what it said.
        FForm->Services().StatusText(QStringLiteral("前から"));
        Find(fmGeneral, QStringLiteral("ｿﾗ"));
        QVERIFY(RowOf(QStringLiteral("==== 辞書: third.tng ====")) > 0);
        QVERIFY(Shown().contains(QStringLiteral("00000:空")));
        QCOMPARE(StatusText(), QStringLiteral("前から"));
        QTest::keyClick(edit, Qt::Key_B);
        QCOMPARE(edit->text(), QStringLiteral("ｿﾗb"));
    }

    // A dictionary the memory has no room for is not opened, and the status bar says so first.
    void aDictionaryWithoutRoomInMemoryIsNotOpened() {
        const QString small = WriteFile(QStringLiteral("small.tng"), FileText({{"空", "ｿﾗ", "名詞"}}));
        const QString big1 = WriteFile(QStringLiteral("big1.tng"), FileText(DictionaryWords + DictionaryWords));
        const QString big2 = WriteFile(QStringLiteral("big2.tng"), FileText(DictionaryWords + DictionaryWords));
        const uint64_t smallNeeds = DictionaryMemoryNeed(QFileInfo(small).size());
        // A gigabyte of holes after its word: what it holds on the disk is what it costs.
        const QString sparse = WriteFile(QStringLiteral("sparse.tng"), FileText({{"空", "ｿﾗ", "名詞"}}));
        QVERIFY(QFile::resize(sparse, qint64{1} << 30));
        const QString one = QStringLiteral("メモリが足りないので、辞書 big1.tng は開きませんでした。");
        const QString two = QStringLiteral("メモリが足りないので、辞書 big1.tng ほか1個は開きませんでした。");
        const QString smallOpened = QStringLiteral("辞書 small.tng を開きました（1語）。");
        const struct {
            QStringList files;
            std::optional<TMemoryFigures> memory;
            QStringList opened;
            QString noRoom;
            QString said;
        } cases[] = {
            {{big1, small}, TMemoryFigures{8000, 1000 + smallNeeds}, {"small.tng"}, one, one + " " + smallOpened},
            {{big1, small, big2}, TMemoryFigures{8000, 1000 + smallNeeds}, {"small.tng"}, two, two + " " + smallOpened},
            {{big1, small}, TMemoryFigures{8000, 999 + smallNeeds}, {}, two, two},
            {{big1}, std::nullopt, {"big1.tng"}, {}, "辞書 big1.tng を開きました（8語）。"},
            {{sparse}, TMemoryFigures{8000, 1000 + DictionaryMemoryNeed(64 * 1024)}, {"sparse.tng"}, {},
             "辞書 sparse.tng を開きました（1語）。"},
        };
        for (const auto& c : cases) {
            TDictionaryShelf shelf;
            shelf.SetMemoryFigures([&] { return c.memory; });
            QCOMPARE(shelf.Open(c.files, QString()), c.said);
            QCOMPARE(shelf.Names(), c.opened);
            QCOMPARE(shelf.NoRoomSaid(), c.noRoom);
        }
        // The window says it in a box too: the status bar is too narrow for it.
        FForm->Dictionaries().SetMemoryFigures([] { return TMemoryFigures{8000, 0}; });
        FDialogs->OpenResults.append(QStringList{small});
        Control<QAction>(FForm.get(), "DictionaryOpen1")->trigger();
        QCOMPARE(FDialogs->AskedOf("WarnBox").size(), 1);
        QCOMPARE(FDialogs->AskedOf("WarnBox").constFirst().Text,
                 QStringLiteral("メモリが足りないので、辞書 small.tng は開きませんでした。"));
        QCOMPARE(FForm->Dictionaries().Names(), QStringList{QStringLiteral("ref.tng")});
    }

    // A companion file that cannot be used costs the dictionary nothing but its ranking: the
    // words open as without one, and the status bar says why, in the line that tells of the
    // opening. A sound companion is used in silence.
    void aCompanionThatCannotBeUsedIsToldOfInTheStatusBar() {
        const QString companion = FDictionaryFile + QStringLiteral(".traits");
        const std::vector<TWordTraits> fourWords(4, {TWordClass::ProperNoun, TCommonness::Rare});
        const std::string sound = WordTraitsFileBytes(FDictionaryBytes.toStdString(), fourWords);
        const QString opened = QStringLiteral("辞書 ref.tng を開きました（4語）。");
        const struct {
            std::string bytes;
            QString said;
            bool traits;
        } cases[] = {
            {sound, opened, true},
            {sound.substr(0, 30), opened + QStringLiteral(" 付属の ref.tng.traits は壊れているので使いません。"), false},
            {WordTraitsFileBytes("another text", fourWords),
             opened + QStringLiteral(" 付属の ref.tng.traits は別の単語ファイルのものなので使いません。"), false},
        };
        for (const auto& c : cases) {
            WriteFile(QStringLiteral("ref.tng.traits"), QByteArray::fromStdString(c.bytes));
            TDictionaryShelf shelf;
            QCOMPARE(shelf.Open({FDictionaryFile}, QString()), c.said);
            QCOMPARE(shelf.Dictionaries().front()->Words().Count(), 4);
            QCOMPARE(shelf.Dictionaries().front()->Traits().size(), c.traits ? 4u : 0u);
        }
        QVERIFY(QFile::remove(companion));
    }

    // A file is the notebook's or a dictionary, never both: the current file is not opened as a
    // dictionary, and a dictionary opened as the notebook leaves the dictionaries.
    void theNotebooksFileIsNeverADictionary() {
        FDialogs->OpenResults.append(QStringList{FNotebookFile});
        Control<QAction>(FForm.get(), "DictionaryOpen1")->trigger();
        QCOMPARE(StatusText(), QStringLiteral("mine.tng は編集中の単語ファイルなので、辞書としては開きません。"));
        QCOMPARE(FForm->Dictionaries().Names(), QStringList{QStringLiteral("ref.tng")});

        FDialogs->OpenResults.append(QStringList{FDictionaryFile});
        FDialogs->Answers << TAnswer::anYes;
        Control<QAction>(FForm.get(), "Open1")->trigger();
        QCOMPARE(NotebookNow(), DictionaryWords);
        QVERIFY(FForm->Dictionaries().Dictionaries().empty());
        QCOMPARE(StatusText(), QStringLiteral("ref.tng を単語ファイルとして開いたので、辞書から外しました。"));
    }
};

QTEST_MAIN(TestDictionaries)
#include "tst_dictionaries.moc"
