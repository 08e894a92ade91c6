// The List and Input tabs driven through the real window: registering, overwriting, browsing
// with the number box, the reading taken from the input method, copying, opening, deleting and
// organising words.

#include "QtFixtureText.h"
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "TScriptedDialogs.h"
#include "TestWindow.h"
#include "app/UTango.h"
#include "core/text/Cp932Codec.h"
#include "gui/input/TSpinEdit.h"
#include "gui/text/SjisQString.h"
#include "gui/widgets/TPushButton.h"
#include "gui/widgets/TStrSortGrid.h"

#include <algorithm>
#include <climits>
#include <QWidget>
#include "Control.h"
#include "WordTexts.h"
#include "core/words/WordFile.h"
#include "gui/list/TListTab.h"
#include "gui/notebook/TWordNotebook.h"

namespace {

using TWord = TWordTexts;

void SendInputMethod(QWidget* target, const QString& preedit, const QString& commit) {
    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit);
    QCoreApplication::sendEvent(target, &event);
}

} // namespace

class TestWordViews : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Input tab
    void numberBoxClampsOnlyBetweenDifferentLimits_data();
    void numberBoxClampsOnlyBetweenDifferentLimits();
    void numberBoxShowsTheSlotItSelects_data();
    void numberBoxShowsTheSlotItSelects();
    void registeringIntoAnEmptyList();
    void overwritingMovesToTheNextSlot_data();
    void overwritingMovesToTheNextSlot();
    void anEmptyNameIsRefusedOnlyForANewWord();
    void aLabelOutsideTheItemsShowsEmptyAndStoresEmpty();
    void overwritingWritesGridRowNPlusOneAfterASort();
    void registeringOnANegativeSlotShowsTheIndexError();
    void theNumberBoxHoldsOnlyWhatItCanShow();
    void aCharacterWithoutShiftJisFormIsRefused_data();
    void aCharacterWithoutShiftJisFormIsRefused();
    void readingsOfTwoCommitsAreAppended();
    void aCancelledCompositionLeavesNoReading();
    void pastedOrDroppedTextStopsAtItsFirstLineBreak_data();
    void pastedOrDroppedTextStopsAtItsFirstLineBreak();
    void kanaCommittedIntoTheReadingBecomeFullWidthKatakana();
    void deleteButtonRemovesTheShownWord();
    void partOfSpeechButtonsAndHoverHints();
    void aNameTooLongToShowIsRegisteredWhole();

    // List tab
    void refreshFillsEveryWordAndTheEmptyRow();
    void copyPutsTheRowNameOnTheClipboard();
    void openingARowFindsItsWordByName();
    void openingAWordAfterLoadingIntoAnEmptiedList();
    void organisingKeepsTheFirstOfEachName();
    void aPassInSlicesShowsWhatTheWordByWordPassShows();
    void aSecondStartCancelsThePass();
    void commandsWhileThePassWaitsSeeItsRemovalsDone();
    void deletingRowsThatShareAName();
    void aSelectionStartingAtTheEmptyRowDeletesNothing();
    void aRowWhoseNameIsGoneStopsDeleting();

private:
    void SetWords(const QList<TWord>& words);
    QList<TWord> Words() const;
    QStringList GridNames() const;
    void SelectRows(int top, int bottom);

    std::unique_ptr<TForm1> FForm;
    TScriptedDialogs* FDialogs = nullptr;
};

void TestWordViews::init() {
    FForm = MakeTestWindow(QStringList(), FDialogs);
    FForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
    Control<QTimer>(FForm.get(), "Timer1")->stop(); // no idle remark may overwrite a status text under test
    // The organise pass lets events run after every word, so each of its moments can be seen.
    FForm->ListTab().SetSeiriSlice({});
}

void TestWordViews::cleanup() {
    CloseTestWindow(FForm);
}

// Words as a loaded file gives them: in the list and in a freshly filled grid.
void TestWordViews::SetWords(const QList<TWord>& words) {
    FForm->Notebook().ClearWords();
    for (const TWord& w : words)
        FForm->Notebook().AddWord(Sjis(w.Name), Sjis(w.Kana), Sjis(w.Hinsi));
    FForm->Notebook().Refresh();
}

QList<TWord> TestWordViews::Words() const {
    return WordTextsOf(FForm->Notebook().Words());
}

QStringList TestWordViews::GridNames() const {
    QStringList names;
    for (int row = 1; row < Control<TStrSortGrid>(FForm.get(), "ListGrid")->RowCount(); ++row)
        names << SjisToQString(Control<TStrSortGrid>(FForm.get(), "ListGrid")->Cells(0, row));
    return names;
}

