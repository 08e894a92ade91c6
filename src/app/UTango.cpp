#include "app/UTango.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <array>
#include <chrono>
#include <filesystem>

#include "app/HelpFile.h"
#include "app/HomePage.h"
#include "app/THelpWindow.h"
#include "app/TQtDialogs.h"
#include "controls/TStrSortGrid.h"
#include "rabbit/RabbitLines.h"
#include "search/TFindList.h"
#include "views/TSpinEdit.h"
#include "words/SjisQString.h"
#include "words/U_vb.h"

namespace {

// The rabbit's idle remarks, one group per tab that has any.
const std::array<QString, 6> ListRemarks = {
    QStringLiteral("ぴょん、ぴょん。"),
    QStringLiteral("上部を押すと並び替えができるよ。"),
    QStringLiteral("右クリックで、メニューが出るよ。"),
    QStringLiteral("zzz..."),
    QStringLiteral("たくさん単語を入れて欲しいぴょん"),
    QStringLiteral("ピク、ピク。"),
};
const std::array<QString, 3> InputRemarks = {
    QStringLiteral("タイプミスに注意してね！"),
    QStringLiteral("右上のボタンでデータ末に飛ぶよ"),
    QStringLiteral("ＺＺＺ・・・"),
};
const std::array<QString, 3> SerchRemarks = {
    QStringLiteral("右ｸﾘｯｸでﾎﾟｯﾌﾟｱｯﾌﾟﾒﾆｭｰが使えるよ。"),
    QStringLiteral("上手く検索できるかな？"),
    QStringLiteral("ドキドキするぴょん。"),
};

const QString HelpFileMissing = QStringLiteral("ヘルプファイルはプログラムと同じフォルダに入れてください。");
const QString ResetCaption = QStringLiteral("データの初期化");

// The file-name part as the caption and the status bar show it.
QString FileNamePart(const QString& path) {
    return ShownPath(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
}

// Only names ending in exactly "tng" or "TNG" are word files; "x.Tng" is not.
bool IsWordFileArgument(const QString& argument) {
    const std::string bytes = NativePath(argument).native();
    return bytes.ends_with("tng") || bytes.ends_with("TNG");
}

} // namespace

TForm1::TForm1(const QStringList& arguments, std::unique_ptr<TDialogs> dialogs)
    : FCommandLine(arguments), FDialogs(std::move(dialogs)) {
    if (!FDialogs)
        FDialogs = std::make_unique<TQtDialogs>(this);
    BuildLayout();
    BindWindow();
    BindListTab();
    BindInputTab();
    BindSearchTab();
    BindInfoTab();
    Timer1->start();
    Timer2->start();
    RunGuarded([this] { FormCreate(); });
}

TForm1::~TForm1() = default;

void TForm1::RunGuarded(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& error) {
        // TLopkinError carries the program's own text; anything else (memory running out on a
        // huge file) still ends only this command.
        FDialogs->ErrorBox(QString::fromUtf8(error.what()));
    }
}

void TForm1::BindWindow() {
    connect(Timer1, &QTimer::timeout, this, Guard(&TForm1::Timer1Timer));
    connect(New1, &QAction::triggered, this, Guard(&TForm1::New1Click));
    connect(Open1, &QAction::triggered, this, Guard(&TForm1::Open1Click));
    connect(Save2, &QAction::triggered, this, Guard(&TForm1::Save2Click));
    connect(SaveAs1, &QAction::triggered, this, Guard(&TForm1::SaveAs1Click));
    connect(Close1, &QAction::triggered, this, Guard(&TForm1::Close1Click));
    connect(ViewD, &QAction::triggered, this, Guard(&TForm1::ViewDClick));
    connect(ViewO, &QAction::triggered, this, Guard(&TForm1::ViewOClick));
    connect(Help2, &QAction::triggered, this, Guard(&TForm1::Help2Click));
    connect(VerInfo, &QAction::triggered, this, Guard(&TForm1::VerInfoClick));
}

TFileDialogSpec TForm1::InWordFileFolder(TFileDialogSpec spec) const {
    if (!FFileName.isEmpty()) {
        const QFileInfo file(FFileName);
        if (file.absoluteDir().exists())
            spec.Folder = file.absolutePath();
    }
    return spec;
}

void TForm1::StatusText(const QString& text) {
    if (text.isEmpty())
        StatusBar1->clearMessage();
    else
        StatusBar1->showMessage(text);
}

QString TForm1::StatusText() const {
    return StatusBar1->currentMessage();
}

