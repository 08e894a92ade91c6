/*
 * Holds the result lines as one flat column of rows and answers the view's questions about them on
 * demand. SetLines installs new lines together with their dictionary sections and the notebook's
 * word version, and parks the replaced lines as the spare. Display text goes straight from a line
 * to a decoded string, while a tool tip first resolves the row through WordAt, then looks that
 * word up in the notebook or a dictionary. SetNotebook must come before SetLines, since the
 * version is taken there.
 */
#include "gui/search/TFindListModel.h"

#include <QSize>

#include "core/dictionaries/TDictionary.h"
#include "core/search/WordTip.h"
#include "core/text/SjisText.h"
#include "core/words/TTangoList.h"
#include "gui/notebook/TWordNotebook.h"
#include "gui/text/SjisQString.h"

namespace {

// No screen shows more of a hovered text than this.
constexpr size_t HoverChars = 1000;

} // namespace

void TFindListModel::SetLines(TFindLines lines, std::vector<TLineSection> sections) {
    beginResetModel();
    std::swap(FLines, lines);
    FSections = std::move(sections);
    // The version is read now, not when the search ran, so the words must not change between
    // writing the lines and this call; otherwise stale indexes would pass as current in
    // WordToolTip.
    FWordsVersion = FNotebook ? FNotebook->Words().Version() : 0;
    endResetModel();
    lines.Clear();
    FSpare = std::move(lines);
}

void TFindListModel::Clear() {
    SetLines(TFindLines());
    // SetLines has just parked the old lines as the spare; replacing it afterwards lets their
    // memory go too.
    FSpare = TFindLines();
}

QModelIndex TFindListModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column != 0 || parent.isValid() || static_cast<size_t>(row) >= FLines.size())
        return {};
    return createIndex(row, column);
}

int TFindListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(FLines.size());
}

QVariant TFindListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return SjisToQString(FLines.Line(static_cast<size_t>(index.row()), FShownChars));
    case Qt::SizeHintRole:
        // No width of its own: a row spans the list, and a long line is cut at its edge, where
        // the hint shows it whole.
        return QSize(0, FItemHeight);
    case Qt::ToolTipRole:
        return WordToolTip(static_cast<size_t>(index.row()));
    default:
        return {};
    }
}

QString TFindListModel::HoverText(std::string_view cp932) {
    const std::string_view shown = SjisPrefix(cp932, HoverChars);
    if (shown.size() == cp932.size())
        return SjisToQString(shown);
    return SjisToQString(shown) + QStringLiteral("…");
}

QString TFindListModel::HoverLine(int row) const {
    // One character more than is shown tells whether the line goes on.
    return HoverText(FLines.Line(static_cast<size_t>(row), HoverChars + 1));
}

std::optional<TLineWord> TFindListModel::WordAt(size_t row) const {
    const std::optional<int> index = FLines.Index(row);
    if (!index)
        return std::nullopt;
    // Finds the first section whose header lies below the row, so the one before it owns the row.
    // With headers at rows 10 and 25, row 12 stops at 25 and steps back to 10, while row 9 stops
    // at the first section and is the notebook's.
    const auto after = std::upper_bound(
        FSections.begin(), FSections.end(), row,
        [](size_t r, const TLineSection& section) { return r < section.HeaderRow; });
    if (after == FSections.begin())
        return TLineWord{nullptr, *index};
    std::shared_ptr<const TDictionary> dictionary = std::prev(after)->Dictionary.lock();
    if (!dictionary)
        return std::nullopt;
    return TLineWord{std::move(dictionary), *index};
}

QString TFindListModel::WordToolTip(size_t row) const {
    const std::optional<TLineWord> word = WordAt(row);
    if (!word)
        return {};
    // A dictionary never changes; the notebook's lines are stale once its words changed.
    if (!word->Dictionary && (!FNotebook || FNotebook->Words().Version() != FWordsVersion))
        return {};
    // The shared pointer in the word keeps a dictionary alive until the tip is built, even if it
    // is closed meanwhile.
    const std::optional<TWordTip> tip =
        WordTip(word->Dictionary ? word->Dictionary->Words() : FNotebook->Words(), word->Index);
    if (!tip)
        return {};
    const std::string_view vowels = SjisPrefix(tip->Vowels, HoverChars);
    // One arg call fills all four places at once, so a "%2" inside a name stays plain text.
    return QStringLiteral("名前: %1\nカナ: %2\n母音: %3\n品詞: %4")
        .arg(HoverText(tip->Name), HoverText(tip->Kana),
             QString::fromLatin1(vowels.data(), static_cast<qsizetype>(vowels.size())), HoverText(tip->Hinsi));
}
