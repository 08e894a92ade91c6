#include "gui/widgets/TStrSortGridModel.h"

#include "core/words/Cp932Codec.h"
#include "core/words/SjisText.h"

#include <algorithm>

TStrSortGridModel::TStrSortGridModel(QObject* parent) : QAbstractTableModel(parent) {
    FCells.Resize(1);
}

bool TStrSortGridModel::Contains(int ACol, int ARow) const {
    return ACol >= 0 && ACol < FColCount && ARow >= 0 && ARow < FRowCount;
}

void TStrSortGridModel::Reshape(int rows, int cols) {
    const size_t cells = static_cast<size_t>(rows) * cols;
    if (cols == FColCount) {
        FCells.Resize(cells);
        if (!FObjects.empty())
            FObjects.resize(cells, nullptr);
    } else {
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
    }
    FRowCount = rows;
    FColCount = cols;
}

void TStrSortGridModel::SetRowCount(int n) {
    n = std::max(n, 1);  // the header row always exists
    if (n == FRowCount)
        return;
    if (n > FRowCount) {
        beginInsertRows({}, FRowCount - 1, n - 2);
        Reshape(n, FColCount);
        endInsertRows();
    } else {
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
    FCells.Set(at, value);
    CellChanged(ACol, ARow);
}

void* TStrSortGridModel::Objects(int ACol, int ARow) const {
    return Contains(ACol, ARow) && !FObjects.empty() ? FObjects[At(ACol, ARow)] : nullptr;
}

void TStrSortGridModel::SetObjects(int ACol, int ARow, void* object) {
    if (!Contains(ACol, ARow))
        return;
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
    if (FUpdateDepth == 0 || --FUpdateDepth > 0)
        return;
    emit headerDataChanged(Qt::Horizontal, 0, FColCount - 1);
    if (FRowCount > 1)
        emit dataChanged(index(0, 0), index(FRowCount - 2, FColCount - 1), {Qt::DisplayRole});
}

void TStrSortGridModel::SortRows(int a, int b, int c, bool ascending) {
    const std::vector<uint32_t>& order =
        FSorter.SortRows(FCells, static_cast<size_t>(FColCount), static_cast<size_t>(c),
                         static_cast<size_t>(a), static_cast<size_t>(b - a + 1), ascending);
    RowsMoved(a, order);
}

void TStrSortGridModel::RowsMoved(int a, const std::vector<uint32_t>& order) {
    if (!FObjects.empty()) {
        const size_t first = static_cast<size_t>(a) * FColCount;
        std::vector<void*> objects(order.size() * FColCount);
        for (size_t i = 0; i < order.size(); ++i)
            std::copy_n(FObjects.begin() + first + order[i] * FColCount, FColCount,
                        objects.begin() + i * FColCount);
        std::copy(objects.begin(), objects.end(), FObjects.begin() + first);
    }
    if (a == 0)
        emit headerDataChanged(Qt::Horizontal, 0, FColCount - 1);
    const int top = std::max(a, 1) - 1;
    const int bottom = a + static_cast<int>(order.size()) - 2;
    if (bottom >= top)
        emit dataChanged(index(top, 0), index(bottom, FColCount - 1), {Qt::DisplayRole});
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
    return QString::fromStdString(
        Cp932ToUtf8(SjisPrefix(Cells(index.column(), index.row() + 1), FShownChars)));
}

QVariant TStrSortGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromStdString(Cp932ToUtf8(SjisPrefix(Cells(section, 0), FShownChars)));
}
