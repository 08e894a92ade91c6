#pragma once
// Lays a text document out a slice at a time, so that a long one never holds the window for
// long. Qt lays a large document out lazily: a screenful at once, then the rest on a timer, in
// steps that double up to 200,000 characters, each of which held the window for most of a
// second on a log of megabytes; and anything that needs a position near the end of the text
// (writing there, or putting the caret there) first lays out all the text before it in one go.
// This takes the timer's steps over with slices of at most SliceCharacters, and lays out what
// is left, slice by slice with the window's events run in between, for whoever is about to
// need the end.

#include <QObject>
#include <QPointer>

class QTextDocument;

class TSlicedLayout : public QObject {
public:
    // How much text one slice lays out, give or take a display block: about 20 ms of Qt's time.
    static constexpr int SliceCharacters = 16384;

    explicit TSlicedLayout(QTextDocument* document);

    // Where the text laid out so far ends: Qt lays a document out from its start, block by
    // block, so this is the start of the first block not laid out yet, or the end of the text.
    static int LaidOutEnd(const QTextDocument& document);
    // Whether the whole document is laid out.
    static bool Complete(const QTextDocument& document);

    // Lays out what is left, letting the window's events run between two slices. Events that
    // run then may change the document; the layout still ends complete.
    void Finish();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Lays out the next slice; false when no text could be laid out (nothing left, or the
    // document has no page to lay out on).
    bool LayOutSlice();

    QPointer<QTextDocument> FDocument;
    bool FFinishing = false;
};
