#pragma once
// The lines of the result list, kept as the searches wrote them (CP932 bytes) and written out
// and decoded only for the rows the view draws: a vowel search over a big word list writes
// millions of lines, and turning them all into QStrings up front would cost more than the
// search itself.

#include <QAbstractListModel>
#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/search/TFindLines.h"

class TDictionary;
class TWordNotebook;

// Where a reference dictionary's lines begin: the row of its header. Lines after it name that
// dictionary's words; lines before the first header, the notebook's. The dictionary is not kept
// open by its lines: once closed, they name nothing.
struct TLineSection {
    size_t HeaderRow;
    std::weak_ptr<const TDictionary> Dictionary;
};

// The word a line names: the notebook's word `Index` (no Dictionary), or a dictionary's.
struct TLineWord {
    std::shared_ptr<const TDictionary> Dictionary;
    int Index;
};

class TFindListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    const TFindLines& Lines() const { return FLines; }
    // `sections` in row order; none: every line is the notebook's, as without dictionaries.
    // The lines replaced are emptied and kept as the spare lines.
    void SetLines(TFindLines lines, std::vector<TLineSection> sections = {});
    // Every line gone, the spare lines too.
    void Clear();
    // No lines, but with the memory of lines this list showed before: a Find that writes its
    // lines into them writes millions of lines into memory already there instead of fresh.
    TFindLines TakeSpareLines() { return std::exchange(FSpare, TFindLines()); }
    // Header and none lines, and lines of a dictionary closed since, name no word.
    std::optional<TLineWord> WordAt(size_t row) const;

    // The notebook whose words the lines name, for the tool tip of a word line (its name,
    // reading, vowels and label). Lines written before its words last changed show no tip: their
    // index may name another word by now.
    void SetNotebook(const TWordNotebook* notebook) { FNotebook = notebook; }

    // Every row asks for this height; the view reads it from the first row alone.
    void SetItemHeight(int pixels) { FItemHeight = pixels; }
    // How many characters of a line the list can show at most: a name of megabytes is decoded
    // and drawn only as far as it can be seen.
    void SetShownChars(int chars) { FShownChars = static_cast<size_t>(std::max(chars, 1)); }

    // A text shown on hover (the list's hint, a tool tip) in full, unless it is longer than any
    // screen could show: then its first characters and an ellipsis. A name of megabytes would
    // otherwise freeze the window while Qt lays out the tip.
    static QString HoverText(std::string_view cp932);
    // Line `row` as the list's hint shows it.
    QString HoverLine(int row) const;

    // The view asks for the index of every row each time it lays the list out; for millions of
    // lines the base class's checks through rowCount and columnCount cost more than the rows.
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QString WordToolTip(size_t row) const;

    TFindLines FLines;
    TFindLines FSpare; // no lines: the memory of lines shown before
    std::vector<TLineSection> FSections;
    int FItemHeight = 12;
    const TWordNotebook* FNotebook = nullptr;
    unsigned long long FWordsVersion = 0; // the words' version when the lines were written
    size_t FShownChars = 256;
};
