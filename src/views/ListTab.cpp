// The List tab: the grid of every word. Grid rows are found again by their name, never by
// their number, because the user may have re-sorted the grid since it was filled.

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

#include "app/UTango.h"
#include "controls/TStrSortGrid.h"
#include "views/TPaintThrottle.h"
#include "views/TSpinEdit.h"
#include "words/DeleteByNames.h"
#include "words/SjisQString.h"
#include "words/TSeiriPass.h"

void TForm1::BindListTab() {
    connect(CopyToClipbord1, &QAction::triggered, this, Guard(&TForm1::Copy1Execute));
    connect(EditData1, &QAction::triggered, this, Guard(&TForm1::EditData1Click));
    connect(ListGrid, &TStrSortGrid::dblClicked, this, Guard(&TForm1::ListGridDblClick));
    connect(Seiri, &QAction::triggered, this, Guard(&TForm1::SeiriClick));
    connect(N1, &QAction::triggered, this, Guard(&TForm1::SeiriClick));
    connect(sakujo, &QAction::triggered, this, Guard(&TForm1::sakujoClick));
    connect(N8, &QAction::triggered, this, Guard(&TForm1::sakujoClick));
}

void TForm1::RefreshListGrid() {
    const int count = TangoList.Count();
    ListGrid->BeginUpdate();
    ListGrid->SetRowCount(count + 2);
    // Most words point into a word file as read: the grid points there too instead of copying
    // millions of texts.
    if (const std::shared_ptr<const TFileBytes> file = TangoList.BiggestFile())
        ListGrid->ShareBytes(file->View(), file);
    ListGrid->SetColumns(0, 1, TangoList.Names(), TangoList.Kanas(), TangoList.Hinsis());
    for (int col = 0; col < 3; ++col)
        ListGrid->SetCells(col, count + 1, std::string());
    ListGrid->EndUpdate();
    // Words loaded into an emptied list (Open without the reset question) may outnumber the
    // upper limit of the last registration; a box clamped below the count would show, and let
    // the user overwrite, another word than the one opened.
    if (InputNo->MinValue() != InputNo->MaxValue() && InputNo->MaxValue() < count)
        InputNo->SetMaxValue(count);
    // When the shown number changes, the Input tab moves to its empty slot.
    InputNo->SetValue(count);
}

void TForm1::Copy1Execute() {
    QGuiApplication::clipboard()->setText(SjisToQString(ListGrid->Cells(0, ListGrid->Row())));
}

void TForm1::EditData1Click() {
    const int n = TangoList.IndexOf(ListGrid->Cells(0, ListGrid->Row()));
    if (n < 0)
        return;
    InputNo->SetValue(n);
    PC->setCurrentWidget(TabSheet2);
}

void TForm1::ListGridDblClick() {
    EditData1Click();
}

void TForm1::SeiriClick() {
    if (FSeiriRunning) {
        // A second start cancels the pass that is waiting in the event loop below.
        Dialogs().MessageBox(QStringLiteral("整理を途中でやめます。"));
        FSeiriRunning = false;
        Timer1->start();
        return;
    }
    Timer1->stop(); // the idle remarks would hide the progress
    TSeiriPass pass(TangoList);
    TPaintThrottle progressPaint(StatusBar1);
    FSeiriRunning = true;
    while (pass.StepFor(FSeiriSlice)) {
        StatusText(QStringLiteral("あと ") + QString::number(pass.Remaining()) + QStringLiteral("つ"));
        progressPaint.BeforeYield();
        QCoreApplication::processEvents();
        progressPaint.AfterYield();
        if (!FSeiriRunning) {
            // Cancelled: what was found so far goes, and the grid keeps showing the old rows.
            pass.Settle();
            return;
        }
    }
    pass.Settle();
    RefreshListGrid();
    Timer1->start();
    FSeiriRunning = false;
}

void TForm1::sakujoClick() {
    std::vector<std::string> names;
    for (int row = ListGrid->SelectionTop(); row <= ListGrid->SelectionBottom(); ++row) {
        const std::string_view name = ListGrid->Cells(0, row);
        if (name.empty())
            break; // rows below an empty one are not looked at
        names.emplace_back(name);
    }
    // A row whose name no word has any more ends the command with the list's index error:
    // the rows before it stay deleted and no organise pass runs.
    DeleteByNames(TangoList, names);
    SeiriClick();
}
