// The window as laid out: every control's kind, place and size, the menus and their shortcuts,
// the pop-up menus, the dialogs' settings, and what a user sees on each page.

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include "TestWindow.h"
#include "TScriptedDialogs.h"
#include "gui/widgets/TBevel.h"
#include "gui/widgets/TPushButton.h"
#include "app/UTango.h"
#include "gui/widgets/TCuteButton.h"
#include "gui/widgets/TStrSortGrid.h"
#include "gui/search/TFindList.h"
#include "gui/input/TSpinEdit.h"
#include <QWidget>
#include "gui/widgets/TLogMemo.h"
#include "gui/info/TInfoTab.h"
#include "Control.h"

namespace {

// Checks a Qt window's layout, menus, dialog settings and fonts against fixed expected values. Two
// tables drive the broad checks: one row per placed control and one per menu entry, each looked up
// in the live window by object name. The remaining tests hold their own expected values and drive
// the window through resizing, page changes and simulated keys. A new window is built and exposed
// before each test and closed after it, so a page turned or a size changed in one test does not
// carry over to the next.
struct TPlace {
    const char* Name;
    const char* Kind; // class name
    // Pixels, relative to the parent widget, as QWidget::geometry() reports them. Each page's
    // controls therefore count from that page's own top left corner, not from the window's.
    int Left, Top, Width, Height;
};

// Every control of the layout: the window's children, then the pages in stacking order.
const TPlace Places[] = {
    {"PC", "QTabWidget", 0, 0, 186, 205},
    {"StatusBar1", "QStatusBar", 0, 205, 186, 19},
    // Input
    {"Bevel1", "TBevel", 0, 0, 178, 178},
    {"Label1", "QLabel", 8, 40, 24, 12},
    {"Label2", "QLabel", 8, 64, 21, 12},
    {"Label3", "QLabel", 8, 88, 24, 12},
    {"Bevel2", "TBevel", 0, 32, 177, 9},
    {"Bevel4", "TBevel", 80, 8, 89, 17},
    {"BtnBackTop", "QToolButton", 88, 8, 16, 16},
    {"oneback", "QToolButton", 104, 8, 16, 16},
    {"NextBtn", "QToolButton", 128, 8, 16, 16},
    {"LastDataBtn", "QToolButton", 144, 8, 16, 16},
    {"btnMeisi", "TPushButton", 8, 112, 49, 17},
    {"Edit1", "QLineEdit", 40, 40, 129, 20},
    {"Edit2", "QLineEdit", 40, 64, 129, 20},
    {"ComboBox1", "QComboBox", 40, 88, 129, 22},
    {"Button1", "TPushButton", 8, 136, 57, 17},
    {"Button2", "TPushButton", 8, 152, 57, 17},
    {"InputNo", "TSpinEdit", 8, 8, 65, 21},
    {"btnKeiyousi", "TPushButton", 64, 112, 49, 17},
    {"btnDousi", "TPushButton", 120, 112, 49, 17},
    {"TorokuBtn", "TPushButton", 72, 136, 99, 33},
    // Serch
    {"Bevel5", "TBevel", 4, 5, 167, 54},
    {"FindEdit", "QLineEdit", 8, 8, 121, 20},
    {"FindBtn", "TCuteButton", 136, 8, 29, 20},
    {"FindList", "TFindList", 8, 64, 161, 105},
    {"FindCombo", "QComboBox", 8, 32, 121, 22},
    {"FLCLSBtn", "TCuteButton", 136, 32, 29, 20},
    // Info
    {"Bevel6", "TBevel", 0, 0, 178, 178},
    {"Shape2", "TShape", 0, 160, 177, 17},
    {"Shape1", "TShape", 0, 40, 177, 105},
    {"Label4", "QLabel", 72, 144, 94, 37},
    {"imgRabit", "TImage", 8, 144, 33, 33},
    {"SysInfoBtn", "TCuteButton", 3, 8, 28, 25},
    {"Memo1", "TLogMemo", 8, 48, 161, 89},
    {"SpeakBtn", "TCuteButton", 32, 8, 28, 25},
    {"CuteButton1", "TCuteButton", 60, 8, 28, 25},
    {"CLSBtn", "TCuteButton", 146, 8, 28, 25},
    {"HaikuBtn", "TCuteButton", 89, 8, 28, 25},
    {"TatakuBtn", "TCuteButton", 117, 8, 28, 25},
};

// Expected text and key of one menu entry. Name and Shortcut are compared as Latin-1, Caption as
// UTF-8 because of its Japanese text. An empty Shortcut is also checked: the action must then have
// no key at all.
struct TMenuItem {
    const char* Name;
    const char* Caption;
    const char* Shortcut;
};

// Ctrl+C stands on three entries here. Qt triggers neither action when two enabled shortcuts match
// in the same context, so these can only work while each is limited to its own control;
// popupShortcutsActOnlyInTheirControl tests two of them. Order does not matter in this table,
// since menusHoldTheirItemsInOrder checks order from separate lists.
const TMenuItem MenuItems[] = {
    {"New1", "新規作成(&N)", ""},
    {"Open1", "開く(&O)", "Ctrl+O"},
    {"Save2", "上書き保存(&S)", "Ctrl+S"},
    {"SaveAs1", "名前を付けて保存(&A)", ""},
    {"DictionaryOpen1", "辞書を開く...", ""},
    {"DictionaryClose1", "辞書を閉じる", ""},
    {"LogOpen1", "会話ログを開く(&G)", ""},
    {"LogSave1", "会話ログを保存(&L)", ""},
    {"Close1", "Lopkinの終了(&X)", ""},
    {"N1", "整理", ""},
    {"N3", "名詞のみ表示", ""},
    {"N4", "形容詞のみ表示", ""},
    {"N5", "動詞のみ表示", ""},
    {"N8", "削除", ""},
    {"ViewD", "手前に表示 (&D)", ""},
    {"ViewO", "標準 (&O)", ""},
    {"Help2", "&Help を見る", ""},
    {"VerInfo", "&About ...", ""},
    {"CopyToClipbord1", "ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ", "Ctrl+C"},
    {"EditData1", "単語データの編集", ""},
    {"Seiri", "リストの整理", ""},
    {"sakujo", "削除", "Del"},
    {"CopyToClipbord2", "ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ", "Ctrl+C"},
    {"EditData2", "単語データの編集", ""},
    {"Cut1", "Cu&t", "Ctrl+X"},
    {"Copy2", "&Copy", "Ctrl+C"},
    {"Paste1", "&Paste", "Ctrl+V"},
    {"SaveLog1", "Save Log", "Ctrl+L"},
    {"OpenLog1", "Open Log", "Ctrl+G"},
};

// Gives the object names of a menu's entries in display order. A submenu is represented by an
// action of its own, so the name is taken from the QMenu behind it. An action without an object
// name yields an empty string, which still takes a place in the list and so makes a comparison
// fail.
QStringList ActionNames(const QMenu* menu) {
    QStringList names;
    for (const QAction* action : menu->actions())
        names << (action->menu() ? action->menu()->objectName() : action->objectName());
    return names;
}

} // namespace

