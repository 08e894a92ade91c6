/*
 * Filters the whole application's events while a Find runs, so the window can repaint between
 * dictionaries without the user changing anything. GoOn runs the waiting events, eventFilter drops
 * the input among them and notes Esc in FStopped, and GoOn's answer carries that to the search.
 */
#include "gui/search/TFindProgress.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

#include "gui/common/TTabServices.h"

namespace {

// What the user does to the window: all of it waits out the Find, but Esc.
bool IsUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

} // namespace

TFindProgress::TFindProgress(TTabServices& services)
    : FServices(services), FStatusBefore(services.StatusText()) {
    QCoreApplication::instance()->installEventFilter(this);
}

TFindProgress::~TFindProgress() {
    QCoreApplication::instance()->removeEventFilter(this);
    FServices.StatusText(FStopped ? QStringLiteral("検索を中止しました。") : FStatusBefore);
}

bool TFindProgress::GoOn(size_t searched, size_t dictionaries) {
    if (!FStopped) {
        // `searched` counts the dictionaries already done, so 0 of 200 shows as 1/200.
        FServices.StatusText(QStringLiteral("検索中 辞書%1/%2 Escで中止")
                                 .arg(searched + 1)
                                 .arg(dictionaries));
        // eventFilter runs inside this call, so an Esc handled here already makes this GoOn return
        // false.
        QCoreApplication::processEvents();
    }
    return !FStopped;
}

bool TFindProgress::eventFilter(QObject* watched, QEvent* event) {
    if (!IsUserInput(event->type()))
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        FStopped = true;
    // A close event starts out accepted, so swallowing it is not enough: it must be ignored for
    // the window to stay open.
    event->ignore();
    return true;
}
