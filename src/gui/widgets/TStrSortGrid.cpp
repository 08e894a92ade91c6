/*
 * Lays a string grid whose row 0 holds the titles over a table view: the model holds the cells,
 * and grid row r is view row r - 1. A header press arrives in HeaderMouseDown, which chooses the
 * direction, records the column and title the arrow is drawn from, and sorts through SortRows.
 * Presses among the cells go through the mouse handlers, which drop them under soNon. Column
 * widths flow back to the model through UpdateShownChars as a limit on the characters it hands
 * out.
 */
#include "gui/widgets/TStrSortGrid.h"

#include "gui/widgets/TStrSortGridHeader.h"
#include "gui/widgets/TStrSortGridModel.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

TStrSortGrid::TStrSortGrid(QWidget* parent)
    : QTableView(parent), FModel(new TStrSortGridModel(this)), FHeader(new TStrSortGridHeader(this)) {
    setHorizontalHeader(FHeader);
    // The setters at the end of the constructor place the cursor through the selection model,
    // which setModel creates, so the model must be set before them.
    setModel(FModel);
    verticalHeader()->hide();
    // Uniform rows: positions are arithmetic, so a word list of any length scrolls at once.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);  // a long text is cut at the cell edge, as in any string grid
    setCornerButtonEnabled(false);
    verticalScrollBar()->setTracking(true);
    connect(FHeader, &QHeaderView::sectionResized, this, &TStrSortGrid::UpdateShownChars);
    SetDefaultColWidth(64);
    SetDefaultRowHeight(24);
    SetColCount(5);
    SetRowCount(5);
}

int TStrSortGrid::RowCount() const { return FModel->RowCount(); }

void TStrSortGrid::SetRowCount(int n) {
    FModel->SetRowCount(n);
    PlaceCursorIfNone();
}

int TStrSortGrid::ColCount() const { return FModel->ColCount(); }

void TStrSortGrid::SetColCount(int n) {
    FModel->SetColCount(n);
    UpdateShownChars();
    PlaceCursorIfNone();
}

void TStrSortGrid::PlaceCursorIfNone() {
    // A string grid always has its cursor on a data row when there is one.
    if (!currentIndex().isValid() && FModel->rowCount() > 0)
        SetRow(1);
}

std::string_view TStrSortGrid::Cells(int ACol, int ARow) const { return FModel->Cells(ACol, ARow); }

void TStrSortGrid::SetCells(int ACol, int ARow, std::string_view value) {
    FModel->SetCells(ACol, ARow, value);
}

void* TStrSortGrid::Objects(int ACol, int ARow) const { return FModel->Objects(ACol, ARow); }

void TStrSortGrid::SetObjects(int ACol, int ARow, void* object) {
    FModel->SetObjects(ACol, ARow, object);
}

int TStrSortGrid::Row() const {
    const QModelIndex current = currentIndex();
    // Without a cursor this answers 1, the first data row, even when the grid has only its header
    // row.
    return current.isValid() ? current.row() + 1 : 1;
}

