// The Input tab's readings for names that came without one: pasted, typed without an input
// method, or picked from the input method's predictions. Driven with the events a real input
// method and keyboard send.

#include "QtFixtureText.h"
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QMimeData>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "TestWindow.h"
#include "TScriptedDialogs.h"
#include "gui/widgets/TPushButton.h"
#include "app/UTango.h"
#include "core/readings/TMecabModel.h"
#include "gui/input/TSpinEdit.h"
#include <QWidget>
#include "gui/input/TInputTab.h"
#include "gui/notebook/TWordNotebook.h"
#include "Control.h"

namespace {

// One input-method event: the commit it carries (possibly none) and the preedit shown after it.
struct TImStep {
    QString Commit;
    QString Preedit;
};

} // namespace
Q_DECLARE_METATYPE(TImStep)
namespace {

TImStep Preedit(const QString& text) { return {{}, text}; }
TImStep Commit(const QString& text) { return {text, {}}; }

} // namespace

class TestGuessedReadings : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> FForm;
    TScriptedDialogs* FDialogs = nullptr;

    QLineEdit* Name() const { return Control<QLineEdit>(FForm.get(), "Edit1"); }
    QLineEdit* Reading() const { return Control<QLineEdit>(FForm.get(), "Edit2"); }

    // As fcitx5 and ibus send a conversion: preedit steps, the commit, then an empty preedit.
    void Compose(const QList<TImStep>& steps) {
        for (const TImStep& step : steps) {
            QInputMethodEvent event(step.Preedit, {});
            event.setCommitString(step.Commit);
            QCoreApplication::sendEvent(Name(), &event);
        }
        QInputMethodEvent end(QString(), {});
        QCoreApplication::sendEvent(Name(), &end);
    }

    void Paste(const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(Name(), Qt::Key_V, Qt::ControlModifier);
    }

    // A key with a text of its own, as a keyboard layout without an input method sends it.
    void TypeKey(QLineEdit* edit, const QString& text) {
        QTest::sendKeyEvent(QTest::KeyAction::Click, edit, Qt::Key_unknown, text, Qt::NoModifier);
    }

