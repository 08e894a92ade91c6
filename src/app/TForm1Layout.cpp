// The window as the user first sees it: its menus, the tab widget and the status bar, the word
// file dialogs' settings and the timers. Each tab lays out its own controls.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include "app/UTango.h"
#include "gui/common/ControlPlacing.h"
#include "gui/common/WindowFonts.h"
#include "gui/info/TInfoTab.h"
#include "gui/input/TInputTab.h"
#include "gui/list/TListTab.h"
#include "gui/search/TSearchTab.h"
#include "gui/widgets/TRecentFilesMenu.h"

namespace {

// The original platform's button face, the ground of the window and its pages: the white title
// on the Info tab shows against it.
const QColor ButtonFace(192, 192, 192);

} // namespace

void TForm1::BuildLayout() {
    RegisterFontSubstitutions();
    Q_INIT_RESOURCE(lopkin);

    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Lopkin"));
    setWindowIcon(QIcon(QStringLiteral(":/lopkin/Lopkin.png")));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(WindowFont());
    QPalette classic = palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
        classic.setColor(role, ButtonFace);
    setPalette(classic);

    // ---- Menu bar ----
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* File1 = Named(menuBar()->addMenu(QStringLiteral("&File")), "File1");
    New1 = MenuItem(File1, "New1", QStringLiteral("新規作成(&N)"));
    Open1 = MenuItem(File1, "Open1", QStringLiteral("開く(&O)"), QKeySequence(Qt::CTRL | Qt::Key_O));
    FRecentFilesMenu = Named(new TRecentFilesMenu(QStringLiteral("最近使ったファイル"),
                                                  QStringLiteral("RecentFiles/WordFiles"), File1),
                             "RecentFiles1");
    File1->addMenu(FRecentFilesMenu);
    Save2 = MenuItem(File1, "Save2", QStringLiteral("上書き保存(&S)"),
                     QKeySequence(Qt::CTRL | Qt::Key_S));
    SaveAs1 = MenuItem(File1, "SaveAs1", QStringLiteral("名前を付けて保存(&A)"));
    Separator(File1, "N12");
    FOpenDictionaryItem = MenuItem(File1, "DictionaryOpen1", QStringLiteral("辞書を開く..."));
    FCloseDictionaryItem = MenuItem(File1, "DictionaryClose1", QStringLiteral("辞書を閉じる"));
    Separator(File1, "N10");
    LogOpen1 = MenuItem(File1, "LogOpen1", QStringLiteral("会話ログを開く(&G)"));
    LogSave1 = MenuItem(File1, "LogSave1", QStringLiteral("会話ログを保存(&L)"));
    Separator(File1, "N11");
    Close1 = MenuItem(File1, "Close1", QStringLiteral("Lopkinの終了(&X)"));

    QMenu* List1 = Named(menuBar()->addMenu(QStringLiteral("&List")), "List1");
    FSeiriItem = MenuItem(List1, "N1", QStringLiteral("整理"));
    Separator(List1, "N2");
    FNounsItem = MenuItem(List1, "N3", QStringLiteral("名詞のみ表示"));
    FAdjectivesItem = MenuItem(List1, "N4", QStringLiteral("形容詞のみ表示"));
    FVerbsItem = MenuItem(List1, "N5", QStringLiteral("動詞のみ表示"));
    Separator(List1, "N7");
    FDeleteItem = MenuItem(List1, "N8", QStringLiteral("削除"));

    QMenu* View1 = Named(menuBar()->addMenu(QStringLiteral("&View")), "View1");
    ViewD = MenuItem(View1, "ViewD", QStringLiteral("手前に表示 (&D)"));
    ViewO = MenuItem(View1, "ViewO", QStringLiteral("標準 (&O)"));
    ViewD->setCheckable(true);
    ViewO->setCheckable(true);
    ViewO->setChecked(true);

    QMenu* Help1 = Named(menuBar()->addMenu(QStringLiteral("&Help")), "Help1");
    Help2 = MenuItem(Help1, "Help2", QStringLiteral("&Help を見る"));
    VerInfo = MenuItem(Help1, "VerInfo", QStringLiteral("&About ..."));

    // ---- Client area: the page control above the status bar ----
    FClientArea = Named(new QWidget(this), "ClientArea");
    setCentralWidget(FClientArea);
    PC = Placed(new QTabWidget(FClientArea), "PC", 0, 0, 186, 205);
    PC->setFocusPolicy(Qt::NoFocus);
    PC->tabBar()->setFocusPolicy(Qt::NoFocus);
    PC->setUsesScrollButtons(false);
    // The window is narrow: tabs as tight as the classic ones, so all four fit.
    PC->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 6px 6px 6px 6px; }"));
    FStatusBar = Placed(new QStatusBar(FClientArea), "StatusBar1", 0, 205, 186, 19);

    // ---- Timers ----
    FIdleTimer = Named(new QTimer(this), "Timer1");
    FIdleTimer->setInterval(3000);
    FRabbitTimer = Named(new QTimer(this), "Timer2");
    FRabbitTimer->setInterval(300);
    FServices = std::make_unique<TTabServices>(*FDialogs, FStatusBar, PC, FIdleTimer);

    // Each tab builds its own controls; they are made inside the window so that they take its
    // font and colours from the start.
    FListTab = new TListTab(*FNotebook, *FServices, FClientArea);
    FInputTab = new TInputTab(*FNotebook, *FServices, FClientArea);
    FSearchTab = new TSearchTab(*FNotebook, *FDictionaries, *FServices, FClientArea);
    FInfoTab = new TInfoTab(*FNotebook, *FDictionaries, *FServices, FClientArea);
    PC->addTab(FListTab, QStringLiteral("List"));
    PC->addTab(FInputTab, QStringLiteral("Input"));
    PC->addTab(FSearchTab, QStringLiteral("Serch"));
    PC->addTab(FInfoTab, QStringLiteral("Info"));
    PC->setCurrentWidget(FListTab);

    // ---- File dialogs ----
    const QString wordFilter = QStringLiteral("Lopkin Data (*.tng);;All Files (*.*)");
    OpDlg = {QStringLiteral("OpDlg"),
             QStringLiteral("単語のロード。（一度に多数ファイルをロードできます。）"), wordFilter,
             QStringLiteral("tng"), QString()};
    SvDlg = {QStringLiteral("SvDlg"), QString(), wordFilter, QStringLiteral("tng"), QString()};
    DictionaryDlg = {QStringLiteral("DictionaryDlg"),
                     QStringLiteral("辞書を開く。（読むだけで、書き換えません。一度に多数開けます。）"),
                     wordFilter, QStringLiteral("tng"), QString()};

    // The client area is 186 x 224 below the menu bar; the frame is the window manager's.
    move(193, 113);
    resize(186, 224 + menuBar()->sizeHint().height());
}

void TForm1::LayOutClientArea() {
    // The page control and the status bar follow the client area; everything inside a page keeps
    // its place except what fills the page.
    const int width = FClientArea->width();
    const int height = FClientArea->height();
    const int statusHeight = FStatusBar->height();
    PC->setGeometry(0, 0, width, height - statusHeight);
    FStatusBar->setGeometry(0, height - statusHeight, width, statusHeight);
}
