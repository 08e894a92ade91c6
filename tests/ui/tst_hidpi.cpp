// The window on a HiDPI screen (run with QT_SCALE_FACTOR=2): the same layout in logical pixels,
// every picture drawn from its twice-the-size version rather than blown up from the small one.

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "TestWindow.h"
#include "TScriptedDialogs.h"
#include "app/UTango.h"
#include "gui/info/TInfoTab.h"
#include "Control.h"

// Holds the picture tests to the pixels of the @2x resources and the layout test to sizes in
// logical pixels. QtTest calls init before each test and cleanup after it, so each test works on a
// window of its own in FForm.
class TestHiDpi : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> FForm;
    TScriptedDialogs* FDialogs = nullptr;

private slots:
    void init() {
        // At any other ratio init fails here, and QtTest then skips the test itself.
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        FForm = MakeTestWindow(QStringList(), FDialogs);
        FForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
    }
    void cleanup() { CloseTestWindow(FForm); }

    void rabbitFramesAreTheSharpPictures() {
        const char* files[] = {":/lopkin/Rabbit0@2x.png", ":/lopkin/Rabbit1@2x.png", ":/lopkin/Rabbit2@2x.png"};
        // A failed QCOMPARE returns from the test, so the loop below cannot index past the end.
        QCOMPARE(FForm->InfoTab().RabbitPictures().size(), 3);
        for (int i = 0; i < 3; ++i) {
            const QImage& frame = FForm->InfoTab().RabbitPictures()[i];
            // Pixel size divided by the ratio: a 64x64 frame at ratio 2 gives 32x32.
            QCOMPARE(frame.deviceIndependentSize(), QSizeF(32, 32));
            QCOMPARE(frame.convertToFormat(QImage::Format_ARGB32),
                     QImage(QString::fromLatin1(files[i])).convertToFormat(QImage::Format_ARGB32));
        }
    }

    void buttonPicturesAreTheSharpPictures() {
        struct TCase {
            QToolButton* Button;
            const char* File;
        };
        const TCase cases[] = {{Control<QToolButton>(FForm.get(), "BtnBackTop"), ":/lopkin/BtnFirst@2x.png"},
                               {Control<QToolButton>(FForm.get(), "LastDataBtn"), ":/lopkin/BtnLast@2x.png"}};
        for (const TCase& c : cases) {
            const QImage sharp = QImage(QString::fromLatin1(c.File)).convertToFormat(QImage::Format_ARGB32);
            // The file holds both states side by side: Normal is cut from x = 0, Disabled from x =
            // 32.
            for (auto [mode, left] : {std::pair{QIcon::Normal, 0}, std::pair{QIcon::Disabled, 32}}) {
                const QImage shown = c.Button->icon().pixmap(QSize(16, 16), 2.0, mode).toImage();
                // Counted in device pixels: 16 logical pixels times 2.0 is 32.
                QCOMPARE(shown.size(), QSize(32, 32));
                QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), sharp.copy(left, 0, 32, 32));
            }
        }
    }

    void layoutKeepsItsLogicalSizes() {
        QCOMPARE(FForm->centralWidget()->size(), QSize(186, 224));
        QCOMPARE(Control<QLineEdit>(FForm.get(), "Edit1")->geometry(), QRect(40, 40, 129, 20));
        QCOMPARE(FForm->grab().devicePixelRatio(), 2.0);
    }
};

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
