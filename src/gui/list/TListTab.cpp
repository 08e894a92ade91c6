#include "gui/list/TListTab.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>

#include "core/words/TTangoList.h"
#include "gui/common/ControlPlacing.h"
#include "gui/common/TTabServices.h"
#include "gui/notebook/TWordNotebook.h"
#include "gui/text/SjisQString.h"
#include "gui/widgets/TPaintThrottle.h"
#include "gui/widgets/TPopupBinding.h"
#include "gui/widgets/TStrSortGrid.h"

#include <array>
#include <utility>

namespace {

// The grid's columns, left to right: a new column is one more row here.
struct TListColumn {
    const char* Header; // UTF-8
    int Width;
    TTangoList::TColumn (TTangoList::*Texts)() const;
};

constexpr std::array<TListColumn, 3> ListColumns = {{
    {"名前", 80, &TTangoList::Names},
    {"カナ", 49, &TTangoList::Kanas},
    {"品詞", 80, &TTangoList::Hinsis},
}};

// Every column filled in one go from row 1 on: the grid copies or points into a column's texts
// much faster than cell by cell.
template <size_t... Col>
void SetWordColumns(TStrSortGrid& grid, const TTangoList& words, std::index_sequence<Col...>) {
    grid.SetColumns(0, 1, (words.*ListColumns[Col].Texts)()...);
}

// The row after the last word, left empty.
void ClearRow(TStrSortGrid& grid, int row) {
    for (size_t col = 0; col < ListColumns.size(); ++col)
        grid.SetCells(static_cast<int>(col), row, {});
}

} // namespace

TListTab::TListTab(TWordNotebook& notebook, TTabServices& services, QWidget* parent)
    : QWidget(parent), FNotebook(notebook), FServices(services) {
    setObjectName(QStringLiteral("TabSheet1"));
    BuildControls();
    connect(CopyToClipbord1, &QAction::triggered, this, FServices.Guard(this, &TListTab::Copy1Execute));
    connect(EditData1, &QAction::triggered, this, FServices.Guard(this, &TListTab::EditData1Click));
    connect(ListGrid, &TStrSortGrid::dblClicked, this, FServices.Guard(this, &TListTab::ListGridDblClick));
    connect(Seiri, &QAction::triggered, this, FServices.Guard(this, &TListTab::SeiriClick));
    connect(sakujo, &QAction::triggered, this, FServices.Guard(this, &TListTab::sakujoClick));
    connect(&FNotebook, &TWordNotebook::WordsReplaced, this, &TListTab::RefreshListGrid);
    connect(&FNotebook, &TWordNotebook::WordStored, this, &TListTab::ShowWordStored);
}

void TListTab::BuildControls() {
    ListGrid = Named(new TStrSortGrid(this), "ListGrid");
    FillPage(this, ListGrid);
    ListGrid->SetColCount(static_cast<int>(ListColumns.size()));
    ListGrid->SetDefaultColWidth(80);
    for (size_t col = 0; col < ListColumns.size(); ++col)
        ListGrid->SetColWidth(static_cast<int>(col), ListColumns[col].Width);
    ListGrid->SetDefaultRowHeight(18);
    ListGrid->SetSortOps(soBoth);
    ListGrid->SetSpacing(10);
    Describe(ListGrid, QStringLiteral("単語の一覧"),
             QStringLiteral("登録した単語の名前、カナ、品詞。見出しを押すと並び替え"));

    PopupList = Named(new QMenu(this), "PopupList");
    CopyToClipbord1 = MenuItem(PopupList, "CopyToClipbord1", QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ"),
                               QKeySequence(Qt::CTRL | Qt::Key_C));
    EditData1 = MenuItem(PopupList, "EditData1", QStringLiteral("単語データの編集"));
    Separator(PopupList, "N6");
    Seiri = MenuItem(PopupList, "Seiri", QStringLiteral("リストの整理"));
    sakujo = MenuItem(PopupList, "sakujo", QStringLiteral("削除"), QKeySequence(Qt::Key_Delete));
    new TPopupBinding(ListGrid, PopupList);
}

