#include "gui/widgets/TSlicedLayout.h"

#include <QAbstractEventDispatcher>
#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimerEvent>

namespace {

// A block is laid out once it has lines: even an empty one gets one.
bool IsLaidOut(const QTextBlock& block) {
    return block.layout()->lineCount() > 0;
}

// The layout's lazy steps run on its one timer with an interval; the other, which reports the
// document's new size, fires at once.
bool IsLazyLayoutStep(const QObject* layout, int timerId) {
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(layout->thread());
    if (!dispatcher)
        return false;
    for (const QAbstractEventDispatcher::TimerInfo& timer : dispatcher->registeredTimers(const_cast<QObject*>(layout))) {
        if (timer.timerId == timerId)
            return timer.interval > 0;
    }
    return false;
}

} // namespace

TSlicedLayout::TSlicedLayout(QTextDocument* document) : QObject(document), FDocument(document) {
    document->documentLayout()->installEventFilter(this);
}

int TSlicedLayout::LaidOutEnd(const QTextDocument& document) {
    // The laid-out blocks are the first ones: the first block without lines is found by halves.
    int laidOut = 0; // blocks known to be laid out
    int notYet = document.blockCount(); // the first block known not to be, or the count
    while (laidOut < notYet) {
        const int middle = laidOut + (notYet - laidOut) / 2;
        if (IsLaidOut(document.findBlockByNumber(middle)))
            laidOut = middle + 1;
        else
            notYet = middle;
    }
    return notYet == document.blockCount() ? document.characterCount()
                                           : document.findBlockByNumber(notYet).position();
}

bool TSlicedLayout::Complete(const QTextDocument& document) {
    return IsLaidOut(document.lastBlock());
}

void TSlicedLayout::Finish() {
    // An event run between two slices may close the window and take the document with it.
    const QPointer<TSlicedLayout> alive(this);
    const bool finishing = FFinishing; // an event run in between may finish it too
    FFinishing = true;
    while (LayOutSlice() && !Complete(*FDocument)) {
        QCoreApplication::processEvents();
        if (!alive)
            return;
    }
    FFinishing = finishing;
}

bool TSlicedLayout::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Timer || !IsLazyLayoutStep(watched, static_cast<QTimerEvent*>(event)->timerId()))
        return false;
    // While the rest is being finished, the slices come from there, one between two turns of
    // the window's events. A step that could not be taken here is left to Qt.
    return FFinishing || LayOutSlice();
}

bool TSlicedLayout::LayOutSlice() {
    if (!FDocument)
        return false;
    QTextDocument& document = *FDocument;
    const int from = LaidOutEnd(document);
    int laidOut = from;
    // Asking where the first block not laid out lies makes Qt lay out up to its end, in the
    // same steps its own timer takes from where the last one stopped, but without doubling them.
    while (laidOut < document.characterCount() && laidOut - from < SliceCharacters) {
        document.documentLayout()->blockBoundingRect(document.findBlock(laidOut));
        const int now = LaidOutEnd(document);
        if (now <= laidOut)
            break;
        laidOut = now;
    }
    return laidOut > from;
}
