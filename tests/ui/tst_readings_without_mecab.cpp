// The window without MeCab's dictionary (this test runs with LOPKIN_MECAB_DICDIR naming a folder
// that holds none): nothing is guessed, nothing is asked, and everything else works as before.

#include "QtFixtureText.h"
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "TestWindow.h"
#include "TScriptedDialogs.h"
#include "app/UTango.h"
#include "core/readings/TMecabModel.h"
#include "core/search/SearchModes.h"
#include "gui/search/TFindList.h"
#include <QWidget>
#include "gui/search/TSearchTab.h"
#include "gui/notebook/TWordNotebook.h"
#include "Control.h"

// Checks that, with no shared MeCab model, readings come only from kana the user typed and
// searches run on the raw text. Each test gets a fresh window holding 猫 in slot 0 and 寝言 in slot
// 1. Clipboard and input-method events go in through Edit1, results are read from Edit2, the
// result list or the status text, and the scripted dialogs' Asked list shows whether the window
// put a question.
class TestReadingsWithoutMecab : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> FForm;
    TScriptedDialogs* FDialogs = nullptr;

private slots:
    // QtTest skips the test functions when this fails, so a run that finds a dictionary after all
    // stops here.
    void initTestCase() { QVERIFY(!TMecabModel::Shared()); }
    void init() {
        FForm = MakeTestWindow(QStringList(), FDialogs);
        FForm->Notebook().AddWord(Sjis("猫"), Sjis("ﾈｺ"), Sjis("名詞"));
        FForm->Notebook().AddWord(Sjis("寝言"), Sjis("ﾈｺﾞﾄ"), Sjis("名詞"));
        FForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
    }
    void cleanup() { CloseTestWindow(FForm); }

    void aPastedNameStaysWithoutAReading() {
        Control<QTabWidget>(FForm.get(), "PC")->setCurrentWidget(Control<QWidget>(FForm.get(), "TabSheet2"));
        Control<QLineEdit>(FForm.get(), "Edit1")->setFocus();
        QApplication::clipboard()->setText(QStringLiteral("東京駅"));
        QTest::keyClick(Control<QLineEdit>(FForm.get(), "Edit1"), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Control<QLineEdit>(FForm.get(), "Edit1")->text(), QStringLiteral("東京駅"));
        // A paste brings no typed kana, so a reading here could only be a guess.
        QCOMPARE(Control<QLineEdit>(FForm.get(), "Edit2")->text(), QString());
        QVERIFY(FDialogs->Asked.isEmpty());
    }

    void aPredictionKeepsTheKanaTyped() {
        Control<QTabWidget>(FForm.get(), "PC")->setCurrentWidget(Control<QWidget>(FForm.get(), "TabSheet2"));
        // One composition in order: kana typed, the prediction replacing them with kanji, the
        // commit, and a closing empty event. Only the first carries kana, so the expected reading
        // is ﾄｳｷｮｳ, with nothing for the added 駅.
        for (const auto& [preedit, commit] : {std::pair<QString, QString>{"とうきょう", ""},
                                              {"東京駅", ""}, {"", "東京駅"}, {"", ""}}) {
            QInputMethodEvent event(preedit, {});
            event.setCommitString(commit);
            QCoreApplication::sendEvent(Control<QLineEdit>(FForm.get(), "Edit1"), &event);
        }
        QCOMPARE(Control<QLineEdit>(FForm.get(), "Edit2")->text(), QStringLiteral("ﾄｳｷｮｳ"));
    }

    void aSoundSearchForKanjiSearchesTheTextAsTyped() {
        Control<QTabWidget>(FForm.get(), "PC")->setCurrentWidget(Control<QWidget>(FForm.get(), "TabSheet3"));
        // Cleared first, so that the empty status checked below shows that the search itself wrote
        // no message.
        FForm->Services().StatusText(QString());
        Control<QComboBox>(FForm.get(), "FindCombo")->setCurrentIndex(fmEndVowels);
        Control<QLineEdit>(FForm.get(), "FindEdit")->setText(QStringLiteral("猫"));
        FForm->SearchTab().FindBtnClick();
        const TFindResult expected = RunSearch(fmEndVowels, FForm->Notebook().Words(), Sjis("猫"));
        // Must come before the dereference below, as a search can give no result.
        QVERIFY(expected);
        QCOMPARE(Control<TFindList>(FForm.get(), "FindList")->Lines(), *expected);
        QCOMPARE(FForm->Services().StatusText(), QString());
        QVERIFY(FDialogs->Asked.isEmpty());
    }
};

QTEST_MAIN(TestReadingsWithoutMecab)
#include "tst_readings_without_mecab.moc"
