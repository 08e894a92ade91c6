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
#include "app/TBevel.h"
#include "app/TPushButton.h"
#include "app/UTango.h"
#include "controls/TCuteButton.h"
#include "controls/TStrSortGrid.h"
#include "search/TFindList.h"
#include "views/TSpinEdit.h"

namespace {

struct TPlace {
    const char* Name;
    const char* Kind; // class name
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

struct TMenuItem {
    const char* Name;
    const char* Caption;
    const char* Shortcut;
};

const TMenuItem MenuItems[] = {
    {"New1", "新規作成(&N)", ""},
    {"Open1", "開く(&O)", "Ctrl+O"},
    {"Save2", "上書き保存(&S)", "Ctrl+S"},
    {"SaveAs1", "名前を付けて保存(&A)", ""},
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

QStringList ActionNames(const QMenu* menu) {
    QStringList names;
    for (const QAction* action : menu->actions())
        names << (action->menu() ? action->menu()->objectName() : action->objectName());
    return names;
}

} // namespace

class TestMainWindowLayout : public QObject {
    Q_OBJECT

private slots:
    void init() {
        FForm = MakeTestWindow(QStringList(), FDialogs);
        FForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
    }
    void cleanup() {
        CloseTestWindow(FForm);
    }

    void controlsSitWhereTheLayoutPutsThem() {
        for (const TPlace& place : Places) {
            auto* widget = FForm->findChild<QWidget*>(QString::fromLatin1(place.Name));
            QVERIFY2(widget, place.Name);
            QCOMPARE(QString::fromLatin1(widget->metaObject()->className()),
                     QString::fromLatin1(place.Kind));
            // The title sizes itself to its text: 94 x 37 in the original face, its text's own
            // size in the face standing in for it here.
            const QSize size = widget == FForm->Label4 ? widget->sizeHint() : QSize(place.Width, place.Height);
            QCOMPARE(widget->geometry(), QRect(QPoint(place.Left, place.Top), size));
        }
        QCOMPARE(FForm->centralWidget()->size(), QSize(186, 224));
        QCOMPARE(FForm->windowTitle(), QStringLiteral("Lopkin"));
    }

    void pagesComeInTabOrderAndTheFillingControlsFillThem() {
        const QStringList captions = {"List", "Input", "Serch", "Info"};
        for (int i = 0; i < captions.size(); ++i) {
            QCOMPARE(FForm->PC->tabText(i), captions[i]);
            QCOMPARE(FForm->PC->widget(i)->objectName(), QStringLiteral("TabSheet%1").arg(i + 1));
        }
        QCOMPARE(FForm->PC->currentWidget(), FForm->TabSheet1);
        QCOMPARE(FForm->TabSheet1->height(), 178);
        // All four tabs fit in the narrow window without scroll buttons.
        QVERIFY(FForm->PC->tabBar()->tabRect(3).right() < FForm->PC->width());
        QCOMPARE(FForm->ListGrid->geometry(), FForm->TabSheet1->rect());
        FForm->PC->setCurrentWidget(FForm->TabSheet3);
        QCOMPARE(FForm->Bevel3->geometry(), FForm->TabSheet3->rect());
        QCOMPARE(FForm->ListGrid->ColCount(), 3);
        QCOMPARE(FForm->ListGrid->SortOps(), soBoth);
        QCOMPARE(FForm->ListGrid->Spacing(), 10);
    }