// Qt Test runs the private slots as tests, with init and cleanup around each one. A failing
// QCOMPARE or QVERIFY returns from the function it stands in, so within a loop the first bad row
// ends that test and later rows go unchecked.
class TestMainWindowLayout : public QObject {
    Q_OBJECT

private slots:
    void init() {
        FForm = MakeTestWindow(QStringList(), FDialogs);
        FForm->show();
        // Geometry, focus and grabbed pictures depend on a window that is really on screen, so the
        // test goes no further until the window system has exposed it.
        QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
    }
    void cleanup() {
        CloseTestWindow(FForm);
    }

    void controlsSitWhereTheLayoutPutsThem() {
        for (const TPlace& place : Places) {
            // The search goes through all descendants, so controls on pages that are not showing
            // are found too. It gives null when the name or the type does not match, hence the
            // check before the pointer is used.
            auto* widget = FForm->findChild<QWidget*>(QString::fromLatin1(place.Name));
            // The name is passed as the message because the loop would otherwise not tell which
            // row failed.
            QVERIFY2(widget, place.Name);
            // This is the exact class, not a base class: a TPushButton in a row marked QToolButton
            // fails, and so would a subclass with its own Q_OBJECT.
            QCOMPARE(QString::fromLatin1(widget->metaObject()->className()),
                     QString::fromLatin1(place.Kind));
            // The title sizes itself to its text: 94 x 37 in the original face, its text's own
            // size in the face standing in for it here.
            const QSize size = widget == Control<QLabel>(FForm.get(), "Label4") ? widget->sizeHint() : QSize(place.Width, place.Height);
            QCOMPARE(widget->geometry(), QRect(QPoint(place.Left, place.Top), size));
        }
        // The height is the sum of the first two rows of the table: 205 for the tab widget plus 19
        // for the status bar below it.
        QCOMPARE(FForm->centralWidget()->size(), QSize(186, 224));
        QCOMPARE(FForm->windowTitle(), QStringLiteral("Lopkin"));
    }

