#pragma once
// UTango: the one main window, TForm1, with the working state and the file commands.
//
// Glossary of the romanised names used throughout the program:
//   Tango = word            Toroku = register        Seiri = organise       sakujo = delete
//   Hinsi = part of speech  Meisi = noun             Keiyousi = adjective   Dousi = verb
//
// Where the window's code lives (each file adds TForm1 methods next to its subsystem):
//   src/app/UTango.cpp          start-up, ResetAll, idle tick, File/View/Help menus, closing
//   src/app/TForm1Layout.cpp    every control, menu, pop-up menu, dialog setting and timer
//   src/views/ListTab.cpp       List tab  (BindListTab, RefreshListGrid, ...)
//   src/views/InputTab.cpp      Input tab (BindInputTab, ...)
//   src/search/SearchTab.cpp    Serch tab (BindSearchTab, ...)
//   src/rabbit/InfoTab.cpp      Info tab  (BindInfoTab, CLSBtnClick, the log memo, ...)
// Each Bind*Tab hook is called once from the constructor and makes that tab's connections,
// every one through Guard, so an error of the program ends only the command that raised it.

#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QStringList>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

#include "app/NativePath.h"
#include "app/TDialogs.h"
#include "rabbit/TRabbitWalker.h"
#include "words/TRandom.h"
#include "words/TTangoList.h"

