#include "app/UTango.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <chrono>

#include "app/BundledDictionary.h"
#include "app/HelpFile.h"
#include "app/THelpWindow.h"
#include "core/base/U_vb.h"
#include "core/talk/RabbitLines.h"
#include "gui/common/HomePage.h"
#include "gui/common/TStatusHold.h"
#include "gui/dialogs/TQtDialogs.h"
#include "gui/dictionaries/DictionaryArguments.h"
#include "gui/dictionaries/TDictionaryShelf.h"
#include "gui/info/TInfoTab.h"
#include "gui/input/TInputTab.h"
#include "gui/list/TListTab.h"
#include "gui/notebook/NativePath.h"
#include "gui/notebook/TWordNotebook.h"
#include "gui/search/TSearchTab.h"
#include "gui/text/SjisQString.h"
#include "gui/widgets/TRecentFilesMenu.h"

namespace {

const QString HelpFileMissing = QStringLiteral("ヘルプファイルはプログラムと同じフォルダに入れてください。");
const QString ResetCaption = QStringLiteral("データの初期化");
const QString Greeting = QStringLiteral("こんにちは。");

// The file-name part as the caption and the status bar show it.
QString FileNamePart(const QString& path) {
    return ShownPath(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
}

} // namespace

TForm1::TForm1(const QStringList& arguments, std::unique_ptr<TDialogs> dialogs)
    : FCommandLine(arguments), FDialogs(std::move(dialogs)) {
    if (!FDialogs)
        FDialogs = std::make_unique<TQtDialogs>(this);
    FNotebook = new TWordNotebook(this);
    FStartUpNotice = new TStatusHold(this);
    FDictionaries = new TDictionaryShelf(this);
    BuildLayout();
    BindWindow();
    BindTabs();
    FIdleTimer->start();
    FRabbitTimer->start();
    FServices->RunGuarded([this] { FormCreate(); });
}

TForm1::~TForm1() = default;

void TForm1::BindWindow() {
    connect(FIdleTimer, &QTimer::timeout, this, FServices->Guard(this, &TForm1::Timer1Timer));
    connect(New1, &QAction::triggered, this, FServices->Guard(this, &TForm1::New1Click));
    connect(Open1, &QAction::triggered, this, FServices->Guard(this, &TForm1::Open1Click));
    connect(FRecentFilesMenu, &TRecentFilesMenu::FileChosen, this,
            FServices->Guard(this, &TForm1::RecentFileClick));
    connect(Save2, &QAction::triggered, this, FServices->Guard(this, &TForm1::Save2Click));
    connect(SaveAs1, &QAction::triggered, this, FServices->Guard(this, &TForm1::SaveAs1Click));
    connect(FOpenDictionaryItem, &QAction::triggered, this,
            FServices->Guard(this, &TForm1::OpenDictionaryClick));
    connect(FCloseDictionaryItem, &QAction::triggered, this,
            FServices->Guard(this, &TForm1::CloseDictionaryClick));
    connect(Close1, &QAction::triggered, this, FServices->Guard(this, &TForm1::Close1Click));
    connect(ViewD, &QAction::triggered, this, FServices->Guard(this, &TForm1::ViewDClick));
    connect(ViewO, &QAction::triggered, this, FServices->Guard(this, &TForm1::ViewOClick));
    connect(Help2, &QAction::triggered, this, FServices->Guard(this, &TForm1::Help2Click));
    connect(VerInfo, &QAction::triggered, this, FServices->Guard(this, &TForm1::VerInfoClick));
    connect(FNotebook, &TWordNotebook::ModifiedChanged, this, [this](bool modified) {
        if (modified)
            MarkTitleModified();
    });
}

// The menu bar's commands that act on a tab, and the few requests one tab makes of another.
void TForm1::BindTabs() {
    connect(FSeiriItem, &QAction::triggered, this, FServices->Guard(FListTab, &TListTab::SeiriClick));
    connect(FDeleteItem, &QAction::triggered, this, FServices->Guard(FListTab, &TListTab::sakujoClick));
    connect(FNounsItem, &QAction::triggered, this, FServices->Guard(FSearchTab, &TSearchTab::N3Click));
    connect(FAdjectivesItem, &QAction::triggered, this, FServices->Guard(FSearchTab, &TSearchTab::N4Click));
    connect(FVerbsItem, &QAction::triggered, this, FServices->Guard(FSearchTab, &TSearchTab::N5Click));
    connect(LogSave1, &QAction::triggered, this, FServices->Guard(FInfoTab, &TInfoTab::SaveLog1Click));
    connect(LogOpen1, &QAction::triggered, this, FServices->Guard(FInfoTab, &TInfoTab::LogOpen1Click));
    connect(FRabbitTimer, &QTimer::timeout, this, FServices->Guard(FInfoTab, &TInfoTab::Timer2Timer));
    // The list shows the word before its page comes up; a search result brings the page up
    // first. The Input tab's reset focuses the name field only on its own page, so the order
    // is kept as each command always had it.
    connect(FListTab, &TListTab::EditWordRequested, this, [this](int index) {
        FInputTab->ShowWord(index);
        PC->setCurrentWidget(FInputTab);
    });
    connect(FSearchTab, &TSearchTab::EditWordRequested, this, [this](int index) {
        PC->setCurrentWidget(FInputTab);
        FInputTab->ShowWord(index);
    });
    connect(FSearchTab, &TSearchTab::AdoptWordRequested, this,
            [this](const std::string& name, const std::string& kana, const std::string& hinsi) {
                PC->setCurrentWidget(FInputTab);
                FInputTab->AdoptWord(name, kana, hinsi);
            });
    connect(FSearchTab, &TSearchTab::RaiseRequested, this,
            [this] { PC->setCurrentWidget(FSearchTab); });
}

// Registering marks the caption at once; the idle tick writes the whole caption again later.
void TForm1::MarkTitleModified() {
    if (!windowTitle().contains(QLatin1Char('*')))
        setWindowTitle(QStringLiteral("*") + windowTitle());
}

void TForm1::FormCreate() {
    FServices->RandomGenerator().Seed(static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    FInfoTab->Rabbit() = TRabbitWalker();
    try {
        FHelpFile = FindHelpFile(QString::fromStdString(AppPath()));
    } catch (const std::exception&) {
        FDialogs->WarnBox(HelpFileMissing);
    }
    QApplication::setApplicationName(QStringLiteral("Lopkin"));
    FNotebook->ForgetFileName();
    ResetAll();
    const TDictionaryArguments arguments = SplitDictionaryArguments(FCommandLine);
    if (!arguments.Rest.isEmpty()) {
        FNotebook->LoadArguments(arguments.Rest);
        RememberRecentFile(FNotebook->FileName());
        ReportMissingCurrentFile();
        ReportLeftoverBackups();
    }
    StartDictionaries(arguments.Dictionaries);
    if (FServices->StatusText() != Greeting)
        FStartUpNotice->Hold();
}

// After the word files: a dictionary is never opened from the notebook's current file.
void TForm1::StartDictionaries(const QStringList& commandLine) {
    const QString said = FDictionaries->StartUp(
        commandLine, FindBundledDictionary(QString::fromStdString(AppPath())), FNotebook->FileName());
    WarnOfDictionariesWithoutRoom();
    if (said.isEmpty())
        return;
    // What loading the word files said (a file still to be made, a leftover backup) stays first.
    const QString before = FServices->StatusText();
    FServices->StatusText(before == Greeting ? said : before + QLatin1Char(' ') + said);
}

void TForm1::YieldDictionaryToNotebook() {
    const QString said = FDictionaries->Yield(FNotebook->FileName());
    if (!said.isEmpty())
        FServices->StatusText(said);
}

void TForm1::ResetAll() {
    FNotebook->ClearWords();
    FListTab->Reset();
    FInputTab->Reset();
    FSearchTab->Reset();
    FServices->StatusText(Greeting);
}

void TForm1::FormShow() {
    FInfoTab->CLSBtnClick();
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Minimising and restoring shows the window again; the banner belongs to the first showing.
    if (FShown)
        return;
    FShown = true;
    FServices->RunGuarded([this] { FormShow(); });
}

void TForm1::Timer1Timer() {
    // The reference dictionaries follow the program's name, so the notebook's file keeps its
    // place at the front.
    const QStringList dictionaries = FDictionaries->Names();
    setWindowTitle((FNotebook->Modified() ? QStringLiteral("*") : QString()) +
                   FileNamePart(FNotebook->FileName()) +
                   QStringLiteral(" [Lopkin]") +
                   (dictionaries.isEmpty() ? QString()
                                           : QStringLiteral(" 辞書: ") + dictionaries.join(QStringLiteral(", "))));
    const QWidget* page = PC->currentWidget();
    const TIdlePage idlePage = page == FListTab     ? ipList
                               : page == FInputTab  ? ipInput
                               : page == FSearchTab ? ipSearch
                                                    : ipOther;
    const QString text = SjisToQString(IdleRemark(idlePage, FNotebook->Words().Count(), FServices->RandomGenerator()));
    if (!FStartUpNotice->Held())
        FServices->StatusText(text);
}

void TForm1::New1Click() {
    if (FDialogs->AskYesNo(ResetCaption, QStringLiteral("すべてのデータを初期化して良いですか？")) !=
        TAnswer::anYes)
        return;
    FDialogs->Beep();
    ResetAll();
    FNotebook->ForgetFileName();
}

void TForm1::Open1Click() {
    const QStringList files = FDialogs->OpenFiles(FNotebook->InWordFileFolder(OpDlg));
    if (files.isEmpty()) {
        // Refreshed even after a cancel: the number box goes to the empty slot after the last word.
        FNotebook->Refresh();
        return;
    }
    OpenWordFiles(files);
}

void TForm1::RecentFileClick(const QString& file) {
    if (!QFileInfo::exists(file)) {
        FRecentFilesMenu->Forget(file);
        FServices->StatusText(QStringLiteral("%1 が見つからないので、最近使ったファイルから外しました。")
                                  .arg(FileNamePart(file)));
        return;
    }
    OpenWordFiles({file});
}

void TForm1::OpenWordFiles(const QStringList& files) {
    if (FNotebook->Words().Count() > 0) {
        if (FDialogs->AskYesNo(ResetCaption,
                               QStringLiteral("編集中のデータを破棄してもよろしいですか？")) !=
            TAnswer::anYes)
            return;
        FDialogs->Beep();
        ResetAll();
    }
    FNotebook->Open(files);
    for (const QString& file : files)
        RememberRecentFile(file);
    ReportLeftoverBackups();
    YieldDictionaryToNotebook();
}

// Only a word file that is there: a name typed into the open dialog, or given on the command
// line, for a file still to be made is no file to go back to.
void TForm1::RememberRecentFile(const QString& file) {
    if (!file.isEmpty() && QFileInfo(file).isFile())
        FRecentFilesMenu->Remember(file);
}

void TForm1::OpenDictionaryClick() {
    const QStringList files = FDialogs->OpenFiles(FNotebook->InWordFileFolder(DictionaryDlg));
    if (files.isEmpty())
        return;
    FServices->StatusText(FDictionaries->Open(files, FNotebook->FileName()));
    WarnOfDictionariesWithoutRoom();
}

void TForm1::WarnOfDictionariesWithoutRoom() {
    if (!FDictionaries->NoRoomSaid().isEmpty())
        FDialogs->WarnBox(FDictionaries->NoRoomSaid());
}

void TForm1::CloseDictionaryClick() {
    FServices->StatusText(FDictionaries->CloseAll());
}

// A save that was killed, or failed without putting the old words back, left a copy of them.
// The file may now hold a mix of old and new words, so a box says it, where the status bar's
// line would soon give way to the rabbit's remarks; the line stays as well.
void TForm1::ReportLeftoverBackups() {
    const QList<TWordNotebook::TLeftoverBackup>& backups = FNotebook->LeftoverBackups();
    if (backups.isEmpty())
        return;
    const QString said = QStringLiteral("前回の保存が途中で終わっています。元の内容の控え: %1");
    QStringList paragraphs;
    for (const TWordNotebook::TLeftoverBackup& backup : backups)
        paragraphs << said.arg(ShownPath(backup.Copy)) + QLatin1Char('\n') +
                          QStringLiteral("%1 を保存の前の内容に戻すには、この控えを %1 に上書きでコピーしてください。"
                                         "控えは消さずに残してあります。要らなくなったら削除してください。")
                              .arg(ShownPath(backup.File));
    FServices->StatusText(said.arg(ShownPath(backups.first().Copy)));
    FDialogs->WarnBox(paragraphs.join(QStringLiteral("\n\n")));
}

// A mistyped name on the command line would otherwise show only an empty list. The name is kept
// as the current file all the same, so that a new word file can be started from the command line.
void TForm1::ReportMissingCurrentFile() {
    if (FNotebook->CurrentFileMissing())
        FServices->StatusText(QStringLiteral("%1 はまだありません。保存すると作成します。")
                       .arg(FileNamePart(FNotebook->FileName())));
}

void TForm1::SaveAs1Click() {
    const QString file = FDialogs->SaveFile(FNotebook->InWordFileFolder(SvDlg));
    if (file.isEmpty())
        return;
    FNotebook->SaveAs(file);
    RememberRecentFile(file);
    YieldDictionaryToNotebook();
}

void TForm1::Save2Click() {
    if (FNotebook->FileName().isEmpty()) {
        SaveAs1Click();
        return;
    }
    if (FNotebook->ChangedOnDisk() &&
        FDialogs->AskYesNo(QStringLiteral("上書きの確認"),
                           QStringLiteral("%1 は読み込んだ後に他のプログラムで変更されています。上書きしますか？")
                               .arg(FileNamePart(FNotebook->FileName())),
                           TAnswer::anNo) != TAnswer::anYes)
        return;
    FServices->StatusText(QStringLiteral("Save >") + FileNamePart(FNotebook->FileName()));
    try {
        FNotebook->Save();
    } catch (...) {
        // The error box says why; the status bar must not go on telling of a save under way.
        FServices->StatusText(QStringLiteral("%1 を保存できませんでした。").arg(FileNamePart(FNotebook->FileName())));
        throw;
    }
    RememberRecentFile(FNotebook->FileName());
    FDialogs->Beep();
}

bool TForm1::FormClose() {
    if (!FNotebook->Modified())
        return true;
    switch (FDialogs->AskYesNoCancel(QStringLiteral("Lopkinの終了確認"),
                                     QStringLiteral("データ内容が変更されています。保存しますか？"))) {
    case TAnswer::anYes:
        // Always with the dialog. Cancelling it keeps the window open: the user asked to save,
        // and quitting then would throw the changes away.
        SaveAs1Click();
        return !FNotebook->Modified();
    case TAnswer::anNo:
        return true;
    case TAnswer::anCancel:
        break;
    }
    return false;
}

void TForm1::closeEvent(QCloseEvent* event) {
    bool closing = false;
    // A save that fails ends the command: the window stays open with the changes.
    FServices->RunGuarded([&] { closing = FormClose(); });
    if (closing)
        event->accept();
    else
        event->ignore();
}

void TForm1::Close1Click() {
    close();
}

void TForm1::FormResize() {
    FSearchTab->FitToClientArea(FClientArea->size());
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    LayOutClientArea();
    FServices->RunGuarded([this] { FormResize(); });
}

void TForm1::ViewDClick() {
    ViewD->setChecked(true);
    ViewO->setChecked(false);
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (visible)
        show();
}

void TForm1::ViewOClick() {
    ViewO->setChecked(true);
    ViewD->setChecked(false);
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    if (visible)
        show();
}

void TForm1::Help2Click() {
    // The help window stands in for the system's help viewer, which reported a missing file.
    if (!QFileInfo::exists(FHelpFile)) {
        FDialogs->WarnBox(HelpFileMissing);
        return;
    }
    if (!FHelpWindow)
        FHelpWindow = new THelpWindow(this);
    FHelpWindow->ShowContents(FHelpFile);
}

void TForm1::VerInfoClick() {
    // The licence line says what packaging/copyright says; the help line names the file the
    // Help command opens, so a user who lacks it sees where it is looked for.
    FDialogs->AboutBox(
        QStringLiteral("Lopkin について"),
        QStringLiteral("<p><b>Lopkin</b> — 響きで単語を探す、作詞のための日本語の単語帳</p>"
                       "<p>バージョン %1<br>%2</p>"
                       "<p>Copyright 2026 The Lopkin developers<br>"
                       "無断での複製・改変・再配布はできません（使用許諾はまだ出していません）。</p>"
                       "<p>使い方はメニューの「Help を見る」で開くヘルプ（%3）と、マニュアルページ"
                       "（man lopkin、man lopkin-search、man lopkin-import）にあります。</p>"
                       "<p><a href=\"%4\">%4</a></p>")
            .arg(QStringLiteral(LOPKIN_VERSION), SjisToQString(BannerAuthor),
                 ShownPath(FHelpFile).toHtmlEscaped(), HomePageAddress().toHtmlEscaped()));
}
