#include "gui/widgets/TCuteButton.h"

#include "gui/widgets/TCuteButtonAccessible.h"
#include "gui/widgets/TCuteButtonTimer.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMetaMethod>
#include <QPainter>
#include <QShortcutEvent>

TShiftState GetShiftState() {
    return {QGuiApplication::queryKeyboardModifiers(), QGuiApplication::mouseButtons()};
}

namespace {

// One 3-D frame of `width` lines, each one pixel inside the previous one; the top-right and
// bottom-left corner pixels take the bottom-and-right colour. `r` shrinks by `width`.
void Frame3D(QPainter& p, QRect& r, const QColor& topLeft, const QColor& bottomRight, int width) {
    for (int i = 0; i < width; ++i) {
        const int l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
        p.fillRect(l, t, 1, b - t, topLeft);
        p.fillRect(l, t, rt - l, 1, topLeft);
        p.fillRect(rt, t, 1, b - t + 1, bottomRight);
        p.fillRect(l, b, rt - l + 1, 1, bottomRight);
        r.adjust(1, 1, -1, -1);
    }
}

bool ChangesFocusInForm(Qt::FocusReason reason) {
    // Switching windows or opening a pop-up keeps the form's focused control where it is.
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace

TCuteButton::TCuteButton(QWidget* parent)
    : QWidget(parent),
      FColor(palette().color(QPalette::Button)),
      FBevelShadowColor(palette().color(QPalette::Dark)),
      FBevelHighlightColor(palette().color(QPalette::Light)) {
    static const bool accessible = (QAccessible::installFactory(TCuteButtonAccessible::Factory), true);
    Q_UNUSED(accessible);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    resize(75, 25);
}

QString TCuteButton::ShownCaption() const {
    // "&&" shows one ampersand; a single "&" marks the access letter and is not shown.
    QString shown;
    for (qsizetype i = 0; i < FCaption.size(); ++i) {
        if (FCaption[i] == QLatin1Char('&') && ++i == FCaption.size())
            break;
        shown += FCaption[i];
    }
    return shown;
}

void TCuteButton::SetCaption(const QString& value) {
    if (value == FCaption)
        return;
    FCaption = value;
    GrabAccessLetter();
    update();
}

void TCuteButton::GrabAccessLetter() {
    if (FShortcutId != 0)
        releaseShortcut(FShortcutId);
    FShortcutId = 0;
    const QKeySequence letter = QKeySequence::mnemonic(FCaption);
    if (!letter.isEmpty())
        FShortcutId = grabShortcut(letter);
}

void TCuteButton::SetColor(const QColor& value) {
    if (value == FColor)
        return;
    FColor = value;
    update();
}

void TCuteButton::SetFlat(bool value) {
    if (value == FFlat)
        return;
    FFlat = value;
    SetBevelInner(value ? bvNone : bvRaised);
}

void TCuteButton::SetBevelHighlightColor(const QColor& value) {
    if (value == FBevelHighlightColor)
        return;
    FBevelHighlightColor = value;
    update();
}

void TCuteButton::SetBevelShadowColor(const QColor& value) {
    if (value == FBevelShadowColor)
        return;
    FBevelShadowColor = value;
    update();
}

void TCuteButton::SetDropDownMenu(QMenu* value) {
    if (value == FDropDownMenu)
        return;
    FDropDownMenu = value;
    update();
}

void TCuteButton::SetLayout(TTextLayout value) {
    if (value == FLayout)
        return;
    FLayout = value;
    update();
}

void TCuteButton::SetMarginX(int value) {
    value = std::max(value, -1);
    if (value == FMarginX)
        return;
    FMarginX = value;
    update();
}

void TCuteButton::SetMarginY(int value) {
    value = std::max(value, -1);
    if (value == FMarginY)
        return;
    FMarginY = value;
    update();
}

void TCuteButton::SetAlignment(TAlignment value) {
    if (value == FAlignment)
        return;
    FAlignment = value;
    update();
}

void TCuteButton::SetBevelWidth(int value) {
    value = std::max(value, 1);
    if (value == FBevelWidth)
        return;
    FBevelWidth = value;
    update();
}

void TCuteButton::SetBevelOuter(TPanelBevel value) {
    if (value == FBevelOuter)
        return;
    FBevelOuter = value;
    update();
}

void TCuteButton::SetBevelInner(TPanelBevel value) {
    if (value == FBevelInner)
        return;
    FBevelInner = value;
    update();
}

void TCuteButton::SetTabStop(bool value) {
    // A button off the Tab cycle still takes the focus when pressed.
    setFocusPolicy(value ? Qt::StrongFocus : Qt::ClickFocus);
}

void TCuteButton::SetUp() { SetBevelOuter(FTabFocusUp ? bvRaised : bvNone); }

bool TCuteButton::IsActiveControl() const { return window()->focusWidget() == this; }

void TCuteButton::Click() {
    if (FDroppedDown) {
        FDroppedDown = false;
        return;
    }
    if (!FEgnoreContClick) {
        emit clicked();
        return;
    }
    // A click that comes while the handler is out finds no handler and is lost.
    if (FClickHandlerOut)
        return;
    static const QMetaMethod clickedSignal = QMetaMethod::fromSignal(&TCuteButton::clicked);
    if (!isSignalConnected(clickedSignal))
        return;
    QPointer<TCuteButton> self(this);
    FClickHandlerOut = true;
    emit clicked();
    QCoreApplication::processEvents();
    if (self)
        FClickHandlerOut = false;
}

void TCuteButton::DropDown() {
    if (!FDropDownMenu)
        return;
    const QPoint below = mapToGlobal(QPoint(0, height()));
    FDroppedDown = true;
    QPointer<TCuteButton> self(this);
    FDropDownMenu->exec(below);
    if (self)
        MouseUp(Qt::LeftButton, Qt::NoModifier, QPoint(0, 0));
}

void TCuteButton::TimerExpired(TCuteButtonTimer* timer) {
    // The press has ended: the timer runs on until a release destroys it.
    if (!FCaptured)
        return;
    FTimer = nullptr;
    timer->stop();
    timer->deleteLater();  // it is still sending the signal that brought us here
    DropDown();
    FCaptured = false;
}

void TCuteButton::DestroyTimer() {
    delete FTimer;
    FTimer = nullptr;
}

void TCuteButton::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint& pos,
                            bool second) {
    setFocus(Qt::MouseFocusReason);
    if (button == Qt::LeftButton) {
        SetBevelOuter(bvLowered);
        FCaptured = true;
    }
    // The second press of a double click gives no click.
    FClickPending = button == Qt::LeftButton && !second;
    QPointer<TCuteButton> self(this);
    emit mousePressed(button, shift, pos.x(), pos.y());
    if (!self || button != Qt::LeftButton || !FDropDownMenu)
        return;
    if (FDropDownDelay <= 0) {
        DropDown();
    } else if (!FTimer) {
        FTimer = new TCuteButtonTimer(this);
        FTimer->setInterval(FDropDownDelay);
        connect(FTimer, &QTimer::timeout, this, [this, timer = FTimer] { TimerExpired(timer); });
        FTimer->start();
    }
}

void TCuteButton::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint& pos) {
    if (button == Qt::LeftButton) {
        if (rect().contains(pos) || (FTabFocusUp && IsActiveControl()))
            SetBevelOuter(bvRaised);
        else
            SetBevelOuter(bvNone);
    }
    QPointer<TCuteButton> self(this);
    emit mouseReleased(button, shift, pos.x(), pos.y());
    if (!self)
        return;
    DestroyTimer();
    // Releasing the capture ends the press: a release still to come clicks nothing.
    FCaptured = false;
    FClickPending = false;
}

