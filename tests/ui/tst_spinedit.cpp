// The number box: value from text, clamping only between different limits, and one change
// report per change of the shown number, however it came about.

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "views/TSpinEdit.h"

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
};

QTEST_MAIN(TestSpinEdit)
#include "tst_spinedit.moc"
