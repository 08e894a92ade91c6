/*
 * Keeps the result lines as bytes and turns them into text, a row size or a tooltip when the view
 * asks for that role. A tooltip goes from the line to its word through WordTip, as long as the
 * word list has not changed since SetLines.
 */
#include "search/TFindListModel.h"

#include <QSize>

#include "search/WordTip.h"
#include "words/SjisQString.h"
#include "words/SjisText.h"
#include "words/TTangoList.h"

void TFindListModel::SetLines(std::vector<std::string> lines) {
    beginResetModel();
    FLines = std::move(lines);
    // Remembers the list state these indexes belong to: after a change an index could name another
    // word, so WordToolTip then returns nothing.
    FWordsVersion = FWords ? FWords->Version() : 0;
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
        return SjisToQString(SjisPrefix(FLines[static_cast<size_t>(index.row())], FShownChars));
    case Qt::SizeHintRole:
        // No width of its own: a row spans the list, and a long line is cut at its edge, where
        // the hint shows it whole.
        return QSize(0, FItemHeight);
    case Qt::ToolTipRole:
        return WordToolTip(FLines[static_cast<size_t>(index.row())]);
    default:
        return {};
    }
}

QString TFindListModel::HoverText(std::string_view cp932) {
    constexpr size_t longestShown = 1000;
    const std::string_view shown = SjisPrefix(cp932, longestShown);
    // A shorter prefix means text was dropped, and only then is the ellipsis added.
    if (shown.size() == cp932.size())
        return SjisToQString(shown);
    return SjisToQString(shown) + QStringLiteral("…");
}

QString TFindListModel::WordToolTip(const std::string& line) const {
    if (!FWords || FWords->Version() != FWordsVersion)
        return {};
    const std::optional<TWordTip> tip = WordTip(*FWords, line);
    if (!tip)
        return {};
    const std::string_view vowels = SjisPrefix(tip->Vowels, 1000);
    // One arg call fills all four places, so a "%2" inside a name is not taken for a placeholder.
    return QStringLiteral("名前: %1\nカナ: %2\n母音: %3\n品詞: %4")
        .arg(HoverText(tip->Name), HoverText(tip->Kana),
             QString::fromLatin1(vowels.data(), static_cast<qsizetype>(vowels.size())), HoverText(tip->Hinsi));
}
