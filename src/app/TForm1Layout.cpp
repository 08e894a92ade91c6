// The window as the user first sees it: every control with its name, place, size and settings,
// the menus, the pop-up menus, the file dialogs' settings and the timers. Handlers are bound
// elsewhere (BindWindow and the tabs' Bind* hooks).

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPixmap>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "app/TBevel.h"
#include "app/TImage.h"
#include "app/TLogMemo.h"
#include "app/TPopupBinding.h"
#include "app/TPushButton.h"
#include "app/TShape.h"
#include "app/UTango.h"
#include "controls/TCompoString.h"
#include "controls/TCuteButton.h"
#include "controls/TStrSortGrid.h"
#include "search/TFindList.h"
#include "views/TSpinEdit.h"

namespace {

const QColor Aqua(0, 255, 255);
const QColor Teal(0, 128, 128);
const QColor Yellow(255, 255, 0);

// The original platform's button face, the ground of the window and its pages: the white title
// on the Info tab shows against it.
const QColor ButtonFace(192, 192, 192);

// The layout is drawn for fonts this system may lack: IPAPGothic has the same proportional
// Japanese glyphs; without a substitution Qt falls back to fixed-width ones. "MS Sans Serif" was
// a narrow face; a wide one would push the Info tab's title past the page's edge.
void RegisterFontSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans Narrow"),
                                QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
}

// Screen readers and desktop automation find a control by this name; `description` says what
// a control holds where its name alone does not.
void Describe(QWidget* control, const QString& name, const QString& description = QString()) {
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}

QFont PixelFont(const QString& family, int pixels) {
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

template <class T>
T* Named(T* object, const char* name) {
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

template <class T>
T* Placed(T* widget, const char* name, int left, int top, int width, int height) {
    Named(widget, name);
    widget->setGeometry(left, top, width, height);
    return widget;
}

QAction* MenuItem(QMenu* menu, const char* name, const QString& caption,
                  const QKeySequence& shortcut = {}) {
    auto* action = Named(new QAction(caption, menu), name);
    action->setShortcut(shortcut);
    menu->addAction(action);
    return action;
}

QAction* Separator(QMenu* menu, const char* name) {
    auto* action = Named(new QAction(menu), name);
    action->setSeparator(true);
    menu->addAction(action);
    return action;
}

// The same picture drawn at twice the size, for a screen with two device pixels to a pixel
// (QT_SCALE_FACTOR=2): "Rabbit0.png" -> "Rabbit0@2x.png".
QString TwiceTheSize(const QString& resource) {
    return resource.chopped(4) + QStringLiteral("@2x.png");
}

QImage Picture(const QString& resource) {
    if (qApp->devicePixelRatio() > 1) {
        QImage sharp(TwiceTheSize(resource));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2);
            return sharp;
        }
    }
    return QImage(resource);
}

// A 32 x 16 picture holds the normal image on the left and the disabled one on the right. The
// icon holds both sizes of each and shows the one that suits the screen.
QIcon ButtonIcon(const QString& resource) {
    QIcon icon;
    for (const QString& file : {resource, TwiceTheSize(resource)}) {
        const QPixmap picture(file);
        const int side = picture.height();
        for (auto [left, mode] : {std::pair{0, QIcon::Normal}, std::pair{side, QIcon::Disabled}}) {
            QPixmap half = picture.copy(left, 0, side, side);
            half.setDevicePixelRatio(side / 16.0);
            icon.addPixmap(half, mode);
        }
    }
    return icon;
}

