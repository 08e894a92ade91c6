#include "search/TFindList.h"

#include <QHelpEvent>
#include <QToolTip>

#include "search/TFindListModel.h"

namespace {

constexpr int ItemHeight = 12;

} // namespace

TFindList::TFindList(QWidget* parent) : QListView(parent), FModel(new TFindListModel(this)) {
    FModel->SetItemHeight(ItemHeight);
    setModel(FModel);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
}

const std::vector<std::string>& TFindList::Lines() const {
    return FModel->Lines();
}

void TFindList::SetLines(std::vector<std::string> lines) {
    FModel->SetLines(std::move(lines));
}

void TFindList::Clear() {
    FModel->Clear();
}

int TFindList::ItemIndex() const {
    const QModelIndexList selected = selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TFindList::SetItemIndex(int row) {
    if (row < 0 || row >= Count())
        clearSelection();
    else
        setCurrentIndex(FModel->index(row));
}

void TFindList::mouseDoubleClickEvent(QMouseEvent* event) {
    QListView::mouseDoubleClickEvent(event);
    emit DblClick();
}

bool TFindList::viewportEvent(QEvent* event) {
    // The item view would ask each row for a tip of its own; this list has one for all rows.
    if (event->type() == QEvent::ToolTip) {
        if (toolTip().isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), toolTip(), viewport());
        return true;
    }
    return QListView::viewportEvent(event);
}