    void resizingMovesTheFollowersAndKeepsTheRest() {
        FForm->resize(FForm->width() + 40, FForm->height() + 30);
        QTRY_COMPARE(FForm->centralWidget()->size(), QSize(226, 254));
        QCOMPARE(FForm->PC->geometry(), QRect(0, 0, 226, 235));
        QCOMPARE(FForm->StatusBar1->geometry(), QRect(0, 235, 226, 19));
        QCOMPARE(FForm->FindList->size(), QSize(201, 135));
        QCOMPARE(FForm->Edit1->geometry(), QRect(40, 40, 129, 20));
        QCOMPARE(FForm->Memo1->geometry(), QRect(8, 48, 161, 89));
        QVERIFY(!(FForm->windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    void menusHoldTheirItemsInOrder() {
        QCOMPARE(ActionNames(FForm->File1),
                 QStringList({"New1", "Open1", "Save2", "SaveAs1", "N10", "LogOpen1", "LogSave1",
                              "N11", "Close1"}));
        QCOMPARE(ActionNames(FForm->List1), QStringList({"N1", "N2", "N3", "N4", "N5", "N7", "N8"}));
        QCOMPARE(ActionNames(FForm->View1), QStringList({"ViewD", "ViewO"}));
        QCOMPARE(ActionNames(FForm->Help1), QStringList({"Help2", "VerInfo"}));
        QCOMPARE(ActionNames(FForm->PopupList),
                 QStringList({"CopyToClipbord1", "EditData1", "N6", "Seiri", "sakujo"}));
        QCOMPARE(ActionNames(FForm->PopupFind), QStringList({"CopyToClipbord2", "EditData2"}));
        QCOMPARE(ActionNames(FForm->PopupText),
                 QStringList({"Cut1", "Copy2", "Paste1", "N9", "SaveLog1", "OpenLog1"}));
        QStringList topLevel;
        for (const QAction* action : FForm->menuBar()->actions())
            topLevel << action->text();
        QCOMPARE(topLevel, QStringList({"&File", "&List", "&View", "&Help"}));
        for (const TMenuItem& item : MenuItems) {
            auto* action = FForm->findChild<QAction*>(QString::fromLatin1(item.Name));
            QVERIFY2(action, item.Name);
            QCOMPARE(action->text(), QString::fromUtf8(item.Caption));
            QCOMPARE(action->shortcut().toString(), QString::fromLatin1(item.Shortcut));
        }
        QVERIFY(FForm->ViewO->isChecked());
        QVERIFY(!FForm->ViewD->isChecked());
    }

    // A pop-up menu's shortcut belongs to its control: Ctrl+C copies from the grid only while
    // the grid has the focus, and comes before the control's own copy.
    void popupShortcutsActOnlyInTheirControl() {
        int gridCopies = 0;
        int memoCopies = 0;
        connect(FForm->CopyToClipbord1, &QAction::triggered, [&] { ++gridCopies; });
        connect(FForm->Copy2, &QAction::triggered, [&] { ++memoCopies; });
        FForm->activateWindow();
        FForm->ListGrid->setFocus();
        QTRY_VERIFY(FForm->ListGrid->hasFocus());
        QTest::keyClick(FForm->ListGrid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(gridCopies, 1);
        QCOMPARE(memoCopies, 0);

        FForm->PC->setCurrentWidget(FForm->TabSheet4);
        FForm->Memo1->setFocus();
        QTRY_VERIFY(FForm->Memo1->hasFocus());
        QTest::keyClick(FForm->Memo1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(gridCopies, 1);
        QCOMPARE(memoCopies, 1);

        FForm->PC->setCurrentWidget(FForm->TabSheet2);
        FForm->Edit1->setFocus();
        QTRY_VERIFY(FForm->Edit1->hasFocus());
        QTest::keyClick(FForm->Edit1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(gridCopies + memoCopies, 2);
    }

    void tabCyclesThroughTheInputFieldsOnly() {
        FForm->PC->setCurrentWidget(FForm->TabSheet2);
        FForm->activateWindow();
        FForm->Edit1->setFocus();
        QTRY_VERIFY(FForm->Edit1->hasFocus());
        const QList<QWidget*> cycle = {FForm->Edit2, FForm->ComboBox1, FForm->TorokuBtn,
                                       FForm->Edit1};
        for (QWidget* next : cycle) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void dialogsCarryTheirSettings() {
        QCOMPARE(FForm->OpDlg.Title, QStringLiteral("単語のロード。（一度に多数ファイルをロードできます。）"));
        QCOMPARE(FForm->OpDlg.Filter, QStringLiteral("Lopkin Data (*.tng);;All Files (*.*)"));
        QCOMPARE(FForm->SvDlg.Filter, FForm->OpDlg.Filter);
        QCOMPARE(FForm->SvDlg.Title, QString());
        QCOMPARE(FForm->sdLog.Title, QStringLiteral("ログをファイルに記憶する"));
        QCOMPARE(FForm->sdLog.Filter, QStringLiteral("Text File (*.txt);;(*.*)"));
        QCOMPARE(FForm->odLog.Filter, FForm->sdLog.Filter);
        QCOMPARE(FForm->OpDlg.DefaultSuffix, QStringLiteral("tng"));
        QCOMPARE(FForm->odLog.DefaultSuffix, QStringLiteral("txt"));
        QCOMPARE(FForm->Timer1->interval(), 3000);
        QCOMPARE(FForm->Timer2->interval(), 300);
        QVERIFY(FForm->Timer1->isActive() && FForm->Timer2->isActive());
        QCOMPARE(FForm->imglst2.size(), 3);
        for (const QImage& frame : FForm->imglst2)
            QCOMPARE(frame.size(), QSize(32, 32));
    }

    void fontsAreRealJapaneseFacesAtTheLayoutSizes() {
        QCOMPARE(QFontInfo(FForm->Edit1->font()).family(), QStringLiteral("IPAPGothic"));
        QCOMPARE(QFontInfo(FForm->Edit1->font()).pixelSize(), 12);
        QCOMPARE(QFontInfo(FForm->Memo1->font()).family(), QStringLiteral("IPAPGothic"));
        QCOMPARE(QFontInfo(FForm->Memo1->font()).pixelSize(), 13);
        QCOMPARE(QFontInfo(FForm->Label4->font()).pixelSize(), 32);
        QVERIFY(QFontInfo(FForm->Label4->font()).family() != QStringLiteral("IPAPGothic"));
        // The glyphs are drawn: the label's picture holds ink, not just its background.
        FForm->PC->setCurrentWidget(FForm->TabSheet2);
        const QImage label = FForm->Label1->grab().toImage();
        int ink = 0;
        for (int y = 0; y < label.height(); ++y)
            for (int x = 0; x < label.width(); ++x)
                ink += qGray(label.pixel(x, y)) < 100;
        QVERIFY(ink > 10);
        // The pages as a person sees them, for looking at after a change.
        const QDir out(QStringLiteral(LOPKIN_TEST_OUTPUT_DIR));
        for (int i = 0; i < FForm->PC->count(); ++i) {
            FForm->PC->setCurrentIndex(i);
            QVERIFY(FForm->grab().save(out.filePath(QStringLiteral("window-page%1.png").arg(i + 1))));
        }
    }

private:
    std::unique_ptr<TForm1> FForm;
    TScriptedDialogs* FDialogs = nullptr;
};

QTEST_MAIN(TestMainWindowLayout)
#include "tst_mainwindow_layout.moc"
