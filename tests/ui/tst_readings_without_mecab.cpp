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
#include "readings/TMecabModel.h"
#include "search/Searches.h"
#include "search/TFindList.h"

class TestReadingsWithoutMecab : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> FForm;
    TScriptedDialogs* FDialogs = nullptr;

private slots:
    void initTestCase() { QVERIFY(!TMecabModel::Shared()); }
    void init() {
        FForm = MakeTestWindow(QStringList(), FDialogs);
        FForm->TangoList.Add(Sjis("猫"), Sjis("ﾈｺ"), Sjis("名詞"));
        FForm->TangoList.Add(Sjis("寝言"), Sjis("ﾈｺﾞﾄ"), Sjis("名詞"));
        FForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
    }
    void cleanup() { CloseTestWindow(FForm); }

    void aPastedNameStaysWithoutAReading() {
        FForm->PC->setCurrentWidget(FForm->TabSheet2);
        FForm->Edit1->setFocus();
        QApplication::clipboard()->setText(QStringLiteral("東京駅"));
        QTest::keyClick(FForm->Edit1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(FForm->Edit1->text(), QStringLiteral("東京駅"));
        QCOMPARE(FForm->Edit2->text(), QString());
        QVERIFY(FDialogs->Asked.isEmpty());
    }

    void aPredictionKeepsTheKanaTyped() {
        FForm->PC->setCurrentWidget(FForm->TabSheet2);
        for (const auto& [preedit, commit] : {std::pair<QString, QString>{"とうきょう", ""},
                                              {"東京駅", ""}, {"", "東京駅"}, {"", ""}}) {
            QInputMethodEvent event(preedit, {});
            event.setCommitString(commit);
            QCoreApplication::sendEvent(FForm->Edit1, &event);
        }
        QCOMPARE(FForm->Edit2->text(), QStringLiteral("ﾄｳｷｮｳ"));
    }

    void aSoundSearchForKanjiSearchesTheTextAsTyped() {
        FForm->PC->setCurrentWidget(FForm->TabSheet3);
        FForm->StatusText(QString());
        FForm->FindCombo->setCurrentIndex(fmEndVowels);
        FForm->FindEdit->setText(QStringLiteral("猫"));
        FForm->FindBtnClick();
        const TFindResult expected = RunSearch(fmEndVowels, FForm->TangoList, Sjis("猫"));
        QVERIFY(expected);
        QCOMPARE(FForm->FindList->Lines(), *expected);
        QCOMPARE(FForm->StatusText(), QString());
        QVERIFY(FDialogs->Asked.isEmpty());
    }
};

QTEST_MAIN(TestReadingsWithoutMecab)
#include "tst_readings_without_mecab.moc"
