/*
 * Keeps the grid's texts and objects in flat arrays and turns changes to them into Qt model
 * signals. Access to a single cell goes through At, which after a sort looks the row up in FRowOf,
 * so texts and objects stay where they are while the shown order changes. Many writes after a
 * sort, or a new column count, put the cells back in shown order and empty FRowOf. Grid row 0 is
 * the header, so signals for the other rows carry the grid row less one.
 */
#include "gui/widgets/TStrSortGridModel.h"

#include "core/base/ProcessorPieces.h"
#include "core/text/Cp932Codec.h"
#include "core/text/SjisText.h"

#include <algorithm>
#include <numeric>
#include <span>

TStrSortGridModel::TStrSortGridModel(QObject* parent) : QAbstractTableModel(parent) {
    FCells.Resize(1);
}

bool TStrSortGridModel::Contains(int ACol, int ARow) const {
    return ACol >= 0 && ACol < FColCount && ARow >= 0 && ARow < FRowCount;
}

// Texts and objects go through the same permutation, or an object would part from its text. With
// two columns and FRowOf {0, 2, 1}, row 1 takes objects 4 and 5 into places 2 and 3.
void TStrSortGridModel::MoveCellsToTheirRows() {
    if (FRowOf.empty())
        return;
    FCells.PermuteRows(0, FColCount, FRowOf);
    if (!FObjects.empty()) {
        std::vector<void*> objects(FObjects.size());
        for (size_t row = 0; row < FRowOf.size(); ++row)
            std::copy_n(FObjects.begin() + FRowOf[row] * FColCount, FColCount,
                        objects.begin() + row * FColCount);
        FObjects = std::move(objects);
    }
    // Must come last: both moves read FRowOf, and once it is empty At takes grid rows as storage
    // rows.
    TFreshVector<uint32_t>().swap(FRowOf);
}

// May move every cell, so a position taken from At before this call no longer holds after it.
void TStrSortGridModel::WillWriteCells(size_t cells) {
    if (FRowOf.empty())
        return;
    FWritesSinceSort += cells;
    // The limit counts cells against rows: with 800 rows, the 101st cell written since the sort
    // triggers the move.
    if (FWritesSinceSort > FRowOf.size() / 8)
        MoveCellsToTheirRows();
}

// Runs before the cells are cut, since it still reads rows past the cut. Going from four rows to
// two with FRowOf {0, 3, 1, 2}, storage row 1 is freed, shown row 1 moves there from storage row
// 3, and FRowOf ends as {0, 1}.
void TStrSortGridModel::KeepSortedRowsWithin(int rows) {
    if (FRowOf.empty())
        return;
    const size_t kept = static_cast<size_t>(rows);
    const size_t had = FRowOf.size();
    if (kept >= had) {
        // New rows lie where the cells grow, after all the others.
        FRowOf.resize(kept);
        std::iota(FRowOf.begin() + had, FRowOf.end(), static_cast<uint32_t>(had));
        return;
    }
    // The rows that go free the room of theirs that lies below the cut; the kept rows whose
    // cells lie past it move into that room.
    std::vector<uint32_t> freed;
    for (size_t row = kept; row < had; ++row)
        if (FRowOf[row] < kept)
            freed.push_back(FRowOf[row]);
    // FRowOf holds each storage row once, so there are as many freed places below the cut as kept
    // rows beyond it.
    for (size_t row = 0, next = 0; row < kept && next < freed.size(); ++row) {
        if (FRowOf[row] < kept)
            continue;
        const size_t from = FRowOf[row] * static_cast<size_t>(FColCount);
        const size_t to = freed[next++] * static_cast<size_t>(FColCount);
        for (int col = 0; col < FColCount; ++col) {
            FCells.Set(to + col, FCells[from + col]);
            if (!FObjects.empty())
                FObjects[to + col] = FObjects[from + col];
        }
        FRowOf[row] = static_cast<uint32_t>(to / FColCount);
    }
    FRowOf.resize(kept);
}

// The old counts stay in force until the end, because At and the row bookkeeping work with them
// while cells move.
void TStrSortGridModel::Reshape(int rows, int cols) {
    const size_t cells = static_cast<size_t>(rows) * cols;
    if (cols == FColCount) {
        KeepSortedRowsWithin(rows);
        FCells.Resize(cells);
        if (!FObjects.empty())
            FObjects.resize(cells, nullptr);
    } else {
        // Another column count shifts the start of each row after the first, so the cells are
        // copied one by one into new storage. At reads them in shown order, which is why FRowOf
        // can be dropped afterwards.
        TCellTexts texts;
        texts.Resize(cells);
        std::vector<void*> objects(FObjects.empty() ? 0 : cells, nullptr);
        const int keepRows = std::min(rows, FRowCount);
        const int keepCols = std::min(cols, FColCount);
        for (int r = 0; r < keepRows; ++r) {
            for (int c = 0; c < keepCols; ++c) {
                const size_t to = static_cast<size_t>(r) * cols + c;
                texts.Set(to, FCells[At(c, r)]);
                if (!objects.empty())
                    objects[to] = FObjects[At(c, r)];
            }
        }
        FCells = std::move(texts);
        FObjects = std::move(objects);
        TFreshVector<uint32_t>().swap(FRowOf);
    }
    FRowCount = rows;
    FColCount = cols;
}

