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

const TFindLines& TFindList::Lines() const {
    return FModel->Lines();
}

int TFindList::Count() const {
    return static_cast<int>(Lines().size());
}

void TFindList::SetLines(TFindLines lines) {
    FModel->SetLines(std::move(lines));
}

void TFindList::Clear() {
    FModel->Clear();
}

void TFindList::SetWordList(const TTangoList* words) {
    FModel->SetWordList(words);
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

QString TFindList::HoverLine(int row) const {
    return FModel->HoverLine(row);
}

void TFindList::mouseDoubleClickEvent(QMouseEvent* event) {
    QListView::mouseDoubleClickEvent(event);
    emit DblClick();
}

void TFindList::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    // No character is narrower than a pixel, and a line is never scrolled sideways: a line
    // shows at most as many characters as the list is wide.
    FModel->SetShownChars(viewport()->width());
}

bool TFindList::viewportEvent(QEvent* event) {
    // A word line tells about its word; elsewhere the list's one hint shows, as it always has.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        QString tip = indexAt(help->pos()).data(Qt::ToolTipRole).toString();
        if (tip.isEmpty())
            tip = toolTip();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, viewport());
        return true;
    }
    return QListView::viewportEvent(event);
}