void TestWordViews::SelectRows(int top, int bottom) {
    QAbstractItemModel* model = Control<TStrSortGrid>(FForm.get(), "ListGrid")->model();
    Control<TStrSortGrid>(FForm.get(), "ListGrid")->SetRow(top);
    Control<TStrSortGrid>(FForm.get(), "ListGrid")->selectionModel()->select(
        QItemSelection(model->index(top - 1, 0), model->index(bottom - 1, 2)),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// ---------------------------------------------------------------------------------------------
// Input tab

// A word file may hold a name longer than the field shows: only the reading corrected, the
// whole name is registered again; a changed beginning would lose the rest and is refused.
void TestWordViews::aNameTooLongToShowIsRegisteredWhole() {
    std::string longName;
    for (int i = 0; i < 20000; ++i)
        longName += Sjis("猫a");
    FForm->Notebook().AddWord(longName, Sjis("ﾈｺ"), Sjis("名詞"));
    FForm->Notebook().AddWord(Sjis("犬"), Sjis("ｲﾇ"), Sjis("名詞"));
    FForm->Notebook().Refresh();
    Control<TSpinEdit>(FForm.get(), "InputNo")->SetValue(0);
    QCOMPARE(Control<QLineEdit>(FForm.get(), "Edit1")->text().size(), 32767);
    QVERIFY(FForm->Services().StatusText().startsWith(QStringLiteral("名前が長い")));
    const auto wordAt = [&](int index) {
        std::string name, kana, hinsi;
        FForm->Notebook().Words().Get(index, name, kana, hinsi);
        return std::make_pair(name, kana);
    };

    Control<TSpinEdit>(FForm.get(), "InputNo")->SetValue(0);
    Control<QLineEdit>(FForm.get(), "Edit2")->setText(QStringLiteral("ﾈｺﾈｺ"));
    Control<TPushButton>(FForm.get(), "TorokuBtn")->click();
    QVERIFY(wordAt(0) == std::make_pair(longName, Sjis("ﾈｺﾈｺ")));
    QCOMPARE(std::string(Control<TStrSortGrid>(FForm.get(), "ListGrid")->Cells(0, 1)), longName);

    Control<TSpinEdit>(FForm.get(), "InputNo")->SetValue(0);
    Control<QLineEdit>(FForm.get(), "Edit1")->setText(Control<QLineEdit>(FForm.get(), "Edit1")->text() + QStringLiteral("x"));
    Control<TPushButton>(FForm.get(), "TorokuBtn")->click();
    QCOMPARE(FDialogs->AskedOf("WarnBox").size(), 1);
    QVERIFY(FDialogs->AskedOf("WarnBox").first().Text.startsWith(QStringLiteral("名前が長すぎて")));
    QVERIFY(wordAt(0) == std::make_pair(longName, Sjis("ﾈｺﾈｺ")));

    // Emptied, the field takes a new name; and a typed or pasted text of any length is kept.
    Control<QLineEdit>(FForm.get(), "Edit1")->clear();
    const QString typed(40000, QLatin1Char('t'));
    Control<QLineEdit>(FForm.get(), "Edit1")->setText(typed);
    Control<TPushButton>(FForm.get(), "TorokuBtn")->click();
    QCOMPARE(FDialogs->AskedOf("WarnBox").size(), 1);
    QVERIFY(wordAt(0) == std::make_pair(Sjis(typed), Sjis("ﾈｺﾈｺ")));
    // The next word, short, shows whole and as an ordinary field.
    QCOMPARE(Control<TSpinEdit>(FForm.get(), "InputNo")->Value(), 1);
    QCOMPARE(Control<QLineEdit>(FForm.get(), "Edit1")->text(), QStringLiteral("犬"));
}

void TestWordViews::numberBoxClampsOnlyBetweenDifferentLimits_data() {
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("shown");
    QTest::newRow("equal limits take a negative number") << 0 << 0 << -1 << -1;
    QTest::newRow("equal limits take a big number") << 0 << 0 << 12345 << 12345;
    QTest::newRow("below different limits") << 0 << 5 << -1 << 0;
    QTest::newRow("above different limits") << 0 << 5 << 6 << 5;
    QTest::newRow("inside different limits") << 0 << 5 << 3 << 3;
}

void TestWordViews::numberBoxClampsOnlyBetweenDifferentLimits() {
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, set);
    QFETCH(int, shown);
    TSpinEdit box(nullptr);
    box.SetMinValue(min);
    box.SetMaxValue(max);
    int changes = 0;
    connect(&box, &TSpinEdit::changed, [&] { ++changes; });
    box.SetValue(set);
    QCOMPARE(box.Value(), shown);
    QCOMPARE(changes, shown == 0 ? 0 : 1); // the box starts at 0: the same number runs nothing
    // The box's own arrows go through the same rule.
    box.stepBy(1);
    QCOMPARE(box.Value(), min != max ? std::clamp(shown + 1, min, max) : shown + 1);
    // A text that is no integer counts as the lower limit.
    box.findChild<QLineEdit*>()->setText(QStringLiteral("abc"));
    QCOMPARE(box.Value(), min);
}

void TestWordViews::numberBoxShowsTheSlotItSelects_data() {
    QTest::addColumn<bool>("registered"); // a registration gave the box the limits 0..Count
    QTest::addColumn<QString>("press");   // the navigation button, or a number typed
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("name"); // what Edit1 shows afterwards
    // Three words: 猫 0, 犬 1, 鳥 2; the editors hold "typed" before the press.
    QTest::newRow("first") << false << "BtnBackTop" << 2 << 0 << "猫";
    QTest::newRow("next") << false << "NextBtn" << 0 << 1 << "犬";
    QTest::newRow("last goes to the empty slot") << false << "LastDataBtn" << 0 << 3 << "";
    QTest::newRow("back from 0 to -1 keeps the editors") << false << "oneback" << 0 << -1 << "typed";
    // Clamped to the number already shown: no change, so the editors keep what was typed.
    QTest::newRow("back from 0 stays at 0 once limited") << true << "oneback" << 0 << 0 << "typed";
    QTest::newRow("next on the empty slot, unbounded") << false << "NextBtn" << 3 << 3 << "";
    QTest::newRow("next on the empty slot, limited") << true << "NextBtn" << 3 << 3 << "typed";
    QTest::newRow("typed Count + 1 goes back to Count") << false << "4" << 0 << 3 << "";
    QTest::newRow("typed -1") << false << "-1" << 1 << -1 << "typed";
}

void TestWordViews::numberBoxShowsTheSlotItSelects() {
    QFETCH(bool, registered);
    QFETCH(QString, press);
    QFETCH(int, start);
    QFETCH(int, value);
    QFETCH(QString, name);
    SetWords({{"猫", "ﾈｺ", "名詞"}, {"犬", "ｲﾇ", "名詞"}});
    if (registered) {
        Control<QLineEdit>(FForm.get(), "Edit1")->setText(QStringLiteral("鳥"));
        Control<TPushButton>(FForm.get(), "TorokuBtn")->click();
        QCOMPARE(Control<TSpinEdit>(FForm.get(), "InputNo")->MaxValue(), 3);
    } else {
        FForm->Notebook().AddWord(Sjis("鳥"), Sjis("ﾄﾘ"), Sjis("名詞"));
    }
    Control<QTabWidget>(FForm.get(), "PC")->setCurrentWidget(Control<QWidget>(FForm.get(), "TabSheet2"));
    Control<TSpinEdit>(FForm.get(), "InputNo")->SetValue(start);
    Control<QLineEdit>(FForm.get(), "Edit1")->setText(QStringLiteral("typed"));
    if (auto* button = FForm->findChild<QToolButton*>(press))
        button->click();
    else
        Control<TSpinEdit>(FForm.get(), "InputNo")->findChild<QLineEdit*>()->setText(press); // typed into the box
    QCOMPARE(Control<TSpinEdit>(FForm.get(), "InputNo")->Value(), value);
    QCOMPARE(Control<QLineEdit>(FForm.get(), "Edit1")->text(), name);
}

void TestWordViews::registeringIntoAnEmptyList() {
    Control<QTabWidget>(FForm.get(), "PC")->setCurrentWidget(Control<QWidget>(FForm.get(), "TabSheet2"));
    Control<QLineEdit>(FForm.get(), "Edit1")->setText(QStringLiteral("林檎"));
    Control<QLineEdit>(FForm.get(), "Edit2")->setText(QStringLiteral("ﾘﾝｺﾞ"));
    Control<TPushButton>(FForm.get(), "btnMeisi")->click();
    Control<TPushButton>(FForm.get(), "TorokuBtn")->click();

    QCOMPARE(FDialogs->Beeps, 1);
    QCOMPARE(FForm->Services().StatusText(), QStringLiteral("0 番目の新しい単語ありがとう！"));
    QCOMPARE(Words(), (QList<TWord>{{"林檎", "ﾘﾝｺﾞ", "名詞"}}));
    QVERIFY(FForm->Notebook().Modified());
    QVERIFY(FForm->windowTitle().startsWith(QLatin1Char('*')));
    QCOMPARE(Control<TSpinEdit>(FForm.get(), "InputNo")->Value(), 1);
    QCOMPARE(Control<TSpinEdit>(FForm.get(), "InputNo")->MaxValue(), 1);
    QCOMPARE(Control<QLineEdit>(FForm.get(), "Edit1")->text(), QString());
    QCOMPARE(Control<QLineEdit>(FForm.get(), "Edit2")->text(), QString());
    QCOMPARE(Control<QComboBox>(FForm.get(), "ComboBox1")->currentIndex(), 0);
    // Header and one row per word: the blank row has gone until the next refresh.
    QCOMPARE(Control<TStrSortGrid>(FForm.get(), "ListGrid")->RowCount(), 2);
    QCOMPARE(GridNames(), QStringList{"林檎"});
    QCOMPARE(SjisToQString(Control<TStrSortGrid>(FForm.get(), "ListGrid")->Cells(2, 1)), QStringLiteral("名詞"));
    QVERIFY(FDialogs->Asked.isEmpty());

    // A second word; the "*" is not doubled.
    Control<QLineEdit>(FForm.get(), "Edit1")->setText(QStringLiteral("走る"));
    Control<TPushButton>(FForm.get(), "TorokuBtn")->click();
    QCOMPARE(FForm->Services().StatusText(), QStringLiteral("1 番目の新しい単語ありがとう！"));
    QCOMPARE(FForm->windowTitle().count(QLatin1Char('*')), 1);
    QCOMPARE(GridNames(), (QStringList{"林檎", "走る"}));
}

void TestWordViews::overwritingMovesToTheNextSlot_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("next");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the last word") << 4 << 5 << "";
    QTest::newRow("a middle word") << 2 << 3 << "d";
}