void TCuteButton::mousePressEvent(QMouseEvent* event) {
    MouseDown(event->button(), event->modifiers(), event->position().toPoint(), false);
}

void TCuteButton::mouseDoubleClickEvent(QMouseEvent* event) {
    MouseDown(event->button(), event->modifiers(), event->position().toPoint(), true);
}

void TCuteButton::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // The click comes first, so the button is still lowered while the click handler runs.
    if (event->button() == Qt::LeftButton && FClickPending && rect().contains(pos)) {
        FClickPending = false;
        QPointer<TCuteButton> self(this);
        Click();
        if (!self)
            return;
    }
    if (event->button() == Qt::LeftButton)
        FClickPending = false;
    MouseUp(event->button(), event->modifiers(), pos);
}

void TCuteButton::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    QPointer<TCuteButton> self(this);
    emit mouseMoved(event->modifiers(), pos.x(), pos.y());
    // While a press holds the mouse, Qt reports no crossings; the button still rises when the
    // pointer leaves and sinks again when it comes back.
    if (self && event->buttons() != Qt::NoButton)
        PointerCrossed(rect().contains(pos), pos);
}

void TCuteButton::PointerCrossed(bool inside, const QPoint& pos) {
    if (inside == FPointerInside)
        return;
    FPointerInside = inside;
    if (inside)
        MouseEnter(GetShiftState(), pos.x(), pos.y());
    else
        MouseLeave(GetShiftState(), pos.x(), pos.y());
}

void TCuteButton::keyPressEvent(QKeyEvent* event) {
    QWidget::keyPressEvent(event);
    if (!isEnabled())
        return;
    switch (event->key()) {
    case Qt::Key_Space:
        SetBevelOuter(bvLowered);
        FSpaceDown = true;
        event->accept();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Every key repeat of Enter clicks again.
        SetBevelOuter(bvLowered);
        QPointer<TCuteButton> self(this);
        Click();
        if (self)
            SetUp();
        event->accept();
        break;
    }
    default:
        if (FSpaceDown) {
            FSpaceDown = false;
            SetUp();
        }
        break;
    }
}

void TCuteButton::keyReleaseEvent(QKeyEvent* event) {
    QWidget::keyReleaseEvent(event);
    // Held keys repeat as release-press pairs here; only the real release counts.
    if (event->isAutoRepeat() || event->key() != Qt::Key_Space || !FSpaceDown)
        return;
    FSpaceDown = false;
    QPointer<TCuteButton> self(this);
    Click();
    if (self)
        SetUp();
    event->accept();
}