void TListTab::Reset() {
    ListGrid->BeginUpdate();
    for (int row = 0; row < ListGrid->RowCount(); ++row)
        ClearRow(*ListGrid, row);
    ListGrid->SetRowCount(2);
    for (size_t col = 0; col < ListColumns.size(); ++col)
        ListGrid->SetCells(static_cast<int>(col), 0,
                           QStringToSjis(QString::fromUtf8(ListColumns[col].Header)).Bytes);
    ListGrid->EndUpdate();
}

void TListTab::RefreshListGrid() {
    const TTangoList& words = FNotebook.Words();
    const int count = words.Count();
    ListGrid->BeginUpdate();
    ListGrid->SetRowCount(count + 2);
    // Most words point into a word file as read: the grid points there too instead of copying
    // millions of texts.
    if (const std::shared_ptr<const TFileBytes> file = words.BiggestFile())
        ListGrid->ShareBytes(file->View(), file);
    SetWordColumns(*ListGrid, words, std::make_index_sequence<ListColumns.size()>());
    ClearRow(*ListGrid, count + 1);
    ListGrid->EndUpdate();
}

void TListTab::ShowWordStored(int index, bool isNew) {
    // Header row and one row per word: after a new word the blank row at the end is gone until
    // a refresh.
    if (isNew)
        ListGrid->SetRowCount(FNotebook.Words().Count() + 1);
    // The row where a refresh would put word `index`, whatever it shows after a sort.
    const TTangoList& words = FNotebook.Words();
    for (size_t col = 0; col < ListColumns.size(); ++col)
        ListGrid->SetCells(static_cast<int>(col), index + 1,
                           (words.*ListColumns[col].Texts)()[static_cast<size_t>(index)]);
}

void TListTab::Copy1Execute() {
    QGuiApplication::clipboard()->setText(SjisToQString(ListGrid->Cells(0, ListGrid->Row())));
}

void TListTab::EditData1Click() {
    const int n = FNotebook.Words().IndexOf(ListGrid->Cells(0, ListGrid->Row()));
    if (n < 0)
        return;
    emit EditWordRequested(n);
}

void TListTab::ListGridDblClick() {
    EditData1Click();
}

void TListTab::SeiriClick() {
    if (FSeiriRunning) {
        // A second start cancels the pass that is waiting in the event loop below.
        FServices.Dialogs().MessageBox(QStringLiteral("整理を途中でやめます。"));
        FSeiriRunning = false;
        FServices.ResumeIdleRemarks();
        return;
    }
    FServices.PauseIdleRemarks(); // the idle remarks would hide the progress
    TSeiriPass& pass = FNotebook.StartOrganising();
    TPaintThrottle progressPaint(FServices.StatusBar());
    FSeiriRunning = true;
    while (pass.StepFor(FSeiriSlice)) {
        FServices.StatusText(QStringLiteral("あと ") + QString::number(pass.Remaining()) +
                             QStringLiteral("つ"));
        progressPaint.BeforeYield();
        QCoreApplication::processEvents();
        progressPaint.AfterYield();
        if (!FSeiriRunning) {
            // Cancelled: what was found so far goes, and the grid keeps showing the old rows.
            FNotebook.EndOrganising(false);
            return;
        }
    }
    FNotebook.EndOrganising(true);
    FServices.ResumeIdleRemarks();
    FSeiriRunning = false;
}

void TListTab::sakujoClick() {
    std::vector<std::string> names;
    for (int row = ListGrid->SelectionTop(); row <= ListGrid->SelectionBottom(); ++row) {
        const std::string_view name = ListGrid->Cells(0, row);
        if (name.empty())
            break; // rows below an empty one are not looked at
        names.emplace_back(name);
    }
    // A row whose name no word has any more ends the command with the list's index error:
    // the rows before it stay deleted and no organise pass runs.
    FNotebook.DeleteNames(names);
    SeiriClick();
}