void TestWordViews::overwritingMovesToTheNextSlot() {
    QFETCH(int, slot);
    QFETCH(int, next);
    QFETCH(QString, shown);
    SetWords({{"a", "", ""}, {"b", "", ""}, {"c", "", ""}, {"d", "ﾃﾞｨｰ", "動詞"}, {"e", "", ""}});
    Control<TSpinEdit>(FForm.get(), "InputNo")->SetValue(slot);
    Control<QLineEdit>(FForm.get(), "Edit1")->setText(QStringLiteral("新"));
    Control<QLineEdit>(FForm.get(), "Edit2")->setText(QStringLiteral("ｼﾝ"));
    Control<TPushButton>(FForm.get(), "btnDousi")->click();
    Control<TPushButton>(FForm.get(), "TorokuBtn")->click();

    QCOMPARE(FDialogs->Beeps, 1);
    QCOMPARE(Words().at(slot), (TWord{"新", "ｼﾝ", "動詞"}));
    QCOMPARE(Words().size(), 5);
    QCOMPARE(Control<TSpinEdit>(FForm.get(), "InputNo")->Value(), next);
    QCOMPARE(Control<QLineEdit>(FForm.get(), "Edit1")->text(), shown);
    QCOMPARE(Control<QLineEdit>(FForm.get(), "Edit2")->text(), shown.isEmpty() ? QString() : QStringLiteral("ﾃﾞｨｰ"));
    QCOMPARE(Control<QComboBox>(FForm.get(), "ComboBox1")->currentText(), shown.isEmpty() ? QStringLiteral("なし") : QStringLiteral("動詞"));
    QCOMPARE(GridNames().at(slot), QStringLiteral("新"));
    QCOMPARE(Control<TStrSortGrid>(FForm.get(), "ListGrid")->RowCount(), 7); // overwriting adds no row
    QVERIFY(FForm->Notebook().Modified());
}

void TestWordViews::anEmptyNameIsRefusedOnlyForANewWord() {
    SetWords({{"a", "ｱ", "なし"}, {"b", "ﾋﾞｰ", "なし"}});
    // The empty slot: beep, greeting, flag and "*" come before the refusal.
    Control<QLineEdit>(FForm.get(), "Edit2")->setText(QStringLiteral("ﾖﾐ"));
    Control<TPushButton>(FForm.get(), "TorokuBtn")->click();
    QCOMPARE(FDialogs->AskedOf("WarnBox").size(), 1);
    QCOMPARE(FDialogs->AskedOf("WarnBox").first().Text, QStringLiteral("名前は必ず入力してください。"));
    QCOMPARE(FDialogs->Beeps, 1);
    QCOMPARE(FForm->Services().StatusText(), QStringLiteral("2 番目の新しい単語ありがとう！"));
    QVERIFY(FForm->Notebook().Modified());
    QVERIFY(FForm->windowTitle().startsWith(QLatin1Char('*')));
    QCOMPARE(Words().size(), 2);
    QCOMPARE(Control<TStrSortGrid>(FForm.get(), "ListGrid")->RowCount(), 4);
    QCOMPARE(Control<QLineEdit>(FForm.get(), "Edit2")->text(), QStringLiteral("ﾖﾐ")); // nothing was emptied

    // An existing word takes an empty name.
    Control<TSpinEdit>(FForm.get(), "InputNo")->SetValue(0);
    Control<QLineEdit>(FForm.get(), "Edit1")->clear();
    Control<TPushButton>(FForm.get(), "TorokuBtn")->click();
    QCOMPARE(FDialogs->AskedOf("WarnBox").size(), 1);
    QCOMPARE(Words().at(0), (TWord{"", "ｱ", "なし"}));
    QCOMPARE(GridNames().at(0), QString());
}

void TestWordViews::aLabelOutsideTheItemsShowsEmptyAndStoresEmpty() {
    SetWords({{"速く", "ﾊﾔｸ", "副詞"}, {"a", "", "名詞"}});
    Control<TSpinEdit>(FForm.get(), "InputNo")->SetValue(0);
    QCOMPARE(Control<QComboBox>(FForm.get(), "ComboBox1")->currentIndex(), -1);
    QCOMPARE(Control<QComboBox>(FForm.get(), "ComboBox1")->currentText(), QString());
    Control<TPushButton>(FForm.get(), "TorokuBtn")->click();
    QCOMPARE(Words().at(0), (TWord{"速く", "ﾊﾔｸ", ""}));
    // The next word's label is found again.
    QCOMPARE(Control<QComboBox>(FForm.get(), "ComboBox1")->currentText(), QStringLiteral("名詞"));
}