class QAction;
class QColor;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QStatusBar;
class QTabWidget;
class QTextEdit;
class QTimer;
class QToolButton;
class TBevel;
class TCompoString;
class TCuteButton;
class TFindList;
class THelpWindow;
class TImage;
class TLongTextField;
class TPushButton;
class TShape;
class TSpinEdit;
class TStrSortGrid;
struct TRichText;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // `arguments` are the command-line arguments without the program's own name, as
    // CommandLineArguments gives them. Without `dialogs` the window talks to the user through
    // the real Qt boxes.
    explicit TForm1(const QStringList& arguments, std::unique_ptr<TDialogs> dialogs = nullptr);
    ~TForm1() override;

    // ---- Menu bar MainMenu1 ----
    QMenu* File1;
    QAction* New1;
    QAction* Open1;
    QAction* Save2;
    QAction* SaveAs1;
    QAction* N10;
    QAction* LogOpen1;
    QAction* LogSave1;
    QAction* N11;
    QAction* Close1;
    QMenu* List1;
    QAction* N1;
    QAction* N2;
    QAction* N3;
    QAction* N4;
    QAction* N5;
    QAction* N7;
    QAction* N8;
    QMenu* View1;
    QAction* ViewD;
    QAction* ViewO;
    QMenu* Help1;
    QAction* Help2;
    QAction* VerInfo;

    // ---- Pop-up menus ----
    QMenu* PopupList;
    QAction* CopyToClipbord1;
    QAction* EditData1;
    QAction* N6;
    QAction* Seiri;
    QAction* sakujo;
    QMenu* PopupFind;
    QAction* CopyToClipbord2;
    QAction* EditData2;
    QMenu* PopupText;
    QAction* Cut1;
    QAction* Copy2;
    QAction* Paste1;
    QAction* N9;
    QAction* SaveLog1;
    QAction* OpenLog1;

    // ---- Window children ----
    QTabWidget* PC;
    QStatusBar* StatusBar1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet3;
    QWidget* TabSheet4;

    // ---- List ----
    TStrSortGrid* ListGrid;

    // ---- Input ----
    TBevel* Bevel1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    TBevel* Bevel2;
    TBevel* Bevel4;
    QToolButton* BtnBackTop;
    QToolButton* oneback;
    QToolButton* NextBtn;
    QToolButton* LastDataBtn;
    TPushButton* btnMeisi;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QComboBox* ComboBox1;
    TPushButton* Button1;
    TPushButton* Button2;
    TSpinEdit* InputNo;
    TPushButton* btnKeiyousi;
    TPushButton* btnDousi;
    TPushButton* TorokuBtn;

    // ---- Serch ----
    TBevel* Bevel5;
    TBevel* Bevel3;
    QLineEdit* FindEdit;
    TCuteButton* FindBtn;
    TFindList* FindList;
    QComboBox* FindCombo;
    TCuteButton* FLCLSBtn;

    // ---- Info ----
    TBevel* Bevel6;
    TShape* Shape2;
    TShape* Shape1;
    QLabel* Label4;
    TImage* imgRabit;
    TCuteButton* SysInfoBtn;
    QTextEdit* Memo1;
    TCuteButton* SpeakBtn;
    TCuteButton* CuteButton1;
    TCuteButton* CLSBtn;
    TCuteButton* HaikuBtn;
    TCuteButton* TatakuBtn;

    // ---- Non-visual parts ----
    QTimer* Timer1;
    QTimer* Timer2;
    QList<QImage> imglst2; // the rabbit: 0 standing, 1 arms raised, 2 struck
    TCompoString* CompoString1;
    TFileDialogSpec OpDlg;
    TFileDialogSpec SvDlg;
    TFileDialogSpec sdLog;
    TFileDialogSpec odLog;

    // ---- Working state ----
    TRabbitWalker FRabbit; // the rabbit's walk: FFrame, FHopX, FHopStep, FHopHeight, FStunTicks
    bool FSeiriRunning = false;
    // How long the organise pass works between two looks at the window's events: short enough
    // that the window answers at once, long enough that looking costs nothing next to working.
    // Tests set zero to have the pass yield after every word.
    std::chrono::steady_clock::duration FSeiriSlice = std::chrono::milliseconds(8);
    QString FFileName; // path of the current word file (see NativePath.h); empty: none
    bool FModified = false;
    TTangoList TangoList;

    // ---- Services for every tab ----
    TDialogs& Dialogs() { return *FDialogs; }
    void WarnBox(const QString& Msg) { FDialogs->WarnBox(Msg); }
    int Random(int n) { return FRandom.Random(n); }
    TRandom& RandomGenerator() { return FRandom; }
    void StatusText(const QString& text);
    QString StatusText() const;
    QString HelpFile() const { return FHelpFile; }
    // A file dialog's settings with the folder it opens in: the current word file's, else none,
    // and the dialog opens in the folder last used.
    TFileDialogSpec InWordFileFolder(TFileDialogSpec spec) const;

    // Runs one command; an error of the program ends it and is shown in the error box.
    void RunGuarded(const std::function<void()>& command);
    // Wraps a handler for connect(): the handler runs inside RunGuarded, so no exception ever
    // unwinds through Qt's frames (Debian builds Qt without exception support).
    template <class... Args>
    auto Guard(void (TForm1::*handler)(Args...)) {
        return [this, handler](Args... args) { RunGuarded([&] { (this->*handler)(args...); }); };
    }
    template <class F>
    auto Guard(F command) {
        return [this, command](auto&&... args)
                   -> decltype(command(std::forward<decltype(args)>(args)...), void()) {
            RunGuarded([&] { command(std::forward<decltype(args)>(args)...); });
        };
    }

    // ---- Start-up, working state, file commands ----
    void FormCreate();
    void FormShow();
    bool FormClose(); // false: the close is called off
    void FormResize();
    void ResetAll();
    void Timer1Timer();
    void New1Click();
    void Open1Click();
    void Save2Click();
    void SaveAs1Click();
    void Close1Click();
    void ViewDClick();
    void ViewOClick();
    void Help2Click();
    void VerInfoClick();

    // ---- List tab (src/views/ListTab.cpp) ----
    void BindListTab();
    void RefreshListGrid();
    void Copy1Execute();
    void EditData1Click();
    void ListGridDblClick();
    void SeiriClick();
    void sakujoClick();

    // ---- Input tab (src/views/InputTab.cpp) ----
    void BindInputTab();
    void InputNoChange();
    void ShowRecord(int N);
    void TorokuBtnClick();
    void Button1Click();
    void BtnBackTopClick();
    void onebackClick();
    void NextBtnClick();
    void LastDataBtnClick();
    void Button2Click();
    void btnMeisiClick();
    void btnKeiyousiClick();
    void btnDousiClick();
    void SKJSyllabary1CompositionStr(QObject* Sender, const std::string& Value);
    void btnMeisiMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    void btnKeiyousiMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    void btnDousiMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    void TorokuBtnMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);

    // ---- Serch tab (src/search/SearchTab.cpp) ----
    void BindSearchTab();
    void FindBtnClick();
    void FindEditKeyDown(); // Return in FindEdit
    void FLCLSBtnClick();
    void FindListClick();
    void FindListDblClick();
    void EditData2Click();
    void CopyToClipbord2Click();
    void N3Click();
    void N4Click();
    void N5Click();

    // ---- Info tab (src/rabbit/InfoTab.cpp) ----
    void BindInfoTab();
    void CLSBtnClick();
    void SpeakBtnClick();
    void CuteButton1Click();
    void HaikuBtnClick();
    void Timer2Timer();
    void TatakuBtnClick();
    void imgRabitClick();
    void SysInfoBtnClick();
    void SaveLog1Click();
    void LogOpen1Click();
    void Cut1Click();
    void Copy2Click();
    void Paste1Click();
    void imgRabitMouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void SysInfoBtnMouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void SpeakBtnMouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void CuteButton1MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void HaikuBtnMouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void TatakuBtnMouseMove(Qt::KeyboardModifiers shift, int x, int y);
    // The log memo's operations, from which every rabbit command is built.
    void MemoWriteLine(const QString& text);
    void MemoSetColor(const QColor& color);
    void MemoSetSize(int points);
    void MemoSetAlignment(Qt::Alignment alignment);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildLayout();
    void MemoShowRichText(const TRichText& text);
    void BindWindow();
    void LayOutClientArea();

    QStringList FCommandLine;
    std::unique_ptr<TDialogs> FDialogs;
    TRandom FRandom;
    QString FHelpFile;
    THelpWindow* FHelpWindow = nullptr;
    QWidget* FClientArea = nullptr;
    bool FShown = false;
    // The Input tab's name and reading, which keep a loaded text too long to show whole.
    TLongTextField* FNameField = nullptr;
    TLongTextField* FKanaField = nullptr;
};
