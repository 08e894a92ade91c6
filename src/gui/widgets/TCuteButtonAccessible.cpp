/*
 * Presents the button to Qt's accessibility layer: the factory wraps it, and the overrides answer
 * name and action requests from the button's current state.
 */
#include "gui/widgets/TCuteButtonAccessible.h"

#include "gui/widgets/TCuteButton.h"

TCuteButtonAccessible::TCuteButtonAccessible(TCuteButton* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

QAccessibleInterface* TCuteButtonAccessible::Factory(const QString& className, QObject* object) {
    if (className == QLatin1String("TCuteButton") && object && object->isWidgetType())
        return new TCuteButtonAccessible(static_cast<TCuteButton*>(object));
    // Null leaves the object to Qt's other factories.
    return nullptr;
}

TCuteButton* TCuteButtonAccessible::Button() const {
    return static_cast<TCuteButton*>(widget());
}

QString TCuteButtonAccessible::text(QAccessible::Text kind) const {
    // A name set explicitly on the widget wins over the caption.
    if (kind == QAccessible::Name && Button()->accessibleName().isEmpty())
        return Button()->ShownCaption();
    return QAccessibleWidget::text(kind);
}

QStringList TCuteButtonAccessible::actionNames() const {
    return {pressAction()};
}

void TCuteButtonAccessible::doAction(const QString& action) {
    // Click() itself does not check whether the button is enabled.
    if (action == pressAction() && Button()->isEnabled())
        Button()->Click();
}