void TestWordViews::overwritingWritesGridRowNPlusOneAfterASort() {
    SetWords({{"c", "", ""}, {"a", "", ""}, {"b", "", ""}});
    Control<TStrSortGrid>(FForm.get(), "ListGrid")->SortRows(1, Control<TStrSortGrid>(FForm.get(), "ListGrid")->RowCount() - 1, 0); // ascending
    QCOMPARE(GridNames(), (QStringList{"", "a", "b", "c"}));
    Control<TSpinEdit>(FForm.get(), "InputNo")->SetValue(0); // word 0 is "c"
    Control<QLineEdit>(FForm.get(), "Edit1")->setText(QStringLiteral("z"));
    Control<TPushButton>(FForm.get(), "TorokuBtn")->click();
    // Row 1 showed the blank row; it now shows word 0, and "c" still stands in row 4.
    QCOMPARE(GridNames(), (QStringList{"z", "a", "b", "c"}));
    QCOMPARE(Words().at(0).Name, QStringLiteral("z"));
    FForm->Notebook().Refresh();
    QCOMPARE(GridNames(), (QStringList{"z", "a", "b", ""}));
}

void TestWordViews::registeringOnANegativeSlotShowsTheIndexError() {
    SetWords({{"a", "", ""}});
    Control<TSpinEdit>(FForm.get(), "InputNo")->SetValue(-1);
    Control<QLineEdit>(FForm.get(), "Edit1")->setText(QStringLiteral("x"));
    Control<TPushButton>(FForm.get(), "TorokuBtn")->click();
    QCOMPARE(FDialogs->AskedOf("ErrorBox").size(), 1);
    QCOMPARE(FDialogs->AskedOf("ErrorBox").first().Text, QStringLiteral("List index out of bounds (-1)"));
    QCOMPARE(Words(), (QList<TWord>{{"a", "", ""}}));
    QCOMPARE(GridNames(), (QStringList{"a", ""}));
    QVERIFY(FForm->Notebook().Modified()); // set before the list refused the slot

    // Deleting on the negative slot is refused the same way.
    Control<TPushButton>(FForm.get(), "Button2")->click();
    QCOMPARE(FDialogs->AskedOf("ErrorBox").size(), 2);
    QCOMPARE(Words().size(), 1);
}

void TestWordViews::theNumberBoxHoldsOnlyWhatItCanShow() {
    Control<QTabWidget>(FForm.get(), "PC")->setCurrentWidget(Control<QWidget>(FForm.get(), "TabSheet2"));
    for (const char* name : {"猫", "犬"}) {
        Control<QLineEdit>(FForm.get(), "Edit1")->setText(QString::fromUtf8(name));
        Control<TPushButton>(FForm.get(), "TorokuBtn")->click();
    }
    QCOMPARE(Control<TSpinEdit>(FForm.get(), "InputNo")->MaxValue(), 2);
    auto* number = Control<TSpinEdit>(FForm.get(), "InputNo")->findChild<QLineEdit*>();

    // Limits 0..2: "-1" typed keeps only the 1, and registering overwrites word 1.
    number->selectAll();
    QTest::keyClick(number, Qt::Key_Backspace);
    QTest::keyClicks(number, "-1");
    QCOMPARE(number->text(), QStringLiteral("1"));
    Control<QLineEdit>(FForm.get(), "Edit1")->setText(QStringLiteral("鳥"));
    Control<TPushButton>(FForm.get(), "TorokuBtn")->click();
    QVERIFY(FDialogs->AskedOf("ErrorBox").isEmpty());
    QCOMPARE(Words(), (QList<TWord>{{"猫", "", "なし"}, {"鳥", "", "なし"}}));

    // A number no int holds, pasted whole, is refused: Delete removes the word shown.
    SetWords({{"a", "", ""}, {"b", "", ""}, {"c", "", ""}});
    Control<TSpinEdit>(FForm.get(), "InputNo")->SetValue(2);
    number->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("99999999999"));
    number->paste();
    QCOMPARE(number->text(), QStringLiteral("2"));
    Control<TPushButton>(FForm.get(), "Button2")->click();
    QCOMPARE(Words(), (QList<TWord>{{"a", "", ""}, {"b", "", ""}}));

    // Unbounded after an Open: one back from the smallest int stays there.
    FForm->ResetAll();
    SetWords({{"a", "", ""}});
    Control<TSpinEdit>(FForm.get(), "InputNo")->SetValue(INT_MIN);
    Control<QToolButton>(FForm.get(), "oneback")->click();
    QCOMPARE(Control<TSpinEdit>(FForm.get(), "InputNo")->Value(), INT_MIN);
    QTest::keyClick(Control<TSpinEdit>(FForm.get(), "InputNo"), Qt::Key_Down);
    QCOMPARE(Control<TSpinEdit>(FForm.get(), "InputNo")->Value(), INT_MIN);
}

void TestWordViews::aCharacterWithoutShiftJisFormIsRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kana");
    QTest::addColumn<QString>("named");
    QTest::newRow("emoji in the name") << QStringLiteral("猫😀") << "ﾈｺ" << QStringLiteral("😀");
    QTest::newRow("hangul in the reading") << "猫" << QStringLiteral("ﾈ한") << QStringLiteral("한");
}

void TestWordViews::aCharacterWithoutShiftJisFormIsRefused() {
    QFETCH(QString, name);
    QFETCH(QString, kana);
    QFETCH(QString, named);
    SetWords({{"犬", "ｲﾇ", "名詞"}});
    for (int slot : {1, 0}) { // the empty slot, then an existing word
        FDialogs->Asked.clear();
        Control<TSpinEdit>(FForm.get(), "InputNo")->SetValue(slot);
        Control<QLineEdit>(FForm.get(), "Edit1")->setText(name);
        Control<QLineEdit>(FForm.get(), "Edit2")->setText(kana);
        Control<TPushButton>(FForm.get(), "TorokuBtn")->click();
        QCOMPARE(FDialogs->AskedOf("WarnBox").size(), 1);
        QVERIFY(FDialogs->AskedOf("WarnBox").first().Text.contains(named));
        QCOMPARE(Words(), (QList<TWord>{{"犬", "ｲﾇ", "名詞"}}));
        QCOMPARE(GridNames(), (QStringList{"犬", ""}));
        QCOMPARE(FDialogs->Beeps, 0);
        QVERIFY(!FForm->Notebook().Modified());
        QCOMPARE(Control<QLineEdit>(FForm.get(), "Edit1")->text(), name); // the user's text stays to be mended
    }
}

