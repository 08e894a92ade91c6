// The Serch tab over the real window: Find in every mode, the Return key, Clear, opening and
// copying what a result line names, the listings by part of speech, and the search field's
// half-width kana stand-in.

#include "QtFixtureText.h"
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "ExpectedSearchModes.h"
#include "TestWindow.h"
#include "TScriptedDialogs.h"
#include "app/UTango.h"
#include "gui/widgets/TCuteButton.h"
#include "core/search/SearchModes.h"
#include "gui/search/TFindList.h"
#include "gui/input/TSpinEdit.h"
#include "gui/text/SjisQString.h"
#include <QWidget>
#include "gui/notebook/TWordNotebook.h"
#include "Control.h"
#include "WordTexts.h"

namespace {

struct TWord {
    const char* Name;
    const char* Kana;
    const char* Hinsi;
};

// Index 0 to 4 are the vowel search's worked example; 7 is the word the line 00007:x names.
const TWord Words[] = {
    {"猫", "ﾈｺ", "名詞"},   {"箱", "ﾊｺ", "名詞"},   {"寝言", "ﾈｺﾞﾄ", "名詞"},
    {"手", "ﾃ", "なし"},    {"目", "ﾒ", "なし"},    {"椅子", "ｲｽ", "名詞"},
    {"走る", "ﾊｼﾙ", "動詞"}, {"白い", "ｼﾛｲ", "形容詞"},
};

} // namespace