    void pagesComeInTabOrderAndTheFillingControlsFillThem() {
        const QStringList captions = {"List", "Input", "Serch", "Info"};
        for (int i = 0; i < captions.size(); ++i) {
            QCOMPARE(Control<QTabWidget>(FForm.get(), "PC")->tabText(i), captions[i]);
            // Tab indexes start at 0 but the page names at 1, so index 2, captioned Serch, must be
            // TabSheet3.
            QCOMPARE(Control<QTabWidget>(FForm.get(), "PC")->widget(i)->objectName(), QStringLiteral("TabSheet%1").arg(i + 1));
        }
        QCOMPARE(Control<QTabWidget>(FForm.get(), "PC")->currentWidget(), Control<QWidget>(FForm.get(), "TabSheet1"));
        QCOMPARE(Control<QWidget>(FForm.get(), "TabSheet1")->height(), 178);
        // All four tabs fit in the narrow window without scroll buttons.
        QVERIFY(Control<QTabWidget>(FForm.get(), "PC")->tabBar()->tabRect(3).right() < Control<QTabWidget>(FForm.get(), "PC")->width());
        // rect() starts at 0,0 and geometry() is in the parent's coordinates, so equality means
        // the grid covers its page from corner to corner.
        QCOMPARE(Control<TStrSortGrid>(FForm.get(), "ListGrid")->geometry(), Control<QWidget>(FForm.get(), "TabSheet1")->rect());
        Control<QTabWidget>(FForm.get(), "PC")->setCurrentWidget(Control<QWidget>(FForm.get(), "TabSheet3"));
        QCOMPARE(Control<TBevel>(FForm.get(), "Bevel3")->geometry(), Control<QWidget>(FForm.get(), "TabSheet3")->rect());
        QCOMPARE(Control<TStrSortGrid>(FForm.get(), "ListGrid")->ColCount(), 3);
        QCOMPARE(Control<TStrSortGrid>(FForm.get(), "ListGrid")->SortOps(), soBoth);
        QCOMPARE(Control<TStrSortGrid>(FForm.get(), "ListGrid")->Spacing(), 10);
    }

