// 「最近使ったファイル」 under the File menu: the word files opened and saved last, remembered
// across runs, opened again from the menu; a file that has gone is dropped with a status line.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "Control.h"
#include "QtFixtureText.h"
#include "TScriptedDialogs.h"
#include "TestWindow.h"
#include "app/UTango.h"
#include "core/words/TTangoList.h"
#include "core/words/WordFile.h"
#include "gui/notebook/TWordNotebook.h"
#include "gui/text/SjisQString.h"
#include "gui/widgets/TRecentFilesMenu.h"

// Drives the recent-files submenu through the window's own actions, with word files written to a
// temporary folder. Start replaces the window, Open and Choose load files with dialog answers
// queued beforehand, and Items reads the entries back. The list lives in QSettings, which
// initTestCase redirects into the temporary folder and init clears, so it outlasts a window but
// not a test.
class TestRecentFiles : public QObject {
    Q_OBJECT

private:
    // One folder serves the whole run, so files written by one test are still there in the next.
    // Declared before the window, it is destroyed after it.
    QTemporaryDir FDir;
    std::unique_ptr<TForm1> FForm;
    TScriptedDialogs* FDialogs = nullptr;

    QString PathOf(const QString& name) const { return FDir.filePath(name); }

    // A word file of one word named after the file: a.tng holds a.
    QString WriteWords(const QString& file) {
        TTangoList words;
        // The word is the text before the first dot, so w3.tng holds w3. FirstName uses it to tell
        // which file is loaded.
        words.Add(Sjis(file.section(QLatin1Char('.'), 0, 0)), Sjis(QStringLiteral("ﾈｺ")), "");
        SaveWordFile(words, QFile::encodeName(PathOf(file)).toStdString());
        return PathOf(file);
    }

    void Start(const QStringList& arguments = {}) {
        // The old window must go first: a plain assignment would build the new one while the old
        // still lived, and a restart would not be a true one.
        FForm.reset();
        FForm = MakeTestWindow(arguments, FDialogs);
    }

    TRecentFilesMenu* Menu() const { return Control<TRecentFilesMenu>(FForm.get(), "RecentFiles1"); }

    // The items as the open menu shows them.
    QStringList Items() const {
        // Sent by hand in place of a popup, so that a menu filling itself on this signal has
        // current items to read.
        emit Menu()->aboutToShow();
        QStringList items;
        for (const QAction* item : Menu()->actions())
            items << item->text();
        return items;
    }

    void Choose(int item) {
        // The item counts from zero in the refreshed order, so Choose(1) triggers the entry marked
        // &2.
        emit Menu()->aboutToShow();
        Menu()->actions().at(item)->trigger();
    }

    // Open, answering Yes to dropping the words shown.
    void Open(const QStringList& files) {
        // Both answers are set before the trigger, which runs the whole action within the call.
        // Assigning replaces anything an earlier step left queued.
        FDialogs->OpenResults = {files};
        FDialogs->Answers = {TAnswer::anYes};
        Control<QAction>(FForm.get(), "Open1")->trigger();
    }

    QString FirstName() const {
        std::string name, kana, hinsi;
        FForm->Notebook().Words().Get(0, name, kana, hinsi);
        return SjisToQString(name);
    }

private slots:
    void initTestCase() {
        QVERIFY(FDir.isValid());
        // Has to run before any QSettings object or window is made; otherwise init would clear the
        // list of the user running the tests.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, PathOf(QStringLiteral("config")));
    }
    void init() {
        QSettings(QSettings::UserScope, QStringLiteral("Lopkin"), QStringLiteral("Lopkin")).clear();
    }
    void cleanup() { CloseTestWindow(FForm); }

    void theMenuFollowsOpenUnderFileMenu() {
        Start();
        QMenu* file = Control<QMenu>(FForm.get(), "File1");
        QCOMPARE(file->actions().at(2)->menu(), Menu());
        QCOMPARE(Menu()->title(), QStringLiteral("最近使ったファイル"));
        QCOMPARE(Items(), QStringList({"（なし）"}));
        // The placeholder for an empty list is an item like the others, so it has to be disabled
        // to keep it from being chosen.
        QVERIFY(!Menu()->actions().first()->isEnabled());
    }

    // Newest first, each file once, eight at most; a restart finds the same list.
    void openedAndSavedFilesAreRememberedNewestFirst() {
        QStringList files;
        for (int i = 0; i < 9; ++i)
            files << WriteWords(QStringLiteral("w%1.tng").arg(i));
        Start({files[0]});
        for (int i = 1; i < 9; ++i)
            Open({files[i]});
        // Nine files have gone in by now, so w0 has dropped off and the list runs w8 down to w1.
        // Opening w3 again moves it from sixth place to the front without a second entry, and the
        // count stays at eight.
        Open({files[3]});
        QCOMPARE(Items(), QStringList({"&1 w3.tng", "&2 w8.tng", "&3 w7.tng", "&4 w6.tng",
                                       "&5 w5.tng", "&6 w4.tng", "&7 w2.tng", "&8 w1.tng"}));
        // The item's text has only the file name; the full path is in the tool tip.
        QCOMPARE(Menu()->actions().first()->toolTip(), files[3]);

        // A single ampersand in a menu text marks a shortcut key, so the one in this name is
        // expected doubled. Saving also makes a ninth file, which pushes w1 out.
        FDialogs->SaveResults = {PathOf(QStringLiteral("saved & new.tng"))};
        Control<QAction>(FForm.get(), "SaveAs1")->trigger();
        // Started without arguments, so the entries can only come from the stored settings.
        Start();
        QCOMPARE(Items().mid(0, 2), QStringList({"&1 saved && new.tng", "&2 w3.tng"}));
        QCOMPARE(Items().size(), TRecentFilesMenu::Capacity);
    }

