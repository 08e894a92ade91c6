#include "search/TFindListModel.h"

#include <QSize>

#include "words/SjisQString.h"

void TFindListModel::SetLines(std::vector<std::string> lines) {
    beginResetModel();
    FLines = std::move(lines);
    endResetModel();
}

int TFindListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(FLines.size());
}

QVariant TFindListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return SjisToQString(FLines[static_cast<size_t>(index.row())]);
    case Qt::SizeHintRole:
        // No width of its own: a row spans the list, and a long line is cut at its edge, where
        // the hint shows it whole.
        return QSize(0, FItemHeight);
    default:
        return {};
    }
}