void TestWordViews::readingsOfTwoCommitsAreAppended() {
    Control<QTabWidget>(FForm.get(), "PC")->setCurrentWidget(Control<QWidget>(FForm.get(), "TabSheet2"));
    Control<QLineEdit>(FForm.get(), "Edit2")->setText(QStringLiteral("ｱ"));
    SendInputMethod(Control<QLineEdit>(FForm.get(), "Edit1"), QStringLiteral("たべ"), {});
    SendInputMethod(Control<QLineEdit>(FForm.get(), "Edit1"), QStringLiteral("食べ"), {});
    SendInputMethod(Control<QLineEdit>(FForm.get(), "Edit1"), {}, QStringLiteral("食べ"));
    SendInputMethod(Control<QLineEdit>(FForm.get(), "Edit1"), QStringLiteral("もの"), {});
    SendInputMethod(Control<QLineEdit>(FForm.get(), "Edit1"), QStringLiteral("物"), {});
    SendInputMethod(Control<QLineEdit>(FForm.get(), "Edit1"), {}, QStringLiteral("物"));
    QCOMPARE(Control<QLineEdit>(FForm.get(), "Edit1")->text(), QStringLiteral("食べ物"));
    QCOMPARE(Control<QLineEdit>(FForm.get(), "Edit2")->text(), QStringLiteral("ｱﾀﾍﾞﾓﾉ"));
}

void TestWordViews::aCancelledCompositionLeavesNoReading() {
    // ねこ typed, Esc, then ２ typed and Return: the name is ２ and it has no reading.
    Control<QTabWidget>(FForm.get(), "PC")->setCurrentWidget(Control<QWidget>(FForm.get(), "TabSheet2"));
    SendInputMethod(Control<QLineEdit>(FForm.get(), "Edit1"), QStringLiteral("ね"), {});
    SendInputMethod(Control<QLineEdit>(FForm.get(), "Edit1"), QStringLiteral("ねこ"), {});
    SendInputMethod(Control<QLineEdit>(FForm.get(), "Edit1"), {}, {});
    SendInputMethod(Control<QLineEdit>(FForm.get(), "Edit1"), QStringLiteral("２"), {});
    SendInputMethod(Control<QLineEdit>(FForm.get(), "Edit1"), {}, QStringLiteral("２"));
    QCOMPARE(Control<QLineEdit>(FForm.get(), "Edit1")->text(), QStringLiteral("２"));
    QCOMPARE(Control<QLineEdit>(FForm.get(), "Edit2")->text(), QString());
    // ゔ has no Shift-JIS form, yet its reading is there.
    SendInputMethod(Control<QLineEdit>(FForm.get(), "Edit1"), QStringLiteral("ゔぁいおりん"), {});
    SendInputMethod(Control<QLineEdit>(FForm.get(), "Edit1"), QStringLiteral("提琴"), {});
    SendInputMethod(Control<QLineEdit>(FForm.get(), "Edit1"), {}, QStringLiteral("提琴"));
    QCOMPARE(Control<QLineEdit>(FForm.get(), "Edit2")->text(), QStringLiteral("ｳﾞｧｲｵﾘﾝ"));
}

void TestWordViews::pastedOrDroppedTextStopsAtItsFirstLineBreak_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text"); // on the clipboard, or dropped
    QTest::addColumn<QString>("kept"); // what reaches the edit
    QTest::newRow("name: a copied line") << "Edit1" << QStringLiteral("猫\r\n") << "猫";
    QTest::newRow("name: a spreadsheet cell") << "Edit1" << QStringLiteral("猫\nいぬ\n") << "猫";
    QTest::newRow("reading: a lone CR") << "Edit2" << QStringLiteral("ﾈｺ\rｲﾇ") << "ﾈｺ";
    QTest::newRow("reading: NUL") << "Edit2" << QStringLiteral("ﾈ") + QChar(u'\0') + "ｺ" << "ﾈ";
    QTest::newRow("search field") << "FindEdit" << QStringLiteral("ｱｲ\r\nｳｴ") << "ｱｲ";
    QTest::newRow("a break first leaves nothing") << "Edit1" << QStringLiteral("\n猫") << "";
    QTest::newRow("one line goes in whole") << "Edit1" << QStringLiteral("猫 犬") << "猫 犬";
}

void TestWordViews::pastedOrDroppedTextStopsAtItsFirstLineBreak() {
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(QString, kept);
    auto* field = FForm->findChild<QLineEdit*>(edit);
    QVERIFY(field);
    QGuiApplication::clipboard()->setText(text);
    const auto startBetweenAandB = [field] {
        field->setText(QStringLiteral("ab"));
        field->setCursorPosition(1);
    };

    // Both paste keys: the text after the caret stays after the pasted part.
    for (const QKeySequence& keys : QKeySequence::keyBindings(QKeySequence::Paste)) {
        startBetweenAandB();
        QTest::keySequence(field, keys);
        QCOMPARE(field->text(), "a" + kept + "b");
    }

    // The context menu's paste item.
    startBetweenAandB();
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2), field->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(field, &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    const QList<QAction*> items = menu->actions();
    const auto paste = std::find_if(items.begin(), items.end(), [](QAction* item) {
        return item->text().startsWith(QLineEdit::tr("&Paste"));
    });
    QVERIFY(paste != items.end());
    (*paste)->trigger();
    menu->close();
    QCOMPARE(field->text(), "a" + kept + "b");

    // A drop at the end of the text.
    field->setText(QStringLiteral("ab"));
    QMimeData dropped;
    dropped.setText(text);
    const QPoint end(field->width() - 2, field->height() / 2);
    QDragEnterEvent enter(end, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &enter); // makes the field the drag's target
    QDropEvent drop(end, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &drop);
    QCOMPARE(field->text(), "ab" + kept);

    // What the program itself puts there is not cut.
    field->setText(text);
    QCOMPARE(field->text(), text);
}

