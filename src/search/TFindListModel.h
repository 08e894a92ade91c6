#pragma once
// The lines of the result list, kept as the searches wrote them (CP932 bytes) and decoded only
// for the rows the view draws: a vowel search over a big word list writes hundreds of thousands
// of lines, and turning them all into QStrings up front would cost more than the search itself.

#include <QAbstractListModel>
#include <string>
#include <vector>

class TFindListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    const std::vector<std::string>& Lines() const { return FLines; }
    void SetLines(std::vector<std::string> lines);
    void Clear() { SetLines({}); }

    // Every row asks for this height; the view reads it from the first row alone.
    void SetItemHeight(int pixels) { FItemHeight = pixels; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<std::string> FLines;
    int FItemHeight = 12;
};
