/*
 * Puts the popup's actions on the control itself, opens the popup where a context menu is asked
 * for, and filters the control's events so that a matching menu shortcut wins. The actions are
 * registered once, in the constructor, so the popup must be filled before the binding is made;
 * their shortcuts are read again at each key press.
 */
#include "gui/widgets/TPopupBinding.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QKeyEvent>
#include <QMenu>

TPopupBinding::TPopupBinding(QWidget* control, QMenu* popup)
    : QObject(control), FControl(control), FPopup(popup) {
    for (QAction* action : popup->actions()) {
        if (action->isSeparator())
            continue;
        action->setShortcutContext(Qt::WidgetShortcut);
        control->addAction(action);
    }
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    // Scroll views report the click in their viewport's coordinates.
    auto* scrollArea = qobject_cast<QAbstractScrollArea*>(control);
    QWidget* area = scrollArea ? scrollArea->viewport() : control;
    connect(control, &QWidget::customContextMenuRequested, this,
            [this, area](const QPoint& at) { FPopup->popup(area->mapToGlobal(at)); });
    control->installEventFilter(this);
}

bool TPopupBinding::eventFilter(QObject* watched, QEvent* event) {
    if (watched != FControl || event->type() != QEvent::ShortcutOverride)
        return false;
    // Left unaccepted, the key goes to the menu's shortcut instead of the control's own editing.
    auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (const QAction* action : FPopup->actions()) {
        if (!action->shortcut().isEmpty() && action->shortcut() == pressed) {
            event->ignore();
            // Returning true keeps the control from seeing the event and accepting it, which would
            // turn the key into ordinary input.
            return true;
        }
    }
    return false;
}