void TestWordViews::kanaCommittedIntoTheReadingBecomeFullWidthKatakana() {
    SendInputMethod(Control<QLineEdit>(FForm.get(), "Edit2"), {}, QStringLiteral("ねこ"));
    SendInputMethod(Control<QLineEdit>(FForm.get(), "Edit2"), {}, QStringLiteral("ｶﾞ"));
    SendInputMethod(Control<QLineEdit>(FForm.get(), "Edit2"), {}, QStringLiteral("猫"));
    SendInputMethod(Control<QLineEdit>(FForm.get(), "Edit2"), {}, QStringLiteral("ゔゖ"));
    QCOMPARE(Control<QLineEdit>(FForm.get(), "Edit2")->text(), QStringLiteral("ネコガ猫ヴヶ"));
    // The part-of-speech box is a list to pick from, and the number box holds a number: no
    // input method starts in either (its state belongs to the whole window).
    QVERIFY(!Control<QComboBox>(FForm.get(), "ComboBox1")->testAttribute(Qt::WA_InputMethodEnabled));
    Control<QTabWidget>(FForm.get(), "PC")->setCurrentWidget(Control<QWidget>(FForm.get(), "TabSheet2"));
    Control<TSpinEdit>(FForm.get(), "InputNo")->setFocus();
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(Control<TSpinEdit>(FForm.get(), "InputNo"), &query);
    QVERIFY(!query.value(Qt::ImEnabled).toBool());
}

void TestWordViews::deleteButtonRemovesTheShownWord() {
    SetWords({{"a", "", ""}, {"b", "", ""}, {"c", "", ""}});
    Control<TSpinEdit>(FForm.get(), "InputNo")->SetValue(1);
    Control<TPushButton>(FForm.get(), "Button2")->click();
    QCOMPARE(Words(), (QList<TWord>{{"a", "", ""}, {"c", "", ""}}));
    QCOMPARE(GridNames(), (QStringList{"a", "c", ""}));
    QCOMPARE(Control<TSpinEdit>(FForm.get(), "InputNo")->Value(), 2);
    QCOMPARE(Control<QLineEdit>(FForm.get(), "Edit1")->text(), QString());
    QVERIFY(!FForm->Notebook().Modified());
    // The empty slot holds no word: the index error, nothing deleted.
    Control<TPushButton>(FForm.get(), "Button2")->click();
    QCOMPARE(FDialogs->AskedOf("ErrorBox").size(), 1);
    QCOMPARE(FDialogs->AskedOf("ErrorBox").first().Text, QStringLiteral("List index out of bounds (2)"));
    QCOMPARE(Words().size(), 2);
}

void TestWordViews::partOfSpeechButtonsAndHoverHints() {
    const struct {
        const char* Button;
        int Item;             // selected by a click; -1: not a part-of-speech button
        const char* Hint;
    } cases[] = {
        {"btnMeisi", 1, "ｼｮｰﾄｶｯﾄｷｰ = Alt+Q"},
        {"btnKeiyousi", 2, "ｼｮｰﾄｶｯﾄｷｰ = Alt+W"},
        {"btnDousi", 3, "ｼｮｰﾄｶｯﾄｷｰ = Alt+E"},
        {"TorokuBtn", -1, "単語をメモリへ記憶。(Alt+A)"},
    };
    Control<QTabWidget>(FForm.get(), "PC")->setCurrentWidget(Control<QWidget>(FForm.get(), "TabSheet2"));
    for (const auto& c : cases) {
        auto* button = FForm->findChild<TPushButton*>(c.Button);
        QVERIFY(button);
        FForm->Services().StatusText(QString());
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(button, &move);
        QCOMPARE(FForm->Services().StatusText(), QString::fromUtf8(c.Hint));
        if (c.Item >= 0) {
            Control<QComboBox>(FForm.get(), "ComboBox1")->setCurrentIndex(0);
            button->click();
            QCOMPARE(Control<QComboBox>(FForm.get(), "ComboBox1")->currentIndex(), c.Item);
        }
    }
    QCOMPARE(Control<QComboBox>(FForm.get(), "ComboBox1")->itemText(2), QStringLiteral("形容詞")); // although it reads 形詞
}

// ---------------------------------------------------------------------------------------------
// List tab

void TestWordViews::refreshFillsEveryWordAndTheEmptyRow() {
    Control<QTabWidget>(FForm.get(), "PC")->setCurrentWidget(Control<QWidget>(FForm.get(), "TabSheet2"));
    Control<TSpinEdit>(FForm.get(), "InputNo")->SetValue(0);
    Control<QLineEdit>(FForm.get(), "Edit1")->setText(QStringLiteral("typed"));
    SetWords({{"猫", "ﾈｺ", "名詞"}, {"走る", "ﾊｼﾙ", "動詞"}});
    QCOMPARE(Control<TStrSortGrid>(FForm.get(), "ListGrid")->RowCount(), 4);
    for (int col = 0; col < 3; ++col)
        QCOMPARE(std::string(Control<TStrSortGrid>(FForm.get(), "ListGrid")->Cells(col, 3)), std::string());
    QCOMPARE(SjisToQString(Control<TStrSortGrid>(FForm.get(), "ListGrid")->Cells(1, 2)), QStringLiteral("ﾊｼﾙ"));
    QCOMPARE(SjisToQString(Control<TStrSortGrid>(FForm.get(), "ListGrid")->Cells(2, 2)), QStringLiteral("動詞"));
    QCOMPARE(Control<TSpinEdit>(FForm.get(), "InputNo")->Value(), 2);
    QCOMPARE(Control<QLineEdit>(FForm.get(), "Edit1")->text(), QString()); // the shown number changed: the empty slot
    QCOMPARE(SjisToQString(Control<TStrSortGrid>(FForm.get(), "ListGrid")->Cells(0, 0)), QStringLiteral("名前"));
}

void TestWordViews::copyPutsTheRowNameOnTheClipboard() {
    SetWords({{"猫", "ﾈｺ", "名詞"}});
    Control<TStrSortGrid>(FForm.get(), "ListGrid")->SetRow(1);
    Control<QAction>(FForm.get(), "CopyToClipbord1")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("猫"));
    Control<TStrSortGrid>(FForm.get(), "ListGrid")->SetRow(2); // the empty row
    Control<QAction>(FForm.get(), "CopyToClipbord1")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
}

void TestWordViews::openingARowFindsItsWordByName() {
    SetWords({{"Apple", "ｱｯﾌﾟﾙ", "名詞"}, {"x", "", ""}, {"apple", "ｱﾎﾟｰ", ""}});
    Control<TStrSortGrid>(FForm.get(), "ListGrid")->SetRow(3); // shows "apple", yet "Apple" comes first ignoring case
    Control<QAction>(FForm.get(), "EditData1")->trigger();
    QCOMPARE(Control<TSpinEdit>(FForm.get(), "InputNo")->Value(), 0);
    QCOMPARE(Control<QTabWidget>(FForm.get(), "PC")->currentWidget(), Control<QWidget>(FForm.get(), "TabSheet2"));
    QCOMPARE(Control<QLineEdit>(FForm.get(), "Edit2")->text(), QStringLiteral("ｱｯﾌﾟﾙ"));

    // The empty row opens nothing while no word has an empty name.
    Control<QTabWidget>(FForm.get(), "PC")->setCurrentWidget(Control<QWidget>(FForm.get(), "TabSheet1"));
    Control<TStrSortGrid>(FForm.get(), "ListGrid")->SetRow(4);
    emit Control<TStrSortGrid>(FForm.get(), "ListGrid")->dblClicked();
    QCOMPARE(Control<QTabWidget>(FForm.get(), "PC")->currentWidget(), Control<QWidget>(FForm.get(), "TabSheet1"));
    QCOMPARE(Control<TSpinEdit>(FForm.get(), "InputNo")->Value(), 0);
    Control<TStrSortGrid>(FForm.get(), "ListGrid")->SetRow(2);
    emit Control<TStrSortGrid>(FForm.get(), "ListGrid")->dblClicked();
    QCOMPARE(Control<TSpinEdit>(FForm.get(), "InputNo")->Value(), 1);
    QCOMPARE(Control<QTabWidget>(FForm.get(), "PC")->currentWidget(), Control<QWidget>(FForm.get(), "TabSheet2"));
}