class TestSearchTab : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> FForm;
    TScriptedDialogs* FDialogs = nullptr;

    TFindList* List() const { return Control<TFindList>(FForm.get(), "FindList"); }

    // The lines as the list shows them.
    QStringList Shown() const { return ShownLines(List()->model()); }

    void ShowLines(const QStringList& lines) {
        std::vector<std::string> bytes;
        for (const QString& line : lines)
            bytes.push_back(Sjis(line));
        List()->SetLines(TFindLines(bytes));
    }

    void DoubleClickRow(int row) {
        const QRect rect = List()->visualRect(List()->model()->index(row, 0));
        QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // Find with the selector's item `item`: a mode, or -1 for none.
    void Find(int item, const QString& text) {
        Control<QComboBox>(FForm.get(), "FindCombo")->setCurrentIndex(item);
        Control<QLineEdit>(FForm.get(), "FindEdit")->setText(text);
        QTest::mouseClick(Control<TCuteButton>(FForm.get(), "FindBtn"), Qt::LeftButton);
    }

private slots:
    void init() {
        FForm = MakeTestWindow(QStringList(), FDialogs);
        for (const TWord& word : Words)
            FForm->Notebook().AddWord(Sjis(QString::fromUtf8(word.Name)), Sjis(QString::fromUtf8(word.Kana)),
                                 Sjis(QString::fromUtf8(word.Hinsi)));
        Control<QTabWidget>(FForm.get(), "PC")->setCurrentWidget(Control<QWidget>(FForm.get(), "TabSheet3"));
        FForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
        QApplication::clipboard()->setText(QStringLiteral("before"));
    }
    void cleanup() {
        CloseTestWindow(FForm);
    }

    // Every item of the selector, with its mode's sample text.
    void findShowsWhatTheCoreFindsInEveryMode_data() {
        QTest::addColumn<TFindMode>("mode");
        for (const TSearchMode& mode : SearchModes())
            QTest::newRow(mode.CommandName.data()) << mode.Mode;
    }
    void findShowsWhatTheCoreFindsInEveryMode() {
        QFETCH(TFindMode, mode);
        const TExpectedMode* sample = ExpectedModeOf(mode);
        QVERIFY2(sample, MissingExpectedMode(SearchModeAt(mode)).c_str());
        const QString text = QString::fromUtf8(sample->SampleText);
        Find(mode, text);
        const TFindResult expected = RunSearch(mode, FForm->Notebook().Words(), Sjis(text));
        QVERIFY(expected && !expected->empty());
        QCOMPARE(List()->Lines(), *expected);
        QCOMPARE(FDialogs->Beeps, 1);
        QVERIFY(Control<QTimer>(FForm.get(), "Timer1")->isActive());
    }

    // A Find writes its lines into the memory of the lines shown before: after every word
    // listed twice, or a listing by part of speech, the list shows the new search's lines alone.
    void aFindAfterAnotherShowsItsOwnLinesOnly_data() { findShowsWhatTheCoreFindsInEveryMode_data(); }
    void aFindAfterAnotherShowsItsOwnLinesOnly() {
        QFETCH(TFindMode, mode);
        const QString text = QString::fromUtf8(ExpectedModeOf(mode)->SampleText);
        const TFindResult expected = RunSearch(mode, FForm->Notebook().Words(), Sjis(text));
        QVERIFY(expected);
        Find(fmVowels, QString());
        Find(mode, text);
        QCOMPARE(List()->Lines(), *expected);
        FForm->findChild<QAction*>("N3")->trigger();
        Find(mode, text);
        QCOMPARE(List()->Lines(), *expected);
        Find(mode, text);
        QCOMPARE(List()->Lines(), *expected);
    }

    // Kanji and Latin letters have no vowels: the sound searches read kanji, and romaji as kana,
    // first and say what they searched for; the general search looks for the text as typed.
    void soundSearchesReadKanjiAndRomaji_data() {
        QTest::addColumn<TFindMode>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("searched");
        QTest::addColumn<QString>("status");
        for (const TSearchMode& mode : SearchModes()) {
            const bool reads = mode.Mode != fmGeneral;
            QTest::newRow((std::string(mode.CommandName) + " kanji").c_str())
                << mode.Mode << "猫" << (reads ? "ﾈｺ" : "猫") << (reads ? "読み: ﾈｺ" : "");
            QTest::newRow((std::string(mode.CommandName) + " romaji").c_str())
                << mode.Mode << "Neko" << (reads ? "ﾈｺ" : "Neko") << (reads ? "読み: ﾈｺ" : "");
        }
        QTest::newRow("kunrei romaji") << fmEndVowels << "hasiru" << "ﾊｼﾙ" << "読み: ﾊｼﾙ";
        QTest::newRow("hepburn romaji") << fmRhyme << "shiroi" << "ｼﾛｲ" << "読み: ｼﾛｲ";
        QTest::newRow("not romaji") << fmVowels << "xyz" << "xyz"
                                    << "「xyz」はローマ字として読めないので、そのまま検索しました。";
        QTest::newRow("kana beside letters") << fmVowels << "ﾈko" << "ﾈko" << "";
        QTest::newRow("end vowels") << fmEndVowels << "寝言" << "ﾈｺﾞﾄ" << "読み: ﾈｺﾞﾄ";
        QTest::newRow("wildcard") << fmWildcard << "?猫" << "?ﾈｺ" << "読み: ?ﾈｺ";
        QTest::newRow("rhyme strength") << fmRhyme << "寝言" << "ﾈｺﾞﾄ" << "読み: ﾈｺﾞﾄ";
        QTest::newRow("no kanji") << fmVowels << "ﾈｺ" << "ﾈｺ" << "";
    }
    void soundSearchesReadKanjiAndRomaji() {
        QFETCH(TFindMode, mode);
        QFETCH(QString, text);
        QFETCH(QString, searched);
        QFETCH(QString, status);
        FForm->Services().StatusText(QString());
        Find(mode, text);
        const std::string searchedBytes = Sjis(searched);
        const std::string typedBytes = Sjis(text);
        const TFindResult expected =
            RunSearch(mode, FForm->Notebook().Words(), {searchedBytes, typedBytes});
        QVERIFY(expected && !expected->empty());
        QCOMPARE(List()->Lines(), *expected);
        QCOMPARE(FForm->Services().StatusText(), status);
        QCOMPARE(Control<QLineEdit>(FForm.get(), "FindEdit")->text(), text);
    }

    // The rhyme-strength item ranks the rhymes of the kanji's reading, leaving out the word typed,
    // shows each word's reading, and its lines open and copy the word they name. Typed as its
    // reading, the word is a homophone of the text.
    void rhymeStrengthRanksRhymesAndItsLinesNameTheirWords() {
        QComboBox* combo = Control<QComboBox>(FForm.get(), "FindCombo");
        QCOMPARE(combo->itemText(fmRhyme), QStringLiteral("韻の強さ順"));
        FForm->Services().StatusText(QString());
        Find(fmRhyme, QStringLiteral("猫"));
        QCOMPARE(Shown(), QStringList({"---- 1音一致 ----", "00001:箱 ﾊｺ", "00002:寝言 ﾈｺﾞﾄ"}));
        QCOMPARE(FForm->Services().StatusText(), QStringLiteral("読み: ﾈｺ"));

        List()->SetItemIndex(1);
        Control<QAction>(FForm.get(), "CopyToClipbord2")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("箱"));
        List()->SetItemIndex(2);
        Control<QAction>(FForm.get(), "EditData2")->trigger();
        QCOMPARE(Control<TSpinEdit>(FForm.get(), "InputNo")->Value(), 2);

        Find(fmRhyme, QStringLiteral("ﾈｺ"));
        QCOMPARE(Shown(), QStringList({"---- 同音 ----", "00000:猫 ﾈｺ", "---- 1音一致 ----",
                                       "00001:箱 ﾊｺ", "00002:寝言 ﾈｺﾞﾄ"}));
    }

    // Every Find and listing shows its lines from the first, header and best matches, wherever
    // the user had scrolled the lines before.
    void newLinesShowTheirFirstLine() {
        for (int i = 0; i < 60; ++i)
            FForm->Notebook().AddWord(Sjis(QStringLiteral("夜空%1").arg(i)), Sjis(QStringLiteral("ﾖｿﾞﾗ")),
                                      Sjis(QStringLiteral("名詞")));
        QScrollBar* scroll = List()->verticalScrollBar();
        const auto scrolledToTheEnd = [&] {
            QCoreApplication::processEvents(); // the list lays out its new rows
            List()->setFocus();
            QTest::keyClick(List(), Qt::Key_End);
            return scroll->value() > 0;
        };
        Find(fmVowels, QStringLiteral("ﾖｿﾞﾗ"));
        QVERIFY(scrolledToTheEnd());
        Find(fmVowelCount, QStringLiteral("夜空"));
        QCOMPARE(scroll->value(), 0);
        QCOMPARE(List()->indexAt(QPoint(1, 1)).row(), 0);
        QVERIFY(scrolledToTheEnd());
        Control<QAction>(FForm.get(), "N3")->trigger();
        QCOMPARE(scroll->value(), 0);
        QVERIFY(List()->grab().save(QStringLiteral(LOPKIN_TEST_OUTPUT_DIR "/find-list-after-scroll.png")));
    }

    // Return in the search field finds, and the field keeps its text.
    void returnFindsAndTheListShowsTheGroupsInOrder() {
        Control<QLineEdit>(FForm.get(), "FindEdit")->setText(QStringLiteral("ﾍｿ"));
        QTest::keyClick(Control<QLineEdit>(FForm.get(), "FindEdit"), Qt::Key_Return);
        QCOMPARE(Shown(), QStringList({"---- ... 完全一致 ... ---", "00000:猫",
                                       "---- ... 前方一致 ... ---", "00000:猫", "00002:寝言",
                                       "00003:手", "00004:目", "---- ... 似た単語 ... ---",
                                       "00000:猫", "00002:寝言"}));
        QCOMPARE(Control<QLineEdit>(FForm.get(), "FindEdit")->text(), QStringLiteral("ﾍｿ"));
        QCOMPARE(FDialogs->Beeps, 1);
        QTest::keyClick(Control<QLineEdit>(FForm.get(), "FindEdit"), Qt::Key_A);
        QCOMPARE(FDialogs->Beeps, 1);
    }

    // The lines show the words as they were when Find ran: renaming, deleting or adding words
    // afterwards leaves every line as it was, on screen and on hover.
    void linesKeepWhatTheyShowedWhenTheWordListChanges() {
        Find(fmVowels, QStringLiteral("ﾍｿ"));
        const QStringList shown = Shown();
        QCOMPARE(shown.at(1), QStringLiteral("00000:猫"));
        FForm->Notebook().PutWord(0, Sjis("犬"), Sjis("ｲﾇ"), Sjis("名詞"));
        FForm->Notebook().DeleteWord(2);
        FForm->Notebook().AddWord(Sjis("鳥"), Sjis("ﾄﾘ"), Sjis("名詞"));
        List()->viewport()->repaint();
        QCOMPARE(Shown(), shown);
        QCOMPARE(List()->HoverLine(1), QStringLiteral("00000:猫"));
    }

    // With no words the vowel search empties the list; the others leave it as it was.
    void anEmptyWordListEmptiesOrKeepsTheList_data() {
        QTest::addColumn<TFindMode>("mode");
        QTest::addColumn<bool>("kept");
        for (const TSearchMode& mode : SearchModes())
            QTest::newRow(mode.CommandName.data()) << mode.Mode << (mode.Mode != fmVowels);
    }
    void anEmptyWordListEmptiesOrKeepsTheList() {
        QFETCH(TFindMode, mode);
        QFETCH(bool, kept);
        FForm->Notebook().ClearWords();
        ShowLines({"00003:old"});
        Find(mode, QStringLiteral("ﾈｺ"));
        QCOMPARE(Shown(), kept ? QStringList({"00003:old"}) : QStringList());
        QCOMPARE(FDialogs->Beeps, 1);
    }

    // No mode selected: only the beep, and the idle tick's period starts afresh.
    void withoutAModeFindOnlyBeepsAndRestartsTheTimer() {
        ShowLines({"00003:old"});
        QTest::qWait(500);
        Find(-1, QStringLiteral("ﾈｺ"));
        QCOMPARE(Shown(), QStringList({"00003:old"}));
        QCOMPARE(FDialogs->Beeps, 1);
        QVERIFY(Control<QTimer>(FForm.get(), "Timer1")->isActive());
        QVERIFY(Control<QTimer>(FForm.get(), "Timer1")->remainingTime() > 2800);
    }

    // A character without a Shift-JIS form cannot be searched for: the warning names it, the
    // list stays, and Find ends as always.
    void aTextWithoutAShiftJisFormIsNotSearched() {
        ShowLines({"00003:old"});
        Find(fmGeneral, QStringLiteral("ﾈｺ😀"));
        QCOMPARE(Shown(), QStringList({"00003:old"}));
        const QList<TAsked> warnings = FDialogs->AskedOf(QStringLiteral("WarnBox"));
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings[0].Text.contains(QStringLiteral("😀")));
        QCOMPARE(FDialogs->Beeps, 1);
        QVERIFY(Control<QTimer>(FForm.get(), "Timer1")->isActive());
    }

    void clearEmptiesTheFieldAndTheListAndFocusesTheField() {
        FForm->activateWindow();
        Find(fmVowels, QStringLiteral("ﾈｺ"));
        QVERIFY(List()->Count() > 0);
        List()->setFocus();
        QTest::mouseClick(Control<TCuteButton>(FForm.get(), "FLCLSBtn"), Qt::LeftButton);
        QVERIFY(Control<QLineEdit>(FForm.get(), "FindEdit")->text().isEmpty());
        QCOMPARE(List()->Count(), 0);
        QTRY_VERIFY(Control<QLineEdit>(FForm.get(), "FindEdit")->hasFocus());
    }

    // Opening shows the word the line names on the Input tab, whatever its number of digits;
    // copying puts that word's name, not the line, on the clipboard.
    void openAndCopyActOnTheWordTheLineNames() {
        ShowLines({"---- ... 完全一致 ... ---", "00007:x", "123456:y"});
        List()->SetItemIndex(1);
        Control<QAction>(FForm.get(), "EditData2")->trigger();
        QCOMPARE(Control<QTabWidget>(FForm.get(), "PC")->currentWidget(), Control<QWidget>(FForm.get(), "TabSheet2"));
        QCOMPARE(Control<TSpinEdit>(FForm.get(), "InputNo")->Value(), 7);

        Control<QAction>(FForm.get(), "CopyToClipbord2")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("白い"));
        QCOMPARE(FDialogs->Beeps, 1);

        Control<QTabWidget>(FForm.get(), "PC")->setCurrentWidget(Control<QWidget>(FForm.get(), "TabSheet3"));
        // The number box sends a slot past the empty one back to it: the word must exist.
        while (FForm->Notebook().Words().Count() <= 123456)
            FForm->Notebook().AddWord("y", "", "");
        List()->SetItemIndex(2);
        Control<QAction>(FForm.get(), "EditData2")->trigger();
        QCOMPARE(Control<TSpinEdit>(FForm.get(), "InputNo")->Value(), 123456);
        QCOMPARE(Control<QLineEdit>(FForm.get(), "Edit1")->text(), QStringLiteral("y"));
    }

    // A line left from before words were deleted: copying it shows the list's index error and
    // copies nothing.
    void copyingAStaleLineShowsTheIndexError() {
        ShowLines({"---- ... 完全一致 ... ---", "00008:gone"});
        List()->SetItemIndex(1);
        Control<QAction>(FForm.get(), "CopyToClipbord2")->trigger();
        const QList<TAsked> errors = FDialogs->AskedOf(QStringLiteral("ErrorBox"));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors[0].Text, QStringLiteral("List index out of bounds (8)"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
        QCOMPARE(FDialogs->Beeps, 1);
    }

    void doubleClickSaysSoAndOpens() {
        ShowLines({"---- ... 完全一致 ... ---", "00006:走る"});
        DoubleClickRow(1);
        QCOMPARE(Control<QStatusBar>(FForm.get(), "StatusBar1")->currentMessage(), QStringLiteral("データをエディットします。"));
        QCOMPARE(Control<QTabWidget>(FForm.get(), "PC")->currentWidget(), Control<QWidget>(FForm.get(), "TabSheet2"));
        QCOMPARE(Control<TSpinEdit>(FForm.get(), "InputNo")->Value(), 6);
    }

    // The first line is never opened or copied, even when it names a word; a header or none
    // line further down is not opened, and copying it only beeps.
    void theFirstLineAndHeadersNameNoWord() {
        Control<QAction>(FForm.get(), "N3")->trigger();
        QCOMPARE(Shown().first(), QStringLiteral("00000:猫"));
        Control<TSpinEdit>(FForm.get(), "InputNo")->SetValue(3);
        DoubleClickRow(0);
        QCOMPARE(Control<QStatusBar>(FForm.get(), "StatusBar1")->currentMessage(), QStringLiteral("データをエディットします。"));
        Control<QAction>(FForm.get(), "CopyToClipbord2")->trigger();
        QCOMPARE(Control<QTabWidget>(FForm.get(), "PC")->currentWidget(), Control<QWidget>(FForm.get(), "TabSheet3"));
        QCOMPARE(Control<TSpinEdit>(FForm.get(), "InputNo")->Value(), 3);
        QCOMPARE(FDialogs->Beeps, 0);

        ShowLines({"---- ... 完全一致 ... ---", "-    なし ", "---- ... 前方一致 ... ---"});
        for (int row : {1, 2}) {
            List()->SetItemIndex(row);
            Control<QAction>(FForm.get(), "EditData2")->trigger();
            Control<QAction>(FForm.get(), "CopyToClipbord2")->trigger();
        }
        QCOMPARE(Control<QTabWidget>(FForm.get(), "PC")->currentWidget(), Control<QWidget>(FForm.get(), "TabSheet3"));
        QCOMPARE(Control<TSpinEdit>(FForm.get(), "InputNo")->Value(), 3);
        QCOMPARE(FDialogs->Beeps, 2);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    }

    // The List menu's listings: the words of one label, no header, no beep, the timer left alone.
    void listingsByPartOfSpeech_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("nouns") << "N3"
                               << QStringList({"00000:猫", "00001:箱", "00002:寝言", "00005:椅子"});
        QTest::newRow("adjectives") << "N4" << QStringList({"00007:白い"});
        QTest::newRow("verbs") << "N5" << QStringList({"00006:走る"});
    }
    void listingsByPartOfSpeech() {
        QFETCH(QString, item);
        QFETCH(QStringList, lines);
        Control<QTabWidget>(FForm.get(), "PC")->setCurrentWidget(Control<QWidget>(FForm.get(), "TabSheet1"));
        ShowLines({"00003:old", "00004:old"});
        Control<QTimer>(FForm.get(), "Timer1")->stop();
        FForm->findChild<QAction*>(item)->trigger();
        QCOMPARE(Control<QTabWidget>(FForm.get(), "PC")->currentWidget(), Control<QWidget>(FForm.get(), "TabSheet3"));
        QCOMPARE(Shown(), lines);
        QCOMPARE(FDialogs->Beeps, 0);
        QVERIFY(!Control<QTimer>(FForm.get(), "Timer1")->isActive());
    }

    // Clicking a line makes it the list's hint, so a line cut at the edge can be read whole.
    void clickingALineMakesItTheHint() {
        ShowLines({"---- ... 完全一致 ... ---", "00002:寝言"});
        const QRect rect = List()->visualRect(List()->model()->index(1, 0));
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(List()->ItemIndex(), 1);
        QCOMPARE(List()->toolTip(), QStringLiteral("00002:寝言"));
    }

    // A result line of a megabyte-long name hands the view no more characters than the list is
    // wide in pixels; the line itself stays whole for opening and copying.
    void aLongLineShowsOnlyWhatTheListCanHold() {
        std::string name;
        for (int i = 0; i < 500000; ++i)
            name += Sjis("猫a");
        List()->SetLines(TFindLines({"00000:" + name}));
        const QString shown = Shown().first();
        QCOMPARE(shown.size(), List()->viewport()->width());
        QVERIFY(shown.startsWith(QStringLiteral("00000:猫a猫a")));
        QCOMPARE(List()->Lines()[0].size(), name.size() + 6);
        List()->resize(List()->width() + 100, List()->height());
        QCOMPARE(Shown().first().size(), List()->viewport()->width());
    }

    // A megabyte-long name reaches the hint and the tool tip only as its first thousand
    // characters and an ellipsis: laying out the whole name would freeze the window.
    void aLongNameIsCutOnHover() {
        std::string name;
        for (int i = 0; i < 500000; ++i)
            name += Sjis("猫a");
        FForm->Notebook().ClearWords();
        FForm->Notebook().AddWord(name, Sjis("ﾈｺ"), Sjis("名詞"));
        List()->SetLines(TFindLines({"00000:" + name}));
        QString expectedLine = QStringLiteral("00000:");
        while (expectedLine.size() < 1000)
            expectedLine += QStringLiteral("猫a");
        expectedLine += QStringLiteral("…");

        const QRect rect = List()->visualRect(List()->model()->index(0, 0));
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(List()->toolTip(), expectedLine);

        const QString tip = List()->model()->index(0, 0).data(Qt::ToolTipRole).toString();
        QCOMPARE(tip, QStringLiteral("名前: ") + QStringLiteral("猫a").repeated(500) +
                          QStringLiteral("…\nカナ: ﾈｺ\n母音: eo\n品詞: 名詞"));
    }

    // Ctrl+C copies the name only while the list has the focus; in the search field it is the
    // field's own copy.
    void ctrlCCopiesFromTheListOnly() {
        ShowLines({"---- ... 完全一致 ... ---", "00001:箱"});
        List()->SetItemIndex(1);
        FForm->activateWindow();
        Control<QLineEdit>(FForm.get(), "FindEdit")->setText(QStringLiteral("ﾊｺ"));
        Control<QLineEdit>(FForm.get(), "FindEdit")->setFocus();
        QTRY_VERIFY(Control<QLineEdit>(FForm.get(), "FindEdit")->hasFocus());
        QTest::keyClick(Control<QLineEdit>(FForm.get(), "FindEdit"), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(FDialogs->Beeps, 0);
        List()->setFocus();
        QTRY_VERIFY(List()->hasFocus());
        QTest::keyClick(List(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("箱"));
        QCOMPARE(FDialogs->Beeps, 1);
    }

    // The half-width katakana mode: kana the input method commits arrive half-width; the rest
    // is left as committed.
    void committedKanaArriveHalfWidth_data() {
        QTest::addColumn<QString>("commit");
        QTest::addColumn<QString>("arrives");
        QTest::newRow("hiragana") << "ねこ" << "ﾈｺ";
        QTest::newRow("katakana with marks") << "ガッコウ" << "ｶﾞｯｺｳ";
        QTest::newRow("long vowel") << "ラーメン" << "ﾗｰﾒﾝ";
        QTest::newRow("vu and small ka, ke as the searches read them") << "ゔゕゖ" << "ｳﾞｶｹ";
        QTest::newRow("kanji stays") << "猫" << "猫";
        QTest::newRow("no Shift-JIS form stays") << "ね😀" << "ね😀";
    }
    void committedKanaArriveHalfWidth() {
        QFETCH(QString, commit);
        QFETCH(QString, arrives);
        QLineEdit* edit = Control<QLineEdit>(FForm.get(), "FindEdit");
        edit->setText(QStringLiteral("ｱ"));
        QInputMethodEvent preedit(commit, {});
        QApplication::sendEvent(edit, &preedit);
        QInputMethodEvent committed;
        committed.setCommitString(commit);
        QApplication::sendEvent(edit, &committed);
        QCOMPARE(edit->text(), QStringLiteral("ｱ") + arrives);
    }
};

QTEST_MAIN(TestSearchTab)
#include "tst_searchtab.moc"
