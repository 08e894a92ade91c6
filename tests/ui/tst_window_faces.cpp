// Every text Lopkin shows in a window of its own (menus, pop-up menus, tool tips, message and
// question boxes, the About box, the file dialog, the help window) is drawn in the main
// window's proportional face. Such windows take the application's font, not the main window's,
// so this test runs under the program's own application object.

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRawFont>
#include <QTest>
#include <QTextBrowser>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>
#include <memory>
#include <optional>

#include "Control.h"
#include "app/THelpWindow.h"
#include "app/TLopkinApplication.h"
#include "app/UTango.h"

namespace {

enum TShown { shMenu, shPopupMenu, shToolTip, shMessageBox, shQuestionBox, shAboutBox, shFileDialog, shHelpWindow };

// The font of `part` (a child's object name, or the box itself when empty) of the modal box
// that `open` shows; none when no box came up.
std::optional<QFont> ModalFont(const std::function<void()>& open, const QString& part) {
    std::optional<QFont> font;
    QTimer::singleShot(0, [&font, part] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        const QWidget* shown = part.isEmpty() ? box : box->findChild<QWidget*>(part);
        if (shown)
            font = shown->font();
        box->close();
    });
    open();
    return font;
}

// The faces that draw `text` in `font`: one per glyph run.
QStringList FacesDrawing(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    for (const QGlyphRun& run : layout.glyphRuns())
        faces << run.rawFont().familyName().toLower(); // named as its file gives it
    faces.removeDuplicates();
    return faces;
}

} // namespace

class TestWindowFaces : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> FForm;

    std::optional<QFont> ShownFont(TShown shown) {
        switch (shown) {
        case shMenu:
            return Control<QMenu>(FForm.get(), "File1")->font();
        case shPopupMenu: {
            const std::unique_ptr<QMenu> menu(
                Control<QLineEdit>(FForm.get(), "Edit1")->createStandardContextMenu());
            return menu->font();
        }
        case shToolTip: {
            QToolTip::showText(FForm->mapToGlobal(QPoint(10, 10)), QStringLiteral("猫 ﾈｺ"), FForm.get());
            std::optional<QFont> font;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->inherits("QTipLabel") && top->isVisible())
                    font = top->font();
            QToolTip::hideText();
            return font;
        }
        case shMessageBox:
            return ModalFont([this] { FForm->Services().Dialogs().MessageBox(QStringLiteral("保存しました。")); },
                             QStringLiteral("qt_msgbox_label"));
        case shQuestionBox:
            return ModalFont(
                [this] { FForm->Services().Dialogs().AskYesNo(QStringLiteral("確認"), QStringLiteral("消しますか？")); },
                QStringLiteral("qt_msgbox_label"));
        case shAboutBox:
            return ModalFont([this] { FForm->VerInfoClick(); }, QStringLiteral("qt_msgbox_label"));
        case shFileDialog:
            return ModalFont([this] { FForm->Services().Dialogs().OpenFiles(FForm->OpDlg); },
                             QStringLiteral("treeView"));
        case shHelpWindow: {
            const THelpWindow help(FForm.get());
            return help.Browser()->font();
        }
        }
        return std::nullopt;
    }

private slots:
    void init() { FForm = std::make_unique<TForm1>(QStringList{}); }
    void cleanup() { FForm.reset(); }

    void everyWindowUsesTheMainWindowsProportionalFace_data() {
        QTest::addColumn<int>("shown");
        QTest::newRow("menu") << int(shMenu);
        QTest::newRow("pop-up menu") << int(shPopupMenu);
        QTest::newRow("tool tip") << int(shToolTip);
        QTest::newRow("message box") << int(shMessageBox);
        QTest::newRow("question box") << int(shQuestionBox);
        QTest::newRow("About box") << int(shAboutBox);
        QTest::newRow("file dialog") << int(shFileDialog);
        QTest::newRow("help window") << int(shHelpWindow);
    }
    void everyWindowUsesTheMainWindowsProportionalFace() {
        QFETCH(int, shown);
        const QString windowFace = QFontInfo(FForm->font()).family();
        QVERIFY(!QFontInfo(FForm->font()).fixedPitch());
        const std::optional<QFont> font = ShownFont(TShown(shown));
        QVERIFY(font);
        QCOMPARE(QFontInfo(*font).family(), windowFace);
        // Japanese and Latin both come from that face, and Latin letters differ in width.
        QCOMPARE(FacesDrawing(QStringLiteral("開く(O) Ctrl+O"), *font), QStringList{windowFace.toLower()});
        const QFontMetrics metrics(*font);
        QVERIFY(metrics.horizontalAdvance(QLatin1Char('i')) < metrics.horizontalAdvance(QLatin1Char('M')));
    }
};

int main(int argc, char* argv[]) {
    TLopkinApplication application(argc, argv);
    TestWindowFaces test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_faces.moc"