void TForm1::FormCreate() {
    FRandom.Seed(static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    FRabbit = TRabbitWalker();
    try {
        FHelpFile = FindHelpFile(QString::fromStdString(AppPath()));
    } catch (const std::exception&) {
        WarnBox(HelpFileMissing);
    }
    QApplication::setApplicationName(QStringLiteral("Lopkin"));
    FFileName.clear();
    TangoList.Clear();
    ResetAll();
    if (!FCommandLine.isEmpty()) {
        for (const QString& argument : FCommandLine)
            if (IsWordFileArgument(argument))
                TangoList.AppendFromFile(NativePath(argument));
        FFileName = FCommandLine.size() == 1 ? FCommandLine.first() : QString();
        RefreshListGrid();
        FModified = false;
    }
    FSeiriRunning = false;
}

void TForm1::ResetAll() {
    TangoList.Clear();
    ListGrid->BeginUpdate();
    for (int row = 0; row < ListGrid->RowCount(); ++row)
        for (int col = 0; col < 3; ++col)
            ListGrid->SetCells(col, row, std::string());
    ListGrid->SetRowCount(2);
    ListGrid->SetCells(0, 0, QStringToSjis(QStringLiteral("名前")).Bytes);
    ListGrid->SetCells(1, 0, QStringToSjis(QStringLiteral("カナ")).Bytes);
    ListGrid->SetCells(2, 0, QStringToSjis(QStringLiteral("品詞")).Bytes);
    ListGrid->EndUpdate();

    Edit1->clear();
    Edit2->clear();
    ComboBox1->setCurrentIndex(0);
    // Equal limits: the box takes any number until a new word sets the upper one again.
    InputNo->SetMinValue(0);
    InputNo->SetMaxValue(0);
    InputNo->SetValue(0);

    FindEdit->clear();
    FindCombo->setCurrentIndex(0);
    FindList->Clear();
    StatusText(QStringLiteral("こんにちは。"));
}

void TForm1::FormShow() {
    CLSBtnClick();
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Minimising and restoring shows the window again; the banner belongs to the first showing.
    if (FShown)
        return;
    FShown = true;
    RunGuarded([this] { FormShow(); });
}

void TForm1::Timer1Timer() {
    setWindowTitle((FModified ? QStringLiteral("*") : QString()) + FileNamePart(FFileName) +
                   QStringLiteral(" [Lopkin]"));
    QString text;
    QWidget* page = PC->currentWidget();
    if (page == TabSheet1) {
        if (Random(2) == 0)
            text = QString::number(TangoList.Count()) + QStringLiteral(" 個の単語があるぴょん。");
        else
            text = ListRemarks[Random(ListRemarks.size())];
    } else if (page == TabSheet2) {
        text = InputRemarks[Random(InputRemarks.size())];
    } else if (page == TabSheet3) {
        text = SerchRemarks[Random(SerchRemarks.size())];
    }
    StatusText(text);
}

void TForm1::New1Click() {
    if (FDialogs->AskYesNo(ResetCaption, QStringLiteral("すべてのデータを初期化して良いですか？")) !=
        TAnswer::anYes)
        return;
    FDialogs->Beep();
    ResetAll();
    FFileName.clear();
}

void TForm1::Open1Click() {
    const QStringList files = FDialogs->OpenFiles(InWordFileFolder(OpDlg));
    if (!files.isEmpty()) {
        if (TangoList.Count() > 0) {
            if (FDialogs->AskYesNo(ResetCaption,
                                   QStringLiteral("編集中のデータを破棄してもよろしいですか？")) !=
                TAnswer::anYes)
                return;
            FDialogs->Beep();
            ResetAll();
        }
        if (files.size() == 1) {
            TangoList.LoadFromFile(NativePath(files.first()));
            // Also a name that does not exist yet: the next Save creates it.
            FFileName = files.first();
        } else {
            TangoList.Clear();
            for (const QString& file : files)
                TangoList.AppendFromFile(NativePath(file));
            FFileName.clear();
        }
        FModified = false;
    }
    // Refreshed even after a cancel: the number box goes to the empty slot after the last word.
    RefreshListGrid();
}

void TForm1::SaveAs1Click() {
    const QString file = FDialogs->SaveFile(InWordFileFolder(SvDlg));
    if (file.isEmpty())
        return;
    TangoList.SaveToFile(NativePath(file));
    FFileName = file;
    FModified = false;
}

void TForm1::Save2Click() {
    if (FFileName.isEmpty()) {
        SaveAs1Click();
        return;
    }
    StatusText(QStringLiteral("Save >") + FileNamePart(FFileName));
    TangoList.SaveToFile(NativePath(FFileName));
    FDialogs->Beep();
    FModified = false;
}

bool TForm1::FormClose() {
    if (!FModified)
        return true;
    switch (FDialogs->AskYesNoCancel(QStringLiteral("Lopkinの終了確認"),
                                     QStringLiteral("データ内容が変更されています。保存しますか？"))) {
    case TAnswer::anYes:
        // Always with the dialog. Cancelling it keeps the window open: the user asked to save,
        // and quitting then would throw the changes away.
        SaveAs1Click();
        return !FModified;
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
    RunGuarded([&] { closing = FormClose(); });
    if (closing)
        event->accept();
    else
        event->ignore();
}

void TForm1::Close1Click() {
    close();
}

void TForm1::FormResize() {
    // The window's frame adds 8 x 46 around the client area, so the list keeps 161 x 105 in the
    // layout's 186 x 224 client area.
    FindList->resize(FClientArea->width() - 25, FClientArea->height() - 119);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    LayOutClientArea();
    RunGuarded([this] { FormResize(); });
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
        WarnBox(HelpFileMissing);
        return;
    }
    if (!FHelpWindow)
        FHelpWindow = new THelpWindow(this);
    FHelpWindow->ShowContents(FHelpFile);
}

void TForm1::VerInfoClick() {
    FDialogs->AboutBox(
        QStringLiteral("About Lopkin"),
        QStringLiteral("<p><b>Lopkin</b> version %1</p><p>%2</p><p><a href=\"%3\">%3</a></p>")
            .arg(QStringLiteral(LOPKIN_VERSION), SjisToQString(BannerAuthor),
                 HomePageAddress().toHtmlEscaped()));
}
