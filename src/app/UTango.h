#pragma once
// UTango: the one main window, TForm1. It holds what belongs to no tab: the menus, the status
// bar, the tab widget, the timers and the File, View and Help commands. Each tab is a class of
// its own under src/gui/; the tabs share the words through the notebook (TWordNotebook) and
// reach the window only through TTabServices.

#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>

#include "gui/common/TTabServices.h"
#include "gui/dialogs/TDialogs.h"

class QAction;
class QMenu;
class QStatusBar;
class QTabWidget;
class QTimer;
class THelpWindow;
class TInfoTab;
class TInputTab;
class TDictionaryShelf;
class TListTab;
class TRecentFilesMenu;
class TStatusHold;
class TSearchTab;
class TWordNotebook;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // `arguments` are the command-line arguments without the program's own name, as
    // CommandLineArguments gives them. Without `dialogs` the window talks to the user through
    // the real Qt boxes.
    explicit TForm1(const QStringList& arguments, std::unique_ptr<TDialogs> dialogs = nullptr);
    ~TForm1() override;

    TWordNotebook& Notebook() { return *FNotebook; }
    TListTab& ListTab() { return *FListTab; }
    TInputTab& InputTab() { return *FInputTab; }
    TSearchTab& SearchTab() { return *FSearchTab; }
    TInfoTab& InfoTab() { return *FInfoTab; }
    TDictionaryShelf& Dictionaries() { return *FDictionaries; }
    QString HelpFile() const { return FHelpFile; }
    TFileDialogSpec OpDlg;
    TFileDialogSpec SvDlg;
    TFileDialogSpec DictionaryDlg;

    // What the tabs are lent: the boxes, the status bar, the random generator, the guard.
    TTabServices& Services() { return *FServices; }

    // ---- Start-up, working state, file commands ----
    void FormCreate();
    void FormShow();
    bool FormClose(); // false: the close is called off
    void FormResize();
    void ResetAll();
    void Timer1Timer();
    void New1Click();
    void Open1Click();
    // An item of 「最近使ったファイル」: that word file, opened as Open opens one.
    void RecentFileClick(const QString& file);
    void Save2Click();
    void SaveAs1Click();
    // 「辞書を開く...」 and 「辞書を閉じる」: reference dictionaries beside the notebook.
    void OpenDictionaryClick();
    void CloseDictionaryClick();
    void Close1Click();
    void ViewDClick();
    void ViewOClick();
    void Help2Click();
    void VerInfoClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildLayout();
    void BuildMenus();
    void BindWindow();
    void BindTabs();
    void LayOutClientArea();
    void MarkTitleModified();
    // Open's work once the files are chosen: the question, the loading, what it reports.
    void OpenWordFiles(const QStringList& files);
    void RememberRecentFile(const QString& file);
    void ReportLeftoverBackups();
    void ReportMissingCurrentFile();
    // The notebook's current file is no dictionary (see TDictionaryShelf).
    void YieldDictionaryToNotebook();
    void StartDictionaries(const QStringList& commandLine);
    // A dictionary left closed for want of memory is told in a box: the status bar cuts it off.
    void WarnOfDictionariesWithoutRoom();

    QStringList FCommandLine;
    std::unique_ptr<TDialogs> FDialogs;
    std::unique_ptr<TTabServices> FServices;
    QString FHelpFile;
    THelpWindow* FHelpWindow = nullptr;
    QWidget* FClientArea = nullptr;
    bool FShown = false;

    TWordNotebook* FNotebook;
    TDictionaryShelf* FDictionaries;
    QTabWidget* PC;
    QStatusBar* FStatusBar;   // "StatusBar1"
    TListTab* FListTab;       // "TabSheet1"
    TInputTab* FInputTab;     // "TabSheet2"
    TSearchTab* FSearchTab;   // "TabSheet3"
    TInfoTab* FInfoTab;       // "TabSheet4"
    QTimer* FIdleTimer;       // "Timer1": the rabbit's idle remarks in the status bar
    QTimer* FRabbitTimer;     // "Timer2": the rabbit's walk on the Info tab
    TStatusHold* FStartUpNotice; // keeps what start-up said from the idle remarks

    // ---- Menu bar ----
    QAction* New1;
    QAction* Open1;
    TRecentFilesMenu* FRecentFilesMenu; // "RecentFiles1"
    QAction* Save2;
    QAction* SaveAs1;
    QAction* FOpenDictionaryItem;  // "DictionaryOpen1"
    QAction* FCloseDictionaryItem; // "DictionaryClose1"
    QAction* LogOpen1;
    QAction* LogSave1;
    QAction* Close1;
    QAction* FSeiriItem;      // "N1"
    QAction* FNounsItem;      // "N3"
    QAction* FAdjectivesItem; // "N4"
    QAction* FVerbsItem;      // "N5"
    QAction* FDeleteItem;     // "N8"
    QAction* ViewD;
    QAction* ViewO;
    QAction* Help2;
    QAction* VerInfo;
};
