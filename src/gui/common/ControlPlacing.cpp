// The layout helpers every tab places its controls with.

#include "gui/common/ControlPlacing.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QMenu>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "gui/widgets/TCuteButton.h"
#include "gui/widgets/TPushButton.h"

namespace {

// The same picture drawn at twice the size, for a screen with two device pixels to a pixel
// (QT_SCALE_FACTOR=2): "Rabbit0.png" -> "Rabbit0@2x.png".
QString TwiceTheSize(const QString& resource) {
    return resource.chopped(4) + QStringLiteral("@2x.png");
}

} // namespace

void Describe(QWidget* control, const QString& name, const QString& description) {
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}

QFont PixelFont(const QString& family, int pixels) {
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

QAction* MenuItem(QMenu* menu, const char* name, const QString& caption,
                  const QKeySequence& shortcut) {
    auto* action = Named(new QAction(caption, menu), name);
    action->setShortcut(shortcut);
    menu->addAction(action);
    return action;
}

QAction* Separator(QMenu* menu, const char* name) {
    auto* action = Named(new QAction(menu), name);
    action->setSeparator(true);
    menu->addAction(action);
    return action;
}

QImage Picture(const QString& resource) {
    if (qApp->devicePixelRatio() > 1) {
        QImage sharp(TwiceTheSize(resource));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2);
            return sharp;
        }
    }
    return QImage(resource);
}

// The icon holds both sizes of each half and shows the one that suits the screen.
QIcon ButtonIcon(const QString& resource) {
    QIcon icon;
    for (const QString& file : {resource, TwiceTheSize(resource)}) {
        const QPixmap picture(file);
        const int side = picture.height();
        for (auto [left, mode] : {std::pair{0, QIcon::Normal}, std::pair{side, QIcon::Disabled}}) {
            QPixmap half = picture.copy(left, 0, side, side);
            half.setDevicePixelRatio(side / 16.0);
            icon.addPixmap(half, mode);
        }
    }
    return icon;
}

QToolButton* ToolButton(QWidget* page, const char* name, int left, int top,
                        const QString& resource, const QString& hint) {
    auto* button = Placed(new QToolButton(page), name, left, top, 16, 16);
    button->setAutoRaise(true);
    button->setIcon(ButtonIcon(resource));
    button->setIconSize(QSize(16, 16));
    button->setToolTip(hint);
    Describe(button, hint);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Buttons without a place in the Tab cycle still take the focus when clicked.
TPushButton* PushButton(QWidget* page, const char* name, const QString& caption, int left,
                        int top, int width, int height) {
    auto* button = Placed(new TPushButton(caption, page), name, left, top, width, height);
    button->setFocusPolicy(Qt::ClickFocus);
    button->setAutoDefault(false);
    return button;
}

QComboBox* DropDownList(QWidget* page, const char* name, int left, int top, int width,
                        const QStringList& items) {
    auto* combo = Placed(new QComboBox(page), name, left, top, width, 22);
    combo->setEditable(false);
    combo->addItems(items);
    for (int i = 0; i < combo->count(); ++i)
        combo->setItemData(i, QSize(width, 16), Qt::SizeHintRole);
    // Nothing is typed into a drop-down list, so it never starts the input method.
    combo->setAttribute(Qt::WA_InputMethodEnabled, false);
    return combo;
}

TCuteButton* CuteButton(QWidget* page, const char* name, const QString& caption, int left, int top,
                        int width, int height, const QColor& color, bool flat) {
    auto* button = Placed(new TCuteButton(page), name, left, top, width, height);
    button->SetCaption(caption);
    button->SetColor(color);
    button->SetFlat(flat);
    return button;
}

void FillPage(QWidget* page, QWidget* widget) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(widget);
}