void TStrSortGridModel::SetRowCount(int n) {
    n = std::max(n, 1);  // the header row always exists
    if (n == FRowCount)
        return;
    if (n > FRowCount) {
        // Growing from 3 to 5 grid rows announces model rows 2 to 3.
        beginInsertRows({}, FRowCount - 1, n - 2);
        Reshape(n, FColCount);
        endInsertRows();
    } else {
        // Shrinking from 5 to 3 grid rows announces model rows 2 to 3 as removed.
        beginRemoveRows({}, n - 1, FRowCount - 2);
        Reshape(n, FColCount);
        endRemoveRows();
    }
}

void TStrSortGridModel::SetColCount(int n) {
    n = std::max(n, 1);
    if (n == FColCount)
        return;
    if (n > FColCount) {
        beginInsertColumns({}, FColCount, n - 1);
        Reshape(FRowCount, n);
        endInsertColumns();
    } else {
        beginRemoveColumns({}, n, FColCount - 1);
        Reshape(FRowCount, n);
        endRemoveColumns();
    }
}

std::string_view TStrSortGridModel::Cells(int ACol, int ARow) const {
    return Contains(ACol, ARow) ? FCells[At(ACol, ARow)] : std::string_view();
}

void TStrSortGridModel::SetCells(int ACol, int ARow, std::string_view value) {
    if (!Contains(ACol, ARow))
        return;
    const size_t at = At(ACol, ARow);
    // Inside an update no signal goes out either way, and reading the old texts of a whole grid
    // after a sort would reach all over its memory.
    if (FUpdateDepth == 0 && FCells[at] == value)
        return;
    WillWriteCells(1);
    // The position is worked out again because WillWriteCells may just have moved the cells.
    FCells.Set(At(ACol, ARow), value);
    CellChanged(ACol, ARow);
}

void* TStrSortGridModel::Objects(int ACol, int ARow) const {
    return Contains(ACol, ARow) && !FObjects.empty() ? FObjects[At(ACol, ARow)] : nullptr;
}

void TStrSortGridModel::SetObjects(int ACol, int ARow, void* object) {
    if (!Contains(ACol, ARow))
        return;
    // Clearing an object while none is attached needs no storage.
    if (FObjects.empty()) {
        if (object == nullptr)
            return;
        FObjects.assign(FCells.Size(), nullptr);
    }
    FObjects[At(ACol, ARow)] = object;
}

void TStrSortGridModel::CellChanged(int ACol, int ARow) {
    if (FUpdateDepth > 0)
        return;
    if (ARow == 0) {
        emit headerDataChanged(Qt::Horizontal, ACol, ACol);
    } else {
        const QModelIndex changed = index(ARow - 1, ACol);
        emit dataChanged(changed, changed, {Qt::DisplayRole});
    }
}

// Rows 0 to 3 signal the header and model rows 0 to 2; row 0 alone signals just the header.
void TStrSortGridModel::ColumnsChanged(int AFirstCol, int ALastCol, int AFirstRow, int ALastRow) {
    if (FUpdateDepth > 0)
        return;
    if (AFirstRow == 0)
        emit headerDataChanged(Qt::Horizontal, AFirstCol, ALastCol);
    const int top = std::max(AFirstRow, 1) - 1;
    if (ALastRow - 1 >= top)
        emit dataChanged(index(top, AFirstCol), index(ALastRow - 1, ALastCol), {Qt::DisplayRole});
}

void TStrSortGridModel::BeginUpdate() { ++FUpdateDepth; }

void TStrSortGridModel::EndUpdate() {
    // An unmatched call does nothing, and of nested updates only the outermost one signals.
    if (FUpdateDepth == 0 || --FUpdateDepth > 0)
        return;
    emit headerDataChanged(Qt::Horizontal, 0, FColCount - 1);
    if (FRowCount > 1)
        emit dataChanged(index(0, 0), index(FRowCount - 2, FColCount - 1), {Qt::DisplayRole});
}

void TStrSortGridModel::SortRows(int a, int b, int c, bool ascending) {
    // The first sort starts from the rows in storage order; a later one starts from the order now
    // shown.
    if (FRowOf.empty()) {
        ReserveInHugePages(FRowOf, static_cast<size_t>(FRowCount));
        FRowOf.resize(static_cast<size_t>(FRowCount));
        // Each stretch numbers its rows from its own begin, so the result doesn't depend on how
        // the range is divided.
        RunOverStretches(FRowOf.size(), [&](size_t begin, size_t end) {
            std::iota(FRowOf.begin() + begin, FRowOf.begin() + end, static_cast<uint32_t>(begin));
        });
    }
    FWritesSinceSort = 0;
    FSorter.SortRows(FCells, static_cast<size_t>(FColCount), static_cast<size_t>(c),
                     static_cast<size_t>(a),
                     std::span<uint32_t>(FRowOf).subspan(a, static_cast<size_t>(b - a + 1)),
                     ascending);
    // These signals go out even while an update is open.
    if (a == 0)
        emit headerDataChanged(Qt::Horizontal, 0, FColCount - 1);
    const int top = std::max(a, 1) - 1;
    if (b - 1 >= top)
        emit dataChanged(index(top, 0), index(b - 1, FColCount - 1), {Qt::DisplayRole});
}

int TStrSortGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : FRowCount - 1;
}

int TStrSortGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : FColCount;
}

QVariant TStrSortGridModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    // The text is cut before it is decoded, so the cost follows FShownChars and not the cell's
    // length.
    return QString::fromStdString(
        Cp932ToUtf8(SjisPrefix(Cells(index.column(), index.row() + 1), FShownChars)));
}

QVariant TStrSortGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromStdString(Cp932ToUtf8(SjisPrefix(Cells(section, 0), FShownChars)));
}