// Registering gives the box an upper limit; words loaded later without the reset question must
// still all be reachable, or opening one would show (and let the user overwrite) another.
void TestWordViews::openingAWordAfterLoadingIntoAnEmptiedList() {
    Control<QLineEdit>(FForm.get(), "Edit1")->setText(QStringLiteral("仮"));
    Control<TPushButton>(FForm.get(), "TorokuBtn")->click();
    Control<TSpinEdit>(FForm.get(), "InputNo")->SetValue(0);
    Control<TPushButton>(FForm.get(), "Button2")->click();
    QCOMPARE(FForm->Notebook().Words().Count(), 0);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("three.tng"));
    TTangoList three;
    for (const char* name : {"一", "二", "三"})
        three.Add(Sjis(QString::fromUtf8(name)), "", "");
    SaveWordFile(three, QFile::encodeName(file).toStdString());
    FDialogs->OpenResults.append(QStringList{file});
    Control<QAction>(FForm.get(), "Open1")->trigger();
    QCOMPARE(FDialogs->AskedOf("AskYesNo").size(), 0); // an empty list is not asked about
    QCOMPARE(Control<TSpinEdit>(FForm.get(), "InputNo")->Value(), 3);

    Control<TStrSortGrid>(FForm.get(), "ListGrid")->SetRow(3);
    Control<QAction>(FForm.get(), "EditData1")->trigger();
    QCOMPARE(Control<TSpinEdit>(FForm.get(), "InputNo")->Value(), 2);
    QCOMPARE(Control<QLineEdit>(FForm.get(), "Edit1")->text(), QStringLiteral("三"));
}

void TestWordViews::organisingKeepsTheFirstOfEachName() {
    SetWords({{"A", "1", ""}, {"B", "2", ""}, {"A", "3", ""}, {"C", "4", ""}, {"B", "5", ""},
              {"a", "6", ""}});
    QStringList progress;
    bool timerStopped = true;
    connect(Control<QStatusBar>(FForm.get(), "StatusBar1"), &QStatusBar::messageChanged, [&](const QString& text) {
        progress << text;
        timerStopped = timerStopped && !Control<QTimer>(FForm.get(), "Timer1")->isActive();
    });
    Control<QAction>(FForm.get(), "Seiri")->trigger();
    // "a" differs from "A" byte for byte and stays; its own step is the last.
    QCOMPARE(progress, (QStringList{"あと 4つ", "あと 2つ", "あと 1つ", "あと 0つ"}));
    QVERIFY(timerStopped);
    QCOMPARE(Words(), (QList<TWord>{{"A", "1", ""}, {"B", "2", ""}, {"C", "4", ""}, {"a", "6", ""}}));
    QCOMPARE(GridNames(), (QStringList{"A", "B", "C", "a", ""}));
    QVERIFY(Control<QTimer>(FForm.get(), "Timer1")->isActive());
    QVERIFY(!FForm->ListTab().SeiriRunning());
    QVERIFY(!FForm->Notebook().Modified());

    // The plain case: A, B, A, C, B gives 3, 1, 0 and a grid of 5 rows.
    SetWords({{"A", "", ""}, {"B", "", ""}, {"A", "", ""}, {"C", "", ""}, {"B", "", ""}});
    progress.clear();
    Control<QAction>(FForm.get(), "N1")->trigger();
    QCOMPARE(progress, (QStringList{"あと 3つ", "あと 1つ", "あと 0つ"}));
    QCOMPARE(Control<TStrSortGrid>(FForm.get(), "ListGrid")->RowCount(), 5);
    // A second run finds nothing more.
    progress.clear();
    Control<QAction>(FForm.get(), "N1")->trigger();
    QCOMPARE(progress, (QStringList{"あと 2つ", "あと 1つ", "あと 0つ"}));
    QCOMPARE(GridNames(), (QStringList{"A", "B", "C", ""}));
}

void TestWordViews::aPassInSlicesShowsWhatTheWordByWordPassShows() {
    // Enough words that the pass lets events run several times on its way.
    QList<TWord> words;
    for (int i = 0; i < 30000; ++i)
        words.append({QStringLiteral("w%1").arg(i % 20000), QString::number(i), ""});
    SetWords(words);
    QStringList progress;
    connect(Control<QStatusBar>(FForm.get(), "StatusBar1"), &QStatusBar::messageChanged,
            [&](const QString& text) { progress << text; });
    FForm->ListTab().SetSeiriSlice(std::chrono::microseconds(1));
    Control<QAction>(FForm.get(), "Seiri")->trigger();
    // One text per slice, each the count the word-by-word pass shows at that word.
    QVERIFY(progress.size() > 1);
    QVERIFY(progress.size() < 30000);
    int last = 30000;
    for (const QString& text : progress) {
        QVERIFY(text.startsWith(QStringLiteral("あと ")) && text.endsWith(QStringLiteral("つ")));
        const int left = text.mid(3, text.size() - 4).toInt();
        QVERIFY(left < last);
        last = left;
    }
    QCOMPARE(progress.last(), QStringLiteral("あと 0つ"));
    QCOMPARE(FForm->Notebook().Words().Count(), 20000);
    QCOMPARE(Control<TStrSortGrid>(FForm.get(), "ListGrid")->RowCount(), 20002);
    QVERIFY(Control<QTimer>(FForm.get(), "Timer1")->isActive());
    QVERIFY(!FForm->ListTab().SeiriRunning());

    // A second start at the first moment the pass lets events run still cancels it.
    SetWords(words);
    QMetaObject::invokeMethod(FForm.get(), [&] { Control<QAction>(FForm.get(), "Seiri")->trigger(); }, Qt::QueuedConnection);
    Control<QAction>(FForm.get(), "N1")->trigger();
    QVERIFY(!FForm->ListTab().SeiriRunning());
    QCOMPARE(FDialogs->AskedOf("MessageBox").size(), 1);
    QVERIFY(FForm->Notebook().Words().Count() > 20000); // cut short before the repeats at the end
    QCOMPARE(Control<TStrSortGrid>(FForm.get(), "ListGrid")->RowCount(), 30002);
}