    void resizingMovesTheFollowersAndKeepsTheRest() {
        FForm->resize(FForm->width() + 40, FForm->height() + 30);
        // The new size may reach the central widget only when events are processed, so this polls
        // instead of comparing once. The expected size is 186 + 40 by 224 + 30. The checks below
        // rely on this wait.
        QTRY_COMPARE(FForm->centralWidget()->size(), QSize(226, 254));
        QCOMPARE(Control<QTabWidget>(FForm.get(), "PC")->geometry(), QRect(0, 0, 226, 235));
        QCOMPARE(Control<QStatusBar>(FForm.get(), "StatusBar1")->geometry(), QRect(0, 235, 226, 19));
        // The list grows by the same 40 and 30, from 161 x 105. Its page is not turned to first,
        // so controls on a page out of view must follow the resize as well.
        QCOMPARE(Control<TFindList>(FForm.get(), "FindList")->size(), QSize(201, 135));
        // Edit1 and Memo1 must keep the very geometry given in Places; a change to their rows
        // there needs the same change here.
        QCOMPARE(Control<QLineEdit>(FForm.get(), "Edit1")->geometry(), QRect(40, 40, 129, 20));
        QCOMPARE(Control<TLogMemo>(FForm.get(), "Memo1")->geometry(), QRect(8, 48, 161, 89));
        QVERIFY(!(FForm->windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    void menusHoldTheirItemsInOrder() {
        // Some names in these lists, such as N12 and RecentFiles1, have no row in MenuItems. Only
        // their presence and position are checked.
        QCOMPARE(ActionNames(Control<QMenu>(FForm.get(), "File1")),
                 QStringList({"New1", "Open1", "RecentFiles1", "Save2", "SaveAs1", "N12", "DictionaryOpen1",
                              "DictionaryClose1", "N10", "LogOpen1", "LogSave1", "N11", "Close1"}));
        QCOMPARE(ActionNames(Control<QMenu>(FForm.get(), "List1")), QStringList({"N1", "N2", "N3", "N4", "N5", "N7", "N8"}));
        QCOMPARE(ActionNames(Control<QMenu>(FForm.get(), "View1")), QStringList({"ViewD", "ViewO"}));
        QCOMPARE(ActionNames(Control<QMenu>(FForm.get(), "Help1")), QStringList({"Help2", "VerInfo"}));
        QCOMPARE(ActionNames(Control<QMenu>(FForm.get(), "PopupList")),
                 QStringList({"CopyToClipbord1", "EditData1", "N6", "Seiri", "sakujo"}));
        QCOMPARE(ActionNames(Control<QMenu>(FForm.get(), "PopupFind")), QStringList({"CopyToClipbord2", "EditData2"}));
        QCOMPARE(ActionNames(Control<QMenu>(FForm.get(), "PopupText")),
                 QStringList({"Cut1", "Copy2", "Paste1", "N9", "SaveLog1", "OpenLog1"}));
        QStringList topLevel;
        for (const QAction* action : FForm->menuBar()->actions())
            topLevel << action->text();
        QCOMPARE(topLevel, QStringList({"&File", "&List", "&View", "&Help"}));
        for (const TMenuItem& item : MenuItems) {
            auto* action = FForm->findChild<QAction*>(QString::fromLatin1(item.Name));
            QVERIFY2(action, item.Name);
            QCOMPARE(action->text(), QString::fromUtf8(item.Caption));
            // toString() gives the portable form by default, so the expected text does not vary
            // with platform or language.
            QCOMPARE(action->shortcut().toString(), QString::fromLatin1(item.Shortcut));
        }
        QVERIFY(Control<QAction>(FForm.get(), "ViewO")->isChecked());
        QVERIFY(!Control<QAction>(FForm.get(), "ViewD")->isChecked());
    }

    // A pop-up menu's shortcut belongs to its control: Ctrl+C copies from the grid only while
    // the grid has the focus, and comes before the control's own copy.
    void popupShortcutsActOnlyInTheirControl() {
        int gridCopies = 0;
        int memoCopies = 0;
        connect(Control<QAction>(FForm.get(), "CopyToClipbord1"), &QAction::triggered, [&] { ++gridCopies; });
        connect(Control<QAction>(FForm.get(), "Copy2"), &QAction::triggered, [&] { ++memoCopies; });
        // A widget has keyboard focus only while its window is active, and activation can arrive
        // late. That is why each setFocus is followed by a wait before a key is sent.
        FForm->activateWindow();
        Control<TStrSortGrid>(FForm.get(), "ListGrid")->setFocus();
        QTRY_VERIFY(Control<TStrSortGrid>(FForm.get(), "ListGrid")->hasFocus());
        QTest::keyClick(Control<TStrSortGrid>(FForm.get(), "ListGrid"), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(gridCopies, 1);
        QCOMPARE(memoCopies, 0);

        // The page has to be turned first, because a widget that is not visible cannot hold the
        // focus.
        Control<QTabWidget>(FForm.get(), "PC")->setCurrentWidget(Control<QWidget>(FForm.get(), "TabSheet4"));
        Control<TLogMemo>(FForm.get(), "Memo1")->setFocus();
        QTRY_VERIFY(Control<TLogMemo>(FForm.get(), "Memo1")->hasFocus());
        QTest::keyClick(Control<TLogMemo>(FForm.get(), "Memo1"), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(gridCopies, 1);
        QCOMPARE(memoCopies, 1);

        Control<QTabWidget>(FForm.get(), "PC")->setCurrentWidget(Control<QWidget>(FForm.get(), "TabSheet2"));
        Control<QLineEdit>(FForm.get(), "Edit1")->setFocus();
        QTRY_VERIFY(Control<QLineEdit>(FForm.get(), "Edit1")->hasFocus());
        QTest::keyClick(Control<QLineEdit>(FForm.get(), "Edit1"), Qt::Key_C, Qt::ControlModifier);
        // The sum stays at 2, one copy from the grid and one from the memo: Ctrl+C in a plain
        // input field must trigger neither action.
        QCOMPARE(gridCopies + memoCopies, 2);
    }

    void tabCyclesThroughTheInputFieldsOnly() {
        Control<QTabWidget>(FForm.get(), "PC")->setCurrentWidget(Control<QWidget>(FForm.get(), "TabSheet2"));
        FForm->activateWindow();
        Control<QLineEdit>(FForm.get(), "Edit1")->setFocus();
        QTRY_VERIFY(Control<QLineEdit>(FForm.get(), "Edit1")->hasFocus());
        // The order Tab must follow from Edit1. Ending on Edit1 proves that the cycle closes, and
        // that the page's other buttons and the number field are passed over.
        const QList<QWidget*> cycle = {Control<QLineEdit>(FForm.get(), "Edit2"), Control<QComboBox>(FForm.get(), "ComboBox1"), Control<TPushButton>(FForm.get(), "TorokuBtn"),
                                       Control<QLineEdit>(FForm.get(), "Edit1")};
        for (QWidget* next : cycle) {
            // The key goes to whichever widget has the focus now, since each press moves it on.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void dialogsCarryTheirSettings() {
        QCOMPARE(FForm->OpDlg.Title, QStringLiteral("単語のロード。（一度に多数ファイルをロードできます。）"));
        QCOMPARE(FForm->OpDlg.Filter, QStringLiteral("Lopkin Data (*.tng);;All Files (*.*)"));
        QCOMPARE(FForm->SvDlg.Filter, FForm->OpDlg.Filter);
        QCOMPARE(FForm->SvDlg.Title, QString());
        QCOMPARE(FForm->InfoTab().sdLog.Title, QStringLiteral("ログをファイルに記憶する"));
        QCOMPARE(FForm->InfoTab().sdLog.Filter, QStringLiteral("Text File (*.txt);;(*.*)"));
        QCOMPARE(FForm->InfoTab().odLog.Filter, FForm->InfoTab().sdLog.Filter);
        QCOMPARE(FForm->OpDlg.DefaultSuffix, QStringLiteral("tng"));
        QCOMPARE(FForm->InfoTab().odLog.DefaultSuffix, QStringLiteral("txt"));
        // Intervals are in milliseconds: 3 seconds and 0.3 seconds. Both timers must already be
        // running once the window is shown.
        QCOMPARE(Control<QTimer>(FForm.get(), "Timer1")->interval(), 3000);
        QCOMPARE(Control<QTimer>(FForm.get(), "Timer2")->interval(), 300);
        QVERIFY(Control<QTimer>(FForm.get(), "Timer1")->isActive() && Control<QTimer>(FForm.get(), "Timer2")->isActive());
        QCOMPARE(FForm->InfoTab().RabbitPictures().size(), 3);
        for (const QImage& frame : FForm->InfoTab().RabbitPictures())
            QCOMPARE(frame.size(), QSize(32, 32));
    }

    void fontsAreRealJapaneseFacesAtTheLayoutSizes() {
        // QFontInfo describes the font actually matched, not the one requested. The test therefore
        // fails on a machine where this face is not installed, even if the widget asks for it.
        QCOMPARE(QFontInfo(Control<QLineEdit>(FForm.get(), "Edit1")->font()).family(), QStringLiteral("IPAPGothic"));
        QCOMPARE(QFontInfo(Control<QLineEdit>(FForm.get(), "Edit1")->font()).pixelSize(), 12);
        QCOMPARE(QFontInfo(Control<TLogMemo>(FForm.get(), "Memo1")->font()).family(), QStringLiteral("IPAPGothic"));
        QCOMPARE(QFontInfo(Control<TLogMemo>(FForm.get(), "Memo1")->font()).pixelSize(), 13);
        QCOMPARE(QFontInfo(Control<QLabel>(FForm.get(), "Label4")->font()).pixelSize(), 32);
        QVERIFY(QFontInfo(Control<QLabel>(FForm.get(), "Label4")->font()).family() != QStringLiteral("IPAPGothic"));
        // The glyphs are drawn: the label's picture holds ink, not just its background.
        Control<QTabWidget>(FForm.get(), "PC")->setCurrentWidget(Control<QWidget>(FForm.get(), "TabSheet2"));
        const QImage label = Control<QLabel>(FForm.get(), "Label1")->grab().toImage();
        int ink = 0;
        // Counts dark pixels: qGray runs from 0 for black to 255 for white, and each comparison
        // adds 0 or 1. The label measures 24 x 12, so at normal scale more than 10 of 288 pixels
        // must be dark.
        for (int y = 0; y < label.height(); ++y)
            for (int x = 0; x < label.width(); ++x)
                ink += qGray(label.pixel(x, y)) < 100;
        QVERIFY(ink > 10);
        // The pages as a person sees them, for looking at after a change.
        const QDir out(QStringLiteral(LOPKIN_TEST_OUTPUT_DIR));
        for (int i = 0; i < Control<QTabWidget>(FForm.get(), "PC")->count(); ++i) {
            Control<QTabWidget>(FForm.get(), "PC")->setCurrentIndex(i);
            // Writes window-page1.png and so on, one picture for each tab, replacing those of an
            // earlier run. save() returns false if the file cannot be written, so the output
            // directory must exist.
            QVERIFY(FForm->grab().save(out.filePath(QStringLiteral("window-page%1.png").arg(i + 1))));
        }
    }

private:
    // Filled by init and handed to cleanup, so it is valid only while a test is running.
    std::unique_ptr<TForm1> FForm;
    TScriptedDialogs* FDialogs = nullptr;
};

// Supplies main() with a QApplication, which widgets need. The .moc include after it is required
// because a class with Q_OBJECT is defined in a .cpp rather than in a header.
QTEST_MAIN(TestMainWindowLayout)
#include "tst_mainwindow_layout.moc"
