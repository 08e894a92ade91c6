#pragma once
// The search tab's result list: a list box of text lines over TFindListModel, so that a result
// of every word twice (some 462,000 lines for a big word list) shows at once and scrolls freely.
// The lines stay CP932 bytes; only the rows on screen are decoded. Like a classic list box it
// has one selected line (ItemIndex, -1 for none) and one hint for the whole list, the toolTip,
// shown wherever the pointer rests over it, except over a word line, which tells about its word.

#include <QListView>

#include "search/TFindLines.h"

class TFindListModel;
class TTangoList;

class TFindList : public QListView {
    Q_OBJECT
public:
    explicit TFindList(QWidget* parent);

    const TFindLines& Lines() const;
    int Count() const;
    // Replaces every line; nothing is selected afterwards.
    void SetLines(TFindLines lines);
    void Clear();
    // The words the lines name: hovering a word line shows its name, reading, vowels and label.
    void SetWordList(const TTangoList* words);

    int ItemIndex() const;
    void SetItemIndex(int row);
    // Line `row` as the list's hint shows it: whole unless longer than any screen could show.
    QString HoverLine(int row) const;

signals:
    // A double click anywhere on the list, on a line or below the last one.
    void DblClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    TFindListModel* FModel;
};