void TestWordViews::aSecondStartCancelsThePass() {
    SetWords({{"A", "", ""}, {"A", "", ""}, {"B", "", ""}, {"B", "", ""}, {"C", "", ""}});
    const QStringList before = GridNames();
    bool timerDuringPass = true;
    QMetaObject::invokeMethod(
        FForm.get(),
        [&] {
            timerDuringPass = Control<QTimer>(FForm.get(), "Timer1")->isActive();
            Control<QAction>(FForm.get(), "Seiri")->trigger();
        },
        Qt::QueuedConnection);
    Control<QAction>(FForm.get(), "N1")->trigger();

    QVERIFY(!timerDuringPass);
    const QList<TAsked> boxes = FDialogs->AskedOf("MessageBox");
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().Caption, QStringLiteral("Lopkin"));
    QCOMPARE(boxes.first().Text, QStringLiteral("整理を途中でやめます。"));
    QVERIFY(!FForm->ListTab().SeiriRunning());
    QVERIFY(Control<QTimer>(FForm.get(), "Timer1")->isActive());
    // The repeat found before the cancel is gone; the rest and the grid are as they were.
    QCOMPARE(Words(), (QList<TWord>{{"A", "", ""}, {"B", "", ""}, {"B", "", ""}, {"C", "", ""}}));
    QCOMPARE(GridNames(), before);
    QCOMPARE(FForm->Services().StatusText(), QStringLiteral("あと 3つ"));
}

void TestWordViews::commandsWhileThePassWaitsSeeItsRemovalsDone() {
    SetWords({{"A", "", ""}, {"A", "", ""}, {"B", "", ""}, {"B", "", ""}, {"C", "", ""}});
    QList<TWord> seen;
    QMetaObject::invokeMethod(
        FForm.get(),
        [&] {
            // The pass has taken A and waits: its removal is carried out before anyone looks,
            // and a word registered now lands after it.
            seen = Words();
            FForm->Notebook().AddWord(Sjis("A"), Sjis("ｱﾄ"), "");
        },
        Qt::QueuedConnection);
    Control<QAction>(FForm.get(), "N1")->trigger();
    QCOMPARE(seen, (QList<TWord>{{"A", "", ""}, {"B", "", ""}, {"B", "", ""}, {"C", "", ""}}));
    // A was taken before the new one came, so the new one stays, as when each repeat goes at
    // once; B's repeat still goes.
    QCOMPARE(Words(), (QList<TWord>{{"A", "", ""}, {"B", "", ""}, {"C", "", ""}, {"A", "ｱﾄ", ""}}));
    QCOMPARE(GridNames(), (QStringList{"A", "B", "C", "A", ""}));
    QVERIFY(!FForm->ListTab().SeiriRunning());
}

void TestWordViews::deletingRowsThatShareAName() {
    SetWords({{"X", "ｲﾁ", ""}, {"Y", "", ""}, {"X", "ﾆ", ""}});
    SelectRows(3, 3); // the later X
    Control<QAction>(FForm.get(), "sakujo")->trigger();
    // Rows find their word by name: the first X goes, and the pass has nothing left to do.
    QCOMPARE(Words(), (QList<TWord>{{"Y", "", ""}, {"X", "ﾆ", ""}}));
    QCOMPARE(GridNames(), (QStringList{"Y", "X", ""}));
    QCOMPARE(Control<TSpinEdit>(FForm.get(), "InputNo")->Value(), 2);
    QVERIFY(!FForm->Notebook().Modified());

    // Both rows of a repeated name in one selection delete both words.
    SetWords({{"X", "", ""}, {"X", "", ""}, {"Z", "", ""}});
    SelectRows(1, 2);
    Control<QAction>(FForm.get(), "N8")->trigger();
    QCOMPARE(Words(), (QList<TWord>{{"Z", "", ""}}));
    QCOMPARE(FDialogs->AskedOf("ErrorBox").size(), 0);
}

void TestWordViews::aSelectionStartingAtTheEmptyRowDeletesNothing() {
    SetWords({{"b", "", ""}, {"a", "", ""}, {"b", "", ""}});
    Control<TStrSortGrid>(FForm.get(), "ListGrid")->SortRows(1, Control<TStrSortGrid>(FForm.get(), "ListGrid")->RowCount() - 1, 0);
    QCOMPARE(GridNames(), (QStringList{"", "a", "b", "b"}));
    SelectRows(1, 3);
    Control<QAction>(FForm.get(), "sakujo")->trigger();
    // Nothing deleted for the rows, but the pass ran and refreshed the grid.
    QCOMPARE(Words(), (QList<TWord>{{"b", "", ""}, {"a", "", ""}}));
    QCOMPARE(GridNames(), (QStringList{"b", "a", ""}));
}

void TestWordViews::aRowWhoseNameIsGoneStopsDeleting() {
    // A cancelled pass leaves the grid out of step: it still shows the repeat it removed.
    SetWords({{"A", "", ""}, {"A", "", ""}, {"B", "", ""}, {"B", "", ""}});
    QMetaObject::invokeMethod(FForm.get(), [&] { Control<QAction>(FForm.get(), "Seiri")->trigger(); }, Qt::QueuedConnection);
    Control<QAction>(FForm.get(), "Seiri")->trigger();
    QCOMPARE(GridNames(), (QStringList{"A", "A", "B", "B", ""}));
    FForm->Services().StatusText(QString());

    SelectRows(1, 4);
    Control<QAction>(FForm.get(), "sakujo")->trigger();
    QCOMPARE(FDialogs->AskedOf("ErrorBox").size(), 1);
    QCOMPARE(FDialogs->AskedOf("ErrorBox").first().Text, QStringLiteral("List index out of bounds (-1)"));
    // The first row's word went before the error; the B rows were never reached; no pass ran.
    QCOMPARE(Words(), (QList<TWord>{{"B", "", ""}, {"B", "", ""}}));
    QCOMPARE(GridNames(), (QStringList{"A", "A", "B", "B", ""}));
    QCOMPARE(FForm->Services().StatusText(), QString());
    QVERIFY(!FForm->ListTab().SeiriRunning());
}

QTEST_MAIN(TestWordViews)
#include "tst_word_views.moc"
