#include "gui/text/TSingleLineFilter.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

TSingleLineFilter::TSingleLineFilter(QLineEdit* edit) : QObject(edit), FEdit(edit) {
    edit->installEventFilter(this);
}

QString TSingleLineFilter::FirstLine(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == u'\r' || text[i] == u'\n' || text[i] == QChar(u'\0'))
            return text.left(i);
    return text;
}

// Every way a text reaches the edit from outside goes through the edit's own paste or drop:
// the paste keys, the middle button (the X11 selection), the context menu and a drop. Each is
// taken here and handed on with the text cut.
bool TSingleLineFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != FEdit || FEdit->isReadOnly())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
            Paste(QClipboard::Clipboard);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
            QGuiApplication::clipboard()->supportsSelection()) {
            FEdit->deselect();
            Paste(QClipboard::Selection);
            return true;
        }
        break;
    case QEvent::Drop:
        return Drop(event);
    case QEvent::ContextMenu:
        if (FEdit->contextMenuPolicy() == Qt::DefaultContextMenu) {
            ShowContextMenu(event);
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void TSingleLineFilter::Paste(QClipboard::Mode mode) {
    const QString text = QGuiApplication::clipboard()->text(mode);
    if (!text.isEmpty() || FEdit->hasSelectedText())
        FEdit->insert(FirstLine(text));
}

bool TSingleLineFilter::Drop(QEvent* event) {
    auto* drop = static_cast<QDropEvent*>(event);
    const QString text = drop->mimeData()->text();
    const QString firstLine = FirstLine(text);
    if (firstLine.size() == text.size())
        return false; // nothing to cut: the edit drops it as it always does
    QMimeData cut;
    cut.setText(firstLine);
    QDropEvent cutDrop(drop->position(), drop->possibleActions(), &cut, drop->buttons(),
                       drop->modifiers(), drop->type());
    cutDrop.setDropAction(drop->dropAction());
    QCoreApplication::sendEvent(FEdit, &cutDrop); // passes this filter: nothing left to cut
    drop->setDropAction(cutDrop.dropAction());
    drop->setAccepted(cutDrop.isAccepted());
    return true;
}

void TSingleLineFilter::ShowContextMenu(QEvent* event) {
    QMenu* menu = FEdit->createStandardContextMenu();
    // The menu's paste item (known by the edit's own caption for it, the shortcut after a tab)
    // pastes through this filter instead of straight in.
    const QString pasteCaption = QLineEdit::tr("&Paste");
    for (QAction* action : menu->actions()) {
        if (action->text() == pasteCaption || action->text().startsWith(pasteCaption + u'\t')) {
            disconnect(action, &QAction::triggered, FEdit, nullptr);
            connect(action, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
}