private slots:
    void initTestCase() {
        QVERIFY2(TMecabModel::Shared(), TMecabModel::LoadError().c_str());
    }
    void init() {
        FForm = MakeTestWindow(QStringList(), FDialogs);
        Control<QTabWidget>(FForm.get(), "PC")->setCurrentWidget(Control<QWidget>(FForm.get(), "TabSheet2"));
        FForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
        Name()->setFocus();
    }
    void cleanup() { CloseTestWindow(FForm); }

    void aPastedNameGetsItsReading() {
        Paste(QStringLiteral("東京駅"));
        QCOMPARE(Name()->text(), QStringLiteral("東京駅"));
        QCOMPARE(Reading()->text(), QStringLiteral("ﾄｳｷｮｳｴｷ"));
        // Still the guess: the next paste replaces it, and a name with nothing to read clears it.
        Name()->selectAll();
        Paste(QStringLiteral("夕焼け"));
        QCOMPARE(Reading()->text(), QStringLiteral("ﾕｳﾔｹ"));
        Name()->selectAll();
        Paste(QStringLiteral("彁"));
        QCOMPARE(Reading()->text(), QString());
    }

    void aDroppedNameGetsItsReading() {
        QMimeData data;
        data.setText(QStringLiteral("三日月\n二行目"));
        const QPoint at = Name()->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Name(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Name(), &move);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Name(), &drop);
        QCOMPARE(Name()->text(), QStringLiteral("三日月"));
        QCOMPARE(Reading()->text(), QStringLiteral("ﾐｶﾂﾞｷ"));
    }

    // Letters are no reading: カナ is left to the user, and the status bar says why.
    void aNameWithNothingToReadLeavesTheReadingToTheUser_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("Latin letters") << "Tokyo";
        QTest::newRow("full-width Latin letters") << "ＴＯＫＹＯ";
        QTest::newRow("a kanji the dictionary does not know") << "彁";
    }
    void aNameWithNothingToReadLeavesTheReadingToTheUser() {
        QFETCH(QString, name);
        Paste(name);
        QCOMPARE(Name()->text(), name);
        QCOMPARE(Reading()->text(), QString());
        QCOMPARE(FForm->Services().StatusText(),
                 QStringLiteral("「%1」の読みが見つかりません。カナに読みを入力してください。").arg(name));
        // The user's reading is kept through the next change of the name.
        TypeKey(Reading(), QStringLiteral("ﾄ"));
        FForm->Services().StatusText(QString());
        Name()->setFocus();
        Name()->selectAll();
        Paste(name);
        QCOMPARE(Reading()->text(), QStringLiteral("ﾄ"));
        QCOMPARE(FForm->Services().StatusText(), QString());
    }

    void typingWithoutAnInputMethodFollowsTheName() {
        TypeKey(Name(), QStringLiteral("ね"));
        QCOMPARE(Reading()->text(), QStringLiteral("ﾈ"));
        TypeKey(Name(), QStringLiteral("こ"));
        QCOMPARE(Reading()->text(), QStringLiteral("ﾈｺ"));
        QTest::keyClick(Name(), Qt::Key_Backspace);
        QCOMPARE(Reading()->text(), QStringLiteral("ﾈ"));
    }

    void aReadingOfTheUsersOwnIsNeverOverwritten() {
        Paste(QStringLiteral("猫"));
        QCOMPARE(Reading()->text(), QStringLiteral("ﾈｺ"));
        // The user corrects the guess: from then on it is the user's reading.
        TypeKey(Reading(), QStringLiteral("ｺ"));
        QCOMPARE(Reading()->text(), QStringLiteral("ﾈｺｺ"));
        Name()->setFocus();
        Name()->selectAll();
        Paste(QStringLiteral("犬"));
        QCOMPARE(Name()->text(), QStringLiteral("犬"));
        QCOMPARE(Reading()->text(), QStringLiteral("ﾈｺｺ"));
    }

    // The input method reports the reading of each commit; its commits start no guess.
    void inputMethodCommitsKeepTheirOwnReading_data() {
        QTest::addColumn<QList<TImStep>>("steps");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reading");
        QTest::newRow("a prediction longer than what was typed is read whole")
            << QList<TImStep>{Preedit("と"), Preedit("とうきょう"), Preedit("東京駅"),
                              Commit("東京駅")}
            << "東京駅" << "ﾄｳｷｮｳｴｷ";
        QTest::newRow("the user's own reading beats the dictionary's")
            << QList<TImStep>{Preedit("にっぽん"), Preedit("日本"), Commit("日本")} << "日本"
            << "ﾆｯﾎﾟﾝ";
        QTest::newRow("no kana seen: no reading, and no guess either")
            << QList<TImStep>{Preedit("漢"), Commit("漢字")} << "漢字" << "";
        QTest::newRow("two conversions, the second a prediction")
            << QList<TImStep>{Preedit("ねこ"), Preedit("猫"), Commit("猫"), Preedit("とうきょう"),
                              Preedit("東京駅"), Commit("東京駅")}
            << "猫東京駅" << "ﾈｺﾄｳｷｮｳｴｷ";
    }
    void inputMethodCommitsKeepTheirOwnReading() {
        QFETCH(QList<TImStep>, steps);
        QFETCH(QString, name);
        QFETCH(QString, reading);
        Compose(steps);
        QCOMPARE(Name()->text(), name);
        QCOMPARE(Reading()->text(), reading);
    }

    void aPasteAfterAnInputMethodCommitIsGuessedAgain() {
        Compose({Preedit("ねこ"), Preedit("猫"), Commit("猫")});
        QCOMPARE(Reading()->text(), QStringLiteral("ﾈｺ"));
        FForm->InputTab().Button1Click();
        Paste(QStringLiteral("林檎"));
        QCOMPARE(Reading()->text(), QStringLiteral("ﾘﾝｺﾞ"));
    }

    void commandsThatFillTheFieldsGuessNothing() {
        FForm->Notebook().AddWord(Sjis("猫"), "", Sjis("名詞"));
        FForm->Notebook().AddWord(Sjis("犬"), Sjis("ｲﾇ"), Sjis("名詞"));
        // A stored reading is not a guess, even where it could pass for one.
        Control<TSpinEdit>(FForm.get(), "InputNo")->SetValue(1);
        Name()->selectAll();
        Paste(QStringLiteral("猫"));
        QCOMPARE(Reading()->text(), QStringLiteral("ｲﾇ"));
        // Showing a word leaves its empty reading empty.
        Control<TSpinEdit>(FForm.get(), "InputNo")->SetValue(0);
        QCOMPARE(Name()->text(), QStringLiteral("猫"));
        QCOMPARE(Reading()->text(), QString());
        // Registering and reset leave both fields empty.
        Control<TSpinEdit>(FForm.get(), "InputNo")->SetValue(2);
        Paste(QStringLiteral("林檎"));
        QCOMPARE(Reading()->text(), QStringLiteral("ﾘﾝｺﾞ"));
        QTest::mouseClick(Control<TPushButton>(FForm.get(), "TorokuBtn"), Qt::LeftButton);
        QCOMPARE(FForm->Notebook().Words().Count(), 3);
        std::string name, kana, hinsi;
        FForm->Notebook().Words().Get(2, name, kana, hinsi);
        QCOMPARE(kana, Sjis("ﾘﾝｺﾞ"));
        QCOMPARE(Name()->text(), QString());
        QCOMPARE(Reading()->text(), QString());
    }
};

QTEST_MAIN(TestGuessedReadings)
#include "tst_guessed_readings.moc"
