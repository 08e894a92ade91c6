#pragma once
// A push button drawn as a coloured panel with a caption. It has no frame while the pointer is
// away, rises when the pointer is over it or while it has the focus, and sinks while pressed.
// It can drop a menu down below itself and can lose clicks that arrive while its own click
// handler still runs.

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <QMenu>
class TCuteButtonTimer;

enum TPanelBevel { bvNone, bvLowered, bvRaised };
enum TTextLayout { tlTop, tlCenter, tlBottom };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// The keys and mouse buttons held right now, as the keyboard state reports them.
struct TShiftState {
    Qt::KeyboardModifiers Keys;
    Qt::MouseButtons Buttons;
};
TShiftState GetShiftState();

class TCuteButton : public QWidget {
    Q_OBJECT
public:
    explicit TCuteButton(QWidget* parent = nullptr);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& value);  // "&" marks the access letter
    QColor Color() const { return FColor; }
    void SetColor(const QColor& value);
    bool Flat() const { return FFlat; }
    void SetFlat(bool value);

    QColor BevelHighlightColor() const { return FBevelHighlightColor; }
    void SetBevelHighlightColor(const QColor& value);
    QColor BevelShadowColor() const { return FBevelShadowColor; }
    void SetBevelShadowColor(const QColor& value);
    int DropDownDelay() const { return FDropDownDelay; }
    void SetDropDownDelay(int value) { FDropDownDelay = value; }
    QMenu* DropDownMenu() const { return FDropDownMenu.data(); }  // not owned
    void SetDropDownMenu(QMenu* value);
    bool EgnoreContClick() const { return FEgnoreContClick; }
    void SetEgnoreContClick(bool value) { FEgnoreContClick = value; }
    bool TabFocusUp() const { return FTabFocusUp; }
    void SetTabFocusUp(bool value) { FTabFocusUp = value; }
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout value);
    int MarginX() const { return FMarginX; }
    void SetMarginX(int value);  // values below -1 are stored as -1 (no margin)
    int MarginY() const { return FMarginY; }
    void SetMarginY(int value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int value);
    TPanelBevel BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TPanelBevel value);
    TPanelBevel BevelInner() const { return FBevelInner; }
    void SetBevelInner(TPanelBevel value);
    bool TabStop() const { return focusPolicy() == Qt::StrongFocus; }
    void SetTabStop(bool value);

    // The drop-down menu has been shown; the next click does nothing.
    bool DroppedDown() const { return FDroppedDown; }
    // The timer of a delayed drop-down while one is pending, else null.
    TCuteButtonTimer* PendingTimer() const { return FTimer; }

    // Shows DropDownMenu below the button and returns when the menu closes.
    virtual void DropDown();
    // Clicks the button as the mouse, Space, Enter and the access letter do.
    void Click();

    // The caption as shown, without its access-letter mark.
    QString ShownCaption() const;
    // Where the caption is drawn while the button is up, how it is aligned there, and the font
    // that makes it fit: the button's own, or a smaller size of it where that would not fit.
    QRect CaptionRoom() const;
    int CaptionFlags() const;
    QFont CaptionFont() const;

    QSize sizeHint() const override { return {75, 25}; }

signals:
    void clicked();
    void mouseMoved(Qt::KeyboardModifiers shift, int x, int y);
    void mouseEntered(Qt::KeyboardModifiers shift, int x, int y);
    void mouseLeft(Qt::KeyboardModifiers shift, int x, int y);
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

protected:
    virtual void MouseEnter(const TShiftState& shift, int x, int y);
    virtual void MouseLeave(const TShiftState& shift, int x, int y);

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint& pos, bool second);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint& pos);
    void TimerExpired(TCuteButtonTimer* timer);
    void DestroyTimer();
    void PointerCrossed(bool inside, const QPoint& pos);
    void SetUp();  // the outer bevel of a button at rest under the pointer or focused
    bool IsActiveControl() const;
    void GrabAccessLetter();

    QString FCaption;
    QColor FColor;
    TAlignment FAlignment = taCenter;
    int FBevelWidth = 1;
    TPanelBevel FBevelOuter = bvNone;
    TPanelBevel FBevelInner = bvRaised;

    QColor FBevelShadowColor;
    QColor FBevelHighlightColor;
    int FDropDownDelay = 0;
    QPointer<QMenu> FDropDownMenu;
    bool FDroppedDown = false;
    bool FEgnoreContClick = false;
    bool FFlat = false;
    bool FSpaceDown = false;
    bool FTabFocusUp = true;
    TTextLayout FLayout = tlCenter;
    int FMarginX = -1;
    int FMarginY = -1;
    TCuteButtonTimer* FTimer = nullptr;

    bool FCaptured = false;         // a left press on the button has not been released yet
    bool FClickPending = false;     // a release inside now clicks
    bool FPointerInside = false;
    bool FClickHandlerOut = false;  // EgnoreContClick: the click handler is taken out
    int FShortcutId = 0;
};