QToolButton* ToolButton(QWidget* page, const char* name, int left, int top,
                        const QString& resource, const QString& hint) {
    auto* button = Placed(new QToolButton(page), name, left, top, 16, 16);
    button->setAutoRaise(true);
    button->setIcon(ButtonIcon(resource));
    button->setIconSize(QSize(16, 16));
    button->setToolTip(hint);
    Describe(button, hint);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Buttons without a place in the Tab cycle still take the focus when clicked.
TPushButton* PushButton(QWidget* page, const char* name, const QString& caption, int left,
                        int top, int width, int height) {
    auto* button = Placed(new TPushButton(caption, page), name, left, top, width, height);
    button->setFocusPolicy(Qt::ClickFocus);
    button->setAutoDefault(false);
    return button;
}

QComboBox* DropDownList(QWidget* page, const char* name, int left, int top, int width,
                        const QStringList& items) {
    auto* combo = Placed(new QComboBox(page), name, left, top, width, 22);
    combo->setEditable(false);
    combo->addItems(items);
    for (int i = 0; i < combo->count(); ++i)
        combo->setItemData(i, QSize(width, 16), Qt::SizeHintRole);
    // Nothing is typed into a drop-down list, so it never starts the input method.
    combo->setAttribute(Qt::WA_InputMethodEnabled, false);
    return combo;
}

TCuteButton* CuteButton(QWidget* page, const char* name, const QString& caption, int left, int top,
                        int width, int height, const QColor& color, bool flat) {
    auto* button = Placed(new TCuteButton(page), name, left, top, width, height);
    button->SetCaption(caption);
    button->SetColor(color);
    button->SetFlat(flat);
    return button;
}

// A widget that fills its page and follows it when the window is resized.
void FillPage(QWidget* page, QWidget* widget) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(widget);
}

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
    setFont(PixelFont(QStringLiteral("ＭＳ Ｐゴシック"), 12));
    QPalette classic = palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
        classic.setColor(role, ButtonFace);
    setPalette(classic);

    // ---- Menu bar ----
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    File1 = Named(menuBar()->addMenu(QStringLiteral("&File")), "File1");
    New1 = MenuItem(File1, "New1", QStringLiteral("新規作成(&N)"));
    Open1 = MenuItem(File1, "Open1", QStringLiteral("開く(&O)"), QKeySequence(Qt::CTRL | Qt::Key_O));
    Save2 = MenuItem(File1, "Save2", QStringLiteral("上書き保存(&S)"),
                     QKeySequence(Qt::CTRL | Qt::Key_S));
    SaveAs1 = MenuItem(File1, "SaveAs1", QStringLiteral("名前を付けて保存(&A)"));
    N10 = Separator(File1, "N10");
    LogOpen1 = MenuItem(File1, "LogOpen1", QStringLiteral("会話ログを開く(&G)"));
    LogSave1 = MenuItem(File1, "LogSave1", QStringLiteral("会話ログを保存(&L)"));
    N11 = Separator(File1, "N11");
    Close1 = MenuItem(File1, "Close1", QStringLiteral("Lopkinの終了(&X)"));

    List1 = Named(menuBar()->addMenu(QStringLiteral("&List")), "List1");
    N1 = MenuItem(List1, "N1", QStringLiteral("整理"));
    N2 = Separator(List1, "N2");
    N3 = MenuItem(List1, "N3", QStringLiteral("名詞のみ表示"));
    N4 = MenuItem(List1, "N4", QStringLiteral("形容詞のみ表示"));
    N5 = MenuItem(List1, "N5", QStringLiteral("動詞のみ表示"));
    N7 = Separator(List1, "N7");
    N8 = MenuItem(List1, "N8", QStringLiteral("削除"));

    View1 = Named(menuBar()->addMenu(QStringLiteral("&View")), "View1");
    ViewD = MenuItem(View1, "ViewD", QStringLiteral("手前に表示 (&D)"));
    ViewO = MenuItem(View1, "ViewO", QStringLiteral("標準 (&O)"));
    ViewD->setCheckable(true);
    ViewO->setCheckable(true);
    ViewO->setChecked(true);

    Help1 = Named(menuBar()->addMenu(QStringLiteral("&Help")), "Help1");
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
    StatusBar1 = Placed(new QStatusBar(FClientArea), "StatusBar1", 0, 205, 186, 19);

    TabSheet1 = Named(new QWidget, "TabSheet1");
    TabSheet2 = Named(new QWidget, "TabSheet2");
    TabSheet3 = Named(new QWidget, "TabSheet3");
    TabSheet4 = Named(new QWidget, "TabSheet4");
    PC->addTab(TabSheet1, QStringLiteral("List"));
    PC->addTab(TabSheet2, QStringLiteral("Input"));
    PC->addTab(TabSheet3, QStringLiteral("Serch"));
    PC->addTab(TabSheet4, QStringLiteral("Info"));
    PC->setCurrentWidget(TabSheet1);

    // ---- List ----
    ListGrid = Named(new TStrSortGrid(TabSheet1), "ListGrid");
    FillPage(TabSheet1, ListGrid);
    ListGrid->SetColCount(3);
    ListGrid->SetDefaultColWidth(80);
    ListGrid->SetColWidth(0, 80);
    ListGrid->SetColWidth(1, 49);
    ListGrid->SetColWidth(2, 80);
    ListGrid->SetDefaultRowHeight(18);
    ListGrid->SetSortOps(soBoth);
    ListGrid->SetSpacing(10);
    Describe(ListGrid, QStringLiteral("単語の一覧"),
             QStringLiteral("登録した単語の名前、カナ、品詞。見出しを押すと並び替え"));

    // ---- Input ----
    Bevel1 = Placed(new TBevel(bsBox, bsLowered, TabSheet2), "Bevel1", 0, 0, 178, 178);
    Label1 = Placed(new QLabel(QStringLiteral("名前"), TabSheet2), "Label1", 8, 40, 24, 12);
    Label2 = Placed(new QLabel(QStringLiteral("カナ"), TabSheet2), "Label2", 8, 64, 21, 12);
    Label3 = Placed(new QLabel(QStringLiteral("品詞"), TabSheet2), "Label3", 8, 88, 24, 12);
    Bevel2 = Placed(new TBevel(bsTopLine, bsLowered, TabSheet2), "Bevel2", 0, 32, 177, 9);
    Bevel4 = Placed(new TBevel(bsBox, bsRaised, TabSheet2), "Bevel4", 80, 8, 89, 17);
    BtnBackTop = ToolButton(TabSheet2, "BtnBackTop", 88, 8, QStringLiteral(":/lopkin/BtnFirst.png"),
                            QStringLiteral("初めのデータへ"));
    oneback = ToolButton(TabSheet2, "oneback", 104, 8, QStringLiteral(":/lopkin/BtnPrevious.png"),
                         QStringLiteral("１つめのデータに"));
    NextBtn = ToolButton(TabSheet2, "NextBtn", 128, 8, QStringLiteral(":/lopkin/BtnNext.png"),
                         QStringLiteral("次のデータへ"));
    LastDataBtn = ToolButton(TabSheet2, "LastDataBtn", 144, 8, QStringLiteral(":/lopkin/BtnLast.png"),
                             QStringLiteral("最後のデータへ"));
    btnMeisi = PushButton(TabSheet2, "btnMeisi", QStringLiteral("名詞(&Q)"), 8, 112, 49, 17);
    Edit1 = Placed(new QLineEdit(TabSheet2), "Edit1", 40, 40, 129, 20);
    Edit2 = Placed(new QLineEdit(TabSheet2), "Edit2", 40, 64, 129, 20);
    ComboBox1 = DropDownList(TabSheet2, "ComboBox1", 40, 88, 129,
                             {QStringLiteral("なし"), QStringLiteral("名詞"),
                              QStringLiteral("形容詞"), QStringLiteral("動詞")});
    Button1 = PushButton(TabSheet2, "Button1", QStringLiteral("&Reset"), 8, 136, 57, 17);
    Button2 = PushButton(TabSheet2, "Button2", QStringLiteral("削除 (&D)"), 8, 152, 57, 17);
    InputNo = Placed(new TSpinEdit(TabSheet2), "InputNo", 8, 8, 65, 21);
    InputNo->setFocusPolicy(Qt::ClickFocus);
    InputNo->SetMinValue(0);
    InputNo->SetMaxValue(9999);
    InputNo->SetValue(0);
    btnKeiyousi = PushButton(TabSheet2, "btnKeiyousi", QStringLiteral("形詞(&W)"), 64, 112, 49, 17);
    btnDousi = PushButton(TabSheet2, "btnDousi", QStringLiteral("動詞(&E)"), 120, 112, 49, 17);
    TorokuBtn = PushButton(TabSheet2, "TorokuBtn", QStringLiteral("登録 (&A)"), 72, 136, 99, 33);
    TorokuBtn->setFocusPolicy(Qt::StrongFocus);
    TorokuBtn->setIcon(ButtonIcon(QStringLiteral(":/lopkin/BtnToroku.png")));
    TorokuBtn->setIconSize(QSize(16, 16));
    // The labels name the fields beside them, for screen readers as for the eye.
    Label1->setBuddy(Edit1);
    Label2->setBuddy(Edit2);
    Label3->setBuddy(ComboBox1);
    Describe(InputNo, QStringLiteral("単語の番号"),
             QStringLiteral("入力タブに表示する単語の番号。単語数は新しい単語の空き"));
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, ComboBox1);
    setTabOrder(ComboBox1, TorokuBtn);

    // ---- Serch ----
    Bevel5 = Placed(new TBevel(bsBox, bsRaised, TabSheet3), "Bevel5", 4, 5, 167, 54);
    Bevel3 = Named(new TBevel(bsBox, bsLowered, TabSheet3), "Bevel3");
    FillPage(TabSheet3, Bevel3);
    FindEdit = Placed(new QLineEdit(TabSheet3), "FindEdit", 8, 8, 121, 20);
    FindBtn = CuteButton(TabSheet3, "FindBtn", QStringLiteral("Find"), 136, 8, 29, 20, Aqua, true);
    FindList = Placed(new TFindList(TabSheet3), "FindList", 8, 64, 161, 105);
    FindList->SetWordList(&TangoList);
    FindCombo = DropDownList(TabSheet3, "FindCombo", 8, 32, 121,
                             {QStringLiteral("母音検索"), QStringLiteral("一般検索"),
                              QStringLiteral("後方母音検索"), QStringLiteral("文字数検索"),
                              QStringLiteral("？検索")});
    FLCLSBtn = CuteButton(TabSheet3, "FLCLSBtn", QStringLiteral("Clear"), 136, 32, 29, 20, Teal, true);
    for (TCuteButton* button : {FindBtn, FLCLSBtn})
        button->SetTabStop(true);
    Describe(FindEdit, QStringLiteral("検索する読み"), QStringLiteral("半角カナで入力する検索テキスト"));
    // A drop-down list is named by its chosen item; what it chooses is its description.
    FindCombo->setAccessibleDescription(QStringLiteral("検索の種類"));
    Describe(FindList, QStringLiteral("検索結果"),
             QStringLiteral("見つかった単語の行（番号:名前）と、検索ごとの見出しの行"));
    setTabOrder(FindEdit, FindCombo);
    setTabOrder(FindCombo, FindBtn);
    setTabOrder(FindBtn, FindList);
    setTabOrder(FindList, FLCLSBtn);

    // ---- Info ----
    Bevel6 = Placed(new TBevel(bsBox, bsLowered, TabSheet4), "Bevel6", 0, 0, 178, 178);
    Shape2 = Placed(new TShape(stRectangle, Aqua, palette().color(QPalette::Button), TabSheet4),
                    "Shape2", 0, 160, 177, 17);
    Shape1 = Placed(new TShape(stRoundRect, Qt::white, Qt::black, TabSheet4), "Shape1", 0, 40, 177, 105);
    Label4 = Placed(new QLabel(QStringLiteral("Lopkin"), TabSheet4), "Label4", 72, 144, 94, 37);
    Label4->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 32));
    Label4->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    Label4->adjustSize(); // the label sizes itself to its text, from its place
    imgRabit = Placed(new TImage(TabSheet4), "imgRabit", 8, 144, 33, 33);
    SysInfoBtn = CuteButton(TabSheet4, "SysInfoBtn", QStringLiteral("状態"), 3, 8, 28, 25, Aqua, false);
    Memo1 = Placed(new TLogMemo(TabSheet4), "Memo1", 8, 48, 161, 89);
    Memo1->setFrameShape(QFrame::NoFrame);
    // The log holds text: a pasted picture or web page would leave what no log file can hold.
    Memo1->setAcceptRichText(false);
    Memo1->setFont(PixelFont(QStringLiteral("ＭＳ Ｐゴシック"), 13));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Describe(Memo1, QStringLiteral("会話ログ"), QStringLiteral("うさぎの話した文と俳句の記録。編集もできる"));
    Describe(imgRabit, QStringLiteral("うさぎ"), QStringLiteral("クリックで捕まえる"));
    SpeakBtn = CuteButton(TabSheet4, "SpeakBtn", QStringLiteral("話す"), 32, 8, 28, 25, Yellow, false);
    CuteButton1 = CuteButton(TabSheet4, "CuteButton1", QStringLiteral("一言"), 60, 8, 28, 25, Aqua, false);
    CLSBtn = CuteButton(TabSheet4, "CLSBtn", QStringLiteral("消す"), 146, 8, 28, 25, Yellow, false);
    HaikuBtn = CuteButton(TabSheet4, "HaikuBtn", QStringLiteral("俳句"), 89, 8, 28, 25, Yellow, false);
    TatakuBtn = CuteButton(TabSheet4, "TatakuBtn", QStringLiteral("叩く"), 117, 8, 28, 25, Aqua, false);
    for (TCuteButton* button : {SysInfoBtn, SpeakBtn, CuteButton1, CLSBtn, HaikuBtn, TatakuBtn})
        button->SetTabStop(true);
    setTabOrder(Memo1, SysInfoBtn);
    setTabOrder(SysInfoBtn, SpeakBtn);
    setTabOrder(SpeakBtn, CLSBtn);
    setTabOrder(CLSBtn, CuteButton1);
    setTabOrder(CuteButton1, HaikuBtn);
    setTabOrder(HaikuBtn, TatakuBtn);

    // ---- Pop-up menus ----
    PopupList = Named(new QMenu(this), "PopupList");
    CopyToClipbord1 = MenuItem(PopupList, "CopyToClipbord1", QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ"),
                               QKeySequence(Qt::CTRL | Qt::Key_C));
    EditData1 = MenuItem(PopupList, "EditData1", QStringLiteral("単語データの編集"));
    N6 = Separator(PopupList, "N6");
    Seiri = MenuItem(PopupList, "Seiri", QStringLiteral("リストの整理"));
    sakujo = MenuItem(PopupList, "sakujo", QStringLiteral("削除"), QKeySequence(Qt::Key_Delete));
    new TPopupBinding(ListGrid, PopupList);

    PopupFind = Named(new QMenu(this), "PopupFind");
    CopyToClipbord2 = MenuItem(PopupFind, "CopyToClipbord2", QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ"),
                               QKeySequence(Qt::CTRL | Qt::Key_C));
    EditData2 = MenuItem(PopupFind, "EditData2", QStringLiteral("単語データの編集"));
    new TPopupBinding(FindList, PopupFind);

    PopupText = Named(new QMenu(this), "PopupText");
    Cut1 = MenuItem(PopupText, "Cut1", QStringLiteral("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X));
    Copy2 = MenuItem(PopupText, "Copy2", QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    Paste1 = MenuItem(PopupText, "Paste1", QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    N9 = Separator(PopupText, "N9");
    SaveLog1 = MenuItem(PopupText, "SaveLog1", QStringLiteral("Save Log"),
                        QKeySequence(Qt::CTRL | Qt::Key_L));
    OpenLog1 = MenuItem(PopupText, "OpenLog1", QStringLiteral("Open Log"),
                        QKeySequence(Qt::CTRL | Qt::Key_G));
    new TPopupBinding(Memo1, PopupText);

    // ---- File dialogs ----
    const QString wordFilter = QStringLiteral("Lopkin Data (*.tng);;All Files (*.*)");
    const QString logFilter = QStringLiteral("Text File (*.txt);;(*.*)");
    OpDlg = {QStringLiteral("OpDlg"),
             QStringLiteral("単語のロード。（一度に多数ファイルをロードできます。）"), wordFilter,
             QStringLiteral("tng"), QString()};
    SvDlg = {QStringLiteral("SvDlg"), QString(), wordFilter, QStringLiteral("tng"), QString()};
    sdLog = {QStringLiteral("sdLog"), QStringLiteral("ログをファイルに記憶する"), logFilter,
             QStringLiteral("txt"), QString()};
    odLog = {QStringLiteral("odLog"), QString(), logFilter, QStringLiteral("txt"), QString()};

    // ---- Timers, pictures, composition listener ----
    Timer1 = Named(new QTimer(this), "Timer1");
    Timer1->setInterval(3000);
    Timer2 = Named(new QTimer(this), "Timer2");
    Timer2->setInterval(300);
    for (const char* frame : {":/lopkin/Rabbit0.png", ":/lopkin/Rabbit1.png", ":/lopkin/Rabbit2.png"})
        imglst2.append(Picture(QString::fromLatin1(frame)));
    CompoString1 = Named(new TCompoString(this), "CompoString1");
    CompoString1->SetControl(Edit1);

    // The client area is 186 x 224 below the menu bar; the frame is the window manager's.
    move(193, 113);
    resize(186, 224 + menuBar()->sizeHint().height());
}

void TForm1::LayOutClientArea() {
    // The page control and the status bar follow the client area; everything inside a page keeps
    // its place except what fills the page.
    const int width = FClientArea->width();
    const int height = FClientArea->height();
    const int statusHeight = StatusBar1->height();
    PC->setGeometry(0, 0, width, height - statusHeight);
    StatusBar1->setGeometry(0, height - statusHeight, width, statusHeight);
}