void TCuteButton::focusInEvent(QFocusEvent* event) {
    if (ChangesFocusInForm(event->reason()) && FTabFocusUp)
        SetBevelOuter(bvRaised);
    QWidget::focusInEvent(event);
}

void TCuteButton::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (ChangesFocusInForm(event->reason()))
        SetBevelOuter(bvNone);
}

void TCuteButton::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    PointerCrossed(true, event->position().toPoint());
}

void TCuteButton::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    PointerCrossed(false, mapFromGlobal(QCursor::pos()));
}

// A drag that started elsewhere never reaches here: while a drag runs, Qt sends the widgets under
// the pointer drag events instead of enter and leave, so the button neither rises nor reports it.
void TCuteButton::MouseEnter(const TShiftState& shift, int x, int y) {
    QPointer<TCuteButton> self(this);
    emit mouseEntered(shift.Keys, x, y);
    if (self)
        SetBevelOuter(shift.Buttons & Qt::LeftButton ? bvLowered : bvRaised);
}

void TCuteButton::MouseLeave(const TShiftState& shift, int x, int y) {
    QPointer<TCuteButton> self(this);
    emit mouseLeft(shift.Keys, x, y);
    if (self && !(hasFocus() && FTabFocusUp))
        SetBevelOuter(bvNone);
}

void TCuteButton::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        update();
}

bool TCuteButton::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut
        && static_cast<QShortcutEvent*>(event)->shortcutId() == FShortcutId) {
        if (isEnabled() && parentWidget() && parentWidget()->isVisible())
            Click();
        return true;
    }
    return QWidget::event(event);
}

void TCuteButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, FColor);
    auto bevel = [&](TPanelBevel kind) {
        if (kind == bvRaised)
            Frame3D(p, r, FBevelHighlightColor, FBevelShadowColor, FBevelWidth);
        else if (kind == bvLowered)
            Frame3D(p, r, FBevelShadowColor, FBevelHighlightColor, FBevelWidth);
    };
    bevel(FBevelOuter);
    bevel(FBevelInner);

    QRect t = CaptionRoom();
    if (FBevelOuter == bvLowered)
        t.adjust(2, 2, 0, 0);  // the caption sinks with the button
    const int flags = CaptionFlags();
    p.setFont(CaptionFont());
    if (isEnabled()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(t, flags, FCaption);
    } else {
        // Engraved: a light copy one pixel down and right, the dark copy on top.
        p.setPen(palette().color(QPalette::Light));
        p.drawText(t.translated(1, 1), flags, FCaption);
        p.setPen(palette().color(QPalette::Dark));
        p.drawText(t, flags, FCaption);
    }
}

int TCuteButton::CaptionFlags() const {
    int flags = Qt::TextSingleLine | Qt::TextShowMnemonic;
    switch (FAlignment) {
    case taLeftJustify:
        flags |= Qt::AlignLeft;
        break;
    case taRightJustify:
        flags |= Qt::AlignRight;
        break;
    case taCenter:
        flags |= Qt::AlignHCenter;
        break;
    }
    switch (FLayout) {
    case tlTop:
        flags |= Qt::AlignTop;
        break;
    case tlBottom:
        flags |= Qt::AlignBottom;
        break;
    case tlCenter:
        flags |= Qt::AlignVCenter;
        break;
    }
    return flags;
}

QRect TCuteButton::CaptionRoom() const {
    // The caption's place does not depend on what the outer bevel shows at the moment.
    const int inset = FFlat ? FBevelWidth : 2 * FBevelWidth;
    QRect t = rect().adjusted(inset, inset, -inset, -inset);
    if (FAlignment == taLeftJustify && FMarginX != -1)
        t.setLeft(t.left() + FMarginX);
    if (FAlignment == taRightJustify && FMarginX != -1)
        t.setRight(t.right() - FMarginX);
    if (FLayout == tlTop && FMarginY != -1)
        t.setTop(t.top() + FMarginY);
    if (FLayout == tlBottom && FMarginY != -1)
        t.setBottom(t.bottom() - FMarginY);
    return t;
}

QFont TCuteButton::CaptionFont() const {
    // The layout was drawn with fonts narrower than their stand-ins here: where the caption
    // would not fit its button, it is set a size smaller until it does, rather than clipped.
    constexpr int SmallestPixels = 7;
    QFont fitted = font();
    const QRect room = CaptionRoom();
    const int flags = CaptionFlags();
    if (fitted.pixelSize() <= 0)
        fitted.setPixelSize(QFontInfo(fitted).pixelSize());
    while (fitted.pixelSize() > SmallestPixels) {
        const QRect needed = QFontMetrics(fitted).boundingRect(room, flags, FCaption);
        if (needed.width() <= room.width() && needed.height() <= room.height())
            break;
        fitted.setPixelSize(fitted.pixelSize() - 1);
    }
    return fitted;
}