    // A name that names no file yet (the command line's, the open dialog's typed one) is no
    // file to go back to.
    void onlyFilesThatAreThereAreRemembered() {
        Start({PathOf(QStringLiteral("still-to-make.tng"))});
        Open({PathOf(QStringLiteral("typed.tng"))});
        QCOMPARE(Items(), QStringList({"（なし）"}));
    }

    void choosingAFileOpensItAsOpenDoes() {
        const QString a = WriteWords(QStringLiteral("a.tng"));
        const QString b = WriteWords(QStringLiteral("b.tng"));
        Start({a});
        Open({b});
        FDialogs->Answers = {TAnswer::anYes};
        // The list now reads b, a, so entry 1 is a.
        Choose(1);
        QCOMPARE(FirstName(), QStringLiteral("a"));
        // One word, not two: the chosen file replaces the words shown instead of adding to them.
        QCOMPARE(FForm->Notebook().Words().Count(), 1);
        QCOMPARE(FForm->Notebook().FileName(), a);
        QCOMPARE(FDialogs->AskedOf("AskYesNo").last().Text,
                 QStringLiteral("編集中のデータを破棄してもよろしいですか？"));
        QCOMPARE(Items().first(), QStringLiteral("&1 a.tng"));
        // Answered No, nothing changes.
        FDialogs->Answers = {TAnswer::anNo};
        // Choosing a moved it to the front, so entry 1 is now b, and No must leave a loaded.
        Choose(1);
        QCOMPARE(FForm->Notebook().FileName(), a);
        QCOMPARE(FirstName(), QStringLiteral("a"));
    }

    void aFileThatHasGoneIsDroppedWithAStatusLine() {
        const QString a = WriteWords(QStringLiteral("a.tng"));
        const QString gone = WriteWords(QStringLiteral("gone.tng"));
        Start({a});
        Open({gone});
        // Deleted only after it was opened, so it is both the first entry and the file the window
        // is still showing.
        QVERIFY(QFile::remove(gone));
        // Open has already asked its question, so the count is taken here and compared afterwards
        // to show that the missing file raises no dialog.
        const qsizetype asked = FDialogs->Asked.size();
        Choose(0);
        QCOMPARE(FForm->Services().StatusText(),
                 QStringLiteral("gone.tng が見つからないので、最近使ったファイルから外しました。"));
        QCOMPARE(FirstName(), QStringLiteral("gone"));
        // Only the menu entry goes; the loaded words and their file name stay.
        QCOMPARE(FForm->Notebook().FileName(), gone);
        QCOMPARE(FDialogs->Asked.size(), asked);
        QCOMPARE(Items(), QStringList({"&1 a.tng"}));
    }

    // Each window keeps its list under a key of its own.
    void listsUnderTwoKeysStayApart() {
        TRecentFilesMenu words(QStringLiteral("words"), QStringLiteral("RecentFiles/WordFiles"), nullptr);
        TRecentFilesMenu lyrics(QStringLiteral("lyrics"), QStringLiteral("RecentFiles/Test"), nullptr);
        words.Remember(PathOf(QStringLiteral("a.tng")));
        lyrics.Remember(PathOf(QStringLiteral("song.txt")));
        lyrics.Remember(PathOf(QStringLiteral("other.txt")));
        // This path is only in the other list, which must still hold it afterwards. No test writes
        // song.txt or other.txt, so Remember and Files have to work for paths without a file.
        words.Forget(PathOf(QStringLiteral("song.txt")));
        QCOMPARE(words.Files(), QStringList({PathOf(QStringLiteral("a.tng"))}));
        QCOMPARE(lyrics.Files(), QStringList({PathOf(QStringLiteral("other.txt")),
                                              PathOf(QStringLiteral("song.txt"))}));
    }

    // What a user sees: the submenu open beside the File menu.
    void theMenuAsAUserSeesIt() {
        const QString a = WriteWords(QStringLiteral("夜空.tng"));
        Start({a});
        FForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
        // Unlike exec, popup returns at once, which lets the test wait for the menu and take its
        // picture.
        Menu()->popup(FForm->mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(Menu()));
        QCOMPARE(Menu()->actions().first()->text(), QStringLiteral("&1 夜空.tng"));
        QVERIFY(Menu()->grab().save(QStringLiteral(LOPKIN_TEST_OUTPUT_DIR "/recent-files-menu.png")));
        Menu()->hide();
    }
};

// Supplies main with a QApplication, which the widgets need; the moc include after it is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestRecentFiles)
#include "tst_recent_files.moc"
