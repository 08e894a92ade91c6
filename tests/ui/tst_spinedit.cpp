// The number box: value from text, clamping only between different limits, and one change
// report per change of the shown number, however it came about.

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "gui/input/TSpinEdit.h"

#include <climits>

class TestSpinEdit : public QObject {
    Q_OBJECT

private slots:
    void valueIsTheIntegerOfTheTextOrTheLowerLimit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("number") << "42" << 42;
        QTest::newRow("negative") << "-1" << -1;
        QTest::newRow("empty counts as the lower limit") << "" << 3;
        QTest::newRow("letters count as the lower limit") << "1a" << 3;
    }
    void valueIsTheIntegerOfTheTextOrTheLowerLimit() {
        QFETCH(QString, text);
        QFETCH(int, value);
        TSpinEdit box(nullptr);
        box.SetMinValue(3);
        box.SetMaxValue(9);
        box.findChild<QLineEdit*>()->setText(text);
        QCOMPARE(box.Value(), value);
    }

    void settingClampsOnlyBetweenDifferentLimits_data() {
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("shown");
        QTest::newRow("equal limits take anything") << 0 << 0 << -1 << -1;
        QTest::newRow("equal limits, above") << 0 << 0 << 12 << 12;
        QTest::newRow("below the range") << 0 << 5 << -1 << 0;
        QTest::newRow("above the range") << 0 << 5 << 6 << 5;
        QTest::newRow("inside") << 0 << 5 << 4 << 4;
    }
    void settingClampsOnlyBetweenDifferentLimits() {
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(int, set);
        QFETCH(int, shown);
        TSpinEdit box(nullptr);
        box.SetMinValue(low);
        box.SetMaxValue(high);
        box.SetValue(set);
        QCOMPARE(box.text(), QString::number(shown));
    }

    void changeIsReportedOncePerShownChange() {
        TSpinEdit box(nullptr);
        box.SetMaxValue(10);
        QSignalSpy changed(&box, &TSpinEdit::changed);
        box.SetValue(0); // already shown
        QCOMPARE(changed.size(), 0);
        box.SetValue(4);
        QCOMPARE(changed.size(), 1);
        box.SetValue(4);
        QCOMPARE(changed.size(), 1);
        box.SetValue(99); // clamped to 10
        QCOMPARE(changed.size(), 2);
        box.SetValue(10);
        QCOMPARE(changed.size(), 2);
        box.findChild<QLineEdit*>()->clear();
        QTest::keyClicks(box.findChild<QLineEdit*>(), "7");
        QCOMPARE(box.Value(), 7);
        QCOMPARE(changed.size(), 4); // emptied, then typed
    }

    void arrowsFollowTheSameRule() {
        TSpinEdit box(nullptr);
        box.show();
        box.setFocus();
        QSignalSpy changed(&box, &TSpinEdit::changed);
        // Equal limits: the down arrow goes below zero.
        QTest::keyClick(&box, Qt::Key_Down);
        QCOMPARE(box.Value(), -1);
        box.SetMaxValue(2);
        QTest::keyClick(&box, Qt::Key_Up);
        QCOMPARE(box.Value(), 0);
        box.stepBy(5);
        QCOMPARE(box.Value(), 2);
        box.stepBy(1); // stays at the upper limit, and says nothing
        QCOMPARE(changed.size(), 3);
    }

    // Typed text keeps the box within its limits: a key that would leave them does nothing.
    void typedValuesStayWithinTheLimits_data() {
        QTest::addColumn<int>("high"); // the lower limit is 0
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no minus between 0 and 2") << 2 << "-1" << "1";
        QTest::newRow("nothing above the upper limit") << 2 << "5" << "";
        QTest::newRow("12 stops at 1") << 2 << "12" << "1";
        QTest::newRow("inside the limits") << 20 << "012" << "012";
        QTest::newRow("equal limits take a negative number") << 0 << "-1" << "-1";
        QTest::newRow("equal limits take a big number") << 0 << "123456" << "123456";
        QTest::newRow("nothing past the end of int") << 0 << "99999999999" << "999999999";
        QTest::newRow("nothing past the start of int") << 0 << "-2147483649" << "-214748364";
        QTest::newRow("the smallest int") << 0 << "-2147483648" << "-2147483648";
        QTest::newRow("letters are refused") << 0 << "1a2" << "12";
    }
    void typedValuesStayWithinTheLimits() {
        QFETCH(int, high);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        TSpinEdit box(nullptr);
        box.SetMaxValue(high);
        auto* edit = box.findChild<QLineEdit*>();
        edit->clear();
        QTest::keyClicks(edit, typed);
        QCOMPARE(box.text(), shown);
        if (!shown.isEmpty())
            QCOMPARE(box.Value(), shown.toInt()); // what is shown is what counts
    }

    void fullWidthDigitsCountAsDigits() {
        TSpinEdit box(nullptr);
        box.SetMaxValue(20);
        auto* edit = box.findChild<QLineEdit*>();
        edit->selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("１２"));
        edit->paste();
        QCOMPARE(box.text(), QStringLiteral("12"));
        QCOMPARE(box.Value(), 12);
        edit->selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("２１")); // above the limit
        edit->paste();
        QCOMPARE(box.Value(), 12);
        // A value outside int pasted whole is refused too, never read as the lower limit.
        box.SetMaxValue(0);
        edit->selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("99999999999"));
        edit->paste();
        QCOMPARE(box.text(), QStringLiteral("12"));
    }

    void takesNoInputMethod() {
        TSpinEdit box(nullptr);
        box.show();
        box.setFocus();
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QCOMPARE(box.focusWidget(), &box); // the box, not its edit, is asked
        QCoreApplication::sendEvent(&box, &query);
        QVERIFY(!query.value(Qt::ImEnabled).toBool());
    }

    // While the limits are equal the box reaches the ends of int; a step there stays there.
    void stepsStopAtTheEndsOfInt() {
        TSpinEdit box(nullptr);
        box.show();
        box.setFocus();
        box.SetValue(INT_MIN);
        box.stepBy(-1);
        QCOMPARE(box.Value(), INT_MIN);
        QTest::keyClick(&box, Qt::Key_Down);
        QTest::keyClick(&box, Qt::Key_PageDown);
        QCOMPARE(box.Value(), INT_MIN);
        box.stepBy(INT_MIN);
        QCOMPARE(box.Value(), INT_MIN);
        box.SetValue(INT_MAX);
        box.stepBy(1);
        QTest::keyClick(&box, Qt::Key_Up);
        QTest::keyClick(&box, Qt::Key_PageUp);
        QCOMPARE(box.Value(), INT_MAX);
        box.stepBy(INT_MAX);
        QCOMPARE(box.Value(), INT_MAX);
        box.stepBy(INT_MIN); // far, but not past the end
        QCOMPARE(box.Value(), -1);
    }
};

QTEST_MAIN(TestSpinEdit)
#include "tst_spinedit.moc"