void TStrSortGrid::SetRow(int ARow) {
    // Row 0 is the header and can't hold the cursor; with a RowCount of 5 the rows accepted are 1
    // to 4, and others leave the cursor where it is.
    if (ARow < 1 || ARow >= RowCount())
        return;
    const QModelIndex current = currentIndex();
    const QModelIndex target = FModel->index(ARow - 1, current.isValid() ? current.column() : 0);
    selectionModel()->setCurrentIndex(
        target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int TStrSortGrid::SelectionTop() const {
    const QItemSelection selection = selectionModel()->selection();
    if (selection.isEmpty())
        return Row();
    // A selection may consist of several ranges in no set order, so all are compared; view row 0
    // comes back as grid row 1.
    int top = selection.first().top();
    for (const QItemSelectionRange& range : selection)
        top = std::min(top, range.top());
    return top + 1;
}

int TStrSortGrid::SelectionBottom() const {
    const QItemSelection selection = selectionModel()->selection();
    if (selection.isEmpty())
        return Row();
    int bottom = selection.first().bottom();
    for (const QItemSelectionRange& range : selection)
        bottom = std::max(bottom, range.bottom());
    return bottom + 1;
}

void TStrSortGrid::SetColWidth(int ACol, int width) { FHeader->resizeSection(ACol, width); }

void TStrSortGrid::SetDefaultColWidth(int width) {
    FHeader->setDefaultSectionSize(width);
    UpdateShownChars();
}

void TStrSortGrid::UpdateShownChars() {
    // Starting from the default width keeps the limit sensible with no columns; widths of 64, 64
    // and 200 give 200.
    int widest = FHeader->defaultSectionSize();
    for (int c = 0; c < FHeader->count(); ++c)
        widest = std::max(widest, FHeader->sectionSize(c));
    FModel->SetShownChars(widest);
}

void TStrSortGrid::SetDefaultRowHeight(int height) {
    // The style's minimum section size would otherwise hold back a smaller height.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(height);
    // The header row is a row like the others.
    FHeader->setFixedHeight(height);
}

void TStrSortGrid::SetSortOps(TSortops value) {
    if (value == FSortOps)
        return;
    setFocusPolicy(value == soNon ? Qt::TabFocus : Qt::StrongFocus);
    FSortOps = value;
}

void TStrSortGrid::BeginUpdate() { FModel->BeginUpdate(); }

void TStrSortGrid::EndUpdate() { FModel->EndUpdate(); }

void TStrSortGrid::SortRows(int a, int b, int c) {
    a = std::max(a, 0);
    // The range is cut to the rows there are. With only the header row, a press asks for rows 1 to
    // 0, which is empty and returns below.
    b = std::min(b, RowCount() - 1);
    if (c < 0 || c >= ColCount() || b < a)
        return;
    FModel->SortRows(a, b, c, FAscending);
    FHeader->viewport()->update();
    viewport()->update();
}

bool TStrSortGrid::HeaderMouseDown(const QPoint& headerPos) {
    if (FSortOps == soNon)
        return false;
    const int col = FHeader->logicalIndexAt(headerPos);
    if (col >= 0 && FHeader->rect().contains(headerPos)) {
        FSortCol = col;
        FSorted = true;
        // A copy is kept, since the view Cells returns ends with the next change of a cell; the
        // arrow stays beside this title even if the cell is rewritten.
        FSortTitle = Cells(col, 0);
        switch (FSortOps) {
        case soUponly: FAscending = true; break;
        case soDownOnly: FAscending = false; break;
        // One direction serves all columns, so pressing a different column flips it too. It starts
        // as true, so the first press under soBoth sorts with false.
        default: FAscending = !FAscending; break;
        }
        SortRows(1, RowCount() - 1, col);
    }
    // The ordinary press on a fixed cell: the grid takes the focus; the header may start sizing.
    if (focusPolicy() & Qt::ClickFocus)
        setFocus(Qt::MouseFocusReason);
    return true;
}

void TStrSortGrid::mousePressEvent(QMouseEvent* event) {
    // The decision is stored at the press so that the drag and release that follow are treated
    // alike, even if SortOps changes in between.
    FPressIgnored = FSortOps == soNon;
    if (!FPressIgnored)
        QTableView::mousePressEvent(event);
}

void TStrSortGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    FPressIgnored = FSortOps == soNon;
    if (FPressIgnored)
        return;
    QTableView::mouseDoubleClickEvent(event);
    emit dblClicked();
}

void TStrSortGrid::mouseMoveEvent(QMouseEvent* event) {
    // Only drags are dropped; moves with no button down still reach the view.
    if (!(FPressIgnored && event->buttons() != Qt::NoButton))
        QTableView::mouseMoveEvent(event);
}

void TStrSortGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (FPressIgnored) {
        // The ignored press ends here, so the next one is judged afresh.
        FPressIgnored = false;
        return;
    }
    QTableView::mouseReleaseEvent(event);
}
