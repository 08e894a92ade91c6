// The flat colour button driven through real mouse and key events: bevel states, when it
// clicks and when it does not, the drop-down menu, lost clicks, the access letter and its pixels.
#define QTEST_QPA_MOUSE_HANDLING  // through the window: enter, leave and double clicks as for real
#include "gui/widgets/TCuteButton.h"
#include "gui/widgets/TCuteButtonTimer.h"

#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Each test builds its own shown and active window, with the text field holding the focus and the
// pointer away from the button. The button therefore starts flat, and any later bevel, click or
// focus comes from the test's own events.
struct TButtonFixture {
    TButtonFixture() {
        Window.resize(200, 100);
        Button.move(10, 10);
        Button.SetCaption("&Find");
        Other.setGeometry(10, 60, 100, 20);
        Window.show();
        Window.activateWindow();
        // Focus is only really held in an active window, so nothing below would mean anything
        // without it. qFatal ends the run, whereas a failed check here would only return from the
        // constructor and let the test go on.
        if (!QTest::qWaitForWindowActive(&Window))
            qFatal("the test window did not become active");
        // The tests read focus on the button as the effect of a gesture, so it has to begin
        // elsewhere.
        Other.setFocus();
        // Start with the pointer away from the button.
        QTest::mouseMove(&Window, QPoint(150, 90));
    }
    // Defaults() pins the button at 75 by 25, so (20, 12) is well inside. Outside() is past the
    // right edge but, with the button at (10, 10), falls on (130, 22) of the window: still within
    // its 200 by 100 and clear of the text field.
    QPoint Inside() const { return {20, 12}; }
    QPoint Outside() const { return {120, 12}; }  // in button coordinates

    // Declared first, so it is built before its two children and destroyed after them. The
    // children are members, not heap objects: they must leave their parent before it goes, or it
    // would try to delete them.
    QWidget Window;
    TCuteButton Button{&Window};
    QLineEdit Other{&Window};
};

// Delivers the event straight to the widget, past focus and shortcut handling, and returns once
// the handlers have run, so the caller can check state on the next line. The autoRepeat flag lets
// a test imitate a held key.
void SendKey(QWidget* to, QEvent::Type type, int key, bool autoRepeat = false) {
    QKeyEvent event(type, key, Qt::NoModifier, key == Qt::Key_Space ? " " : QString(), autoRepeat);
    QCoreApplication::sendEvent(to, &event);
}

// Pixels of `colour` inside the button, bevels excluded: their bounding box.
QRect PixelsOf(const QImage& image, const QColor& colour) {
    // Starts as a null rectangle, which uniting ignores: the first match becomes the box as it is,
    // and no match at all leaves it empty. Callers rely on isEmpty() for that.
    QRect box;
    // Two bevels of the default width 1 take two pixels at each edge, so skipping three clears
    // them. For a 75 by 25 button this scans x from 3 to 71 and y from 3 to 21. The colour must
    // match exactly, which is why callers turn antialiasing off.
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x)
            if (image.pixelColor(x, y) == colour)
                box |= QRect(x, y, 1, 1);
    return box;
}

}  // namespace

// Qt Test calls the private slots as tests, running a slot once per row when one of the same name
// ending in _data exists. The class has no fields, so no state passes from one test to the next
// through it.
class TCuteButtonTest : public QObject {
    Q_OBJECT
private slots:
    void Defaults();
    void MarginsBelowMinusOneAreStoredAsMinusOne();
    void MouseClicks_data();
    void MouseClicks();
    void ClickComesWhileTheButtonIsStillDown();
    void Keys_data();
    void Keys();
    void OuterBevelFollowsPointerAndFocus();
    void TabFocusUpOff();
    void DropDownAtOnceSwallowsTheNextClick();
    void DropDownAfterADelay();
    void EgnoreContClickLosesClicksDuringTheHandler_data();
    void EgnoreContClickLosesClicksDuringTheHandler();
    void AccessLetter();
    void PaintsBevels();
    void PressedCaptionShifts();
    void DisabledCaptionIsEngraved();
};

void TCuteButtonTest::Defaults() {
    TCuteButton b;
    QCOMPARE(b.size(), QSize(75, 25));
    QCOMPARE(b.TabStop(), true);
    QCOMPARE(b.TabFocusUp(), true);
    QCOMPARE(b.MarginX(), -1);
    QCOMPARE(b.MarginY(), -1);
    QCOMPARE(b.Layout(), tlCenter);
    QCOMPARE(b.Alignment(), taCenter);
    QCOMPARE(b.BevelWidth(), 1);
    QCOMPARE(b.BevelOuter(), bvNone);
    QCOMPARE(b.BevelInner(), bvRaised);
    QCOMPARE(b.DropDownDelay(), 0);
    QCOMPARE(b.DropDownMenu(), nullptr);
    QCOMPARE(b.EgnoreContClick(), false);
    QCOMPARE(b.Flat(), false);
    // The expected colours are read from the widget's palette, not written out, so the check holds
    // under any desktop style.
    QCOMPARE(b.Color(), b.palette().color(QPalette::Button));
    QCOMPARE(b.BevelHighlightColor(), b.palette().color(QPalette::Light));
    QCOMPARE(b.BevelShadowColor(), b.palette().color(QPalette::Dark));
    // Flat and the inner bevel go together: switching Flat on takes the inner bevel away, and
    // switching it off brings the raised one back.
    b.SetFlat(true);
    QCOMPARE(b.BevelInner(), bvNone);
    b.SetFlat(false);
    QCOMPARE(b.BevelInner(), bvRaised);
}

void TCuteButtonTest::MarginsBelowMinusOneAreStoredAsMinusOne() {
    TCuteButton b;
    // The first entry spells out the pair type that the plain braces after it are converted to.
    // The values cover both sides of the limit: -5 is raised to -1, while -1, 0 and 3 are kept.
    for (auto [given, stored] : {std::pair{-5, -1}, {3, 3}, {-1, -1}, {0, 0}}) {
        b.SetMarginX(given);
        b.SetMarginY(given);
        QCOMPARE(b.MarginX(), stored);
        QCOMPARE(b.MarginY(), stored);
    }
}

void TCuteButtonTest::MouseClicks_data() {
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("bevelAfter");
    QTest::newRow("click") << "click" << 1 << int(bvRaised);
    QTest::newRow("double click clicks once") << "double" << 1 << int(bvRaised);
    // The press focused the button and TabFocusUp is on, so it stays up.
    QTest::newRow("press inside, release outside") << "out" << 0 << int(bvRaised);
    QTest::newRow("right click focuses without lowering") << "right" << 0 << int(bvRaised);
}

void TCuteButtonTest::MouseClicks() {
    QFETCH(QString, gesture);
    QFETCH(int, clicks);
    QFETCH(int, bevelAfter);
    TButtonFixture f;
    QSignalSpy clicked(&f.Button, &TCuteButton::clicked);
    if (gesture == "click") {
        QTest::mouseClick(&f.Button, Qt::LeftButton, {}, f.Inside());
    } else if (gesture == "double") {
        // Two presses and two releases reach the button here, yet the row expects a single click.
        QTest::mouseDClick(&f.Button, Qt::LeftButton, {}, f.Inside());
    } else if (gesture == "out") {
        QTest::mousePress(&f.Button, Qt::LeftButton, {}, f.Inside());
        // The move comes before the release so that the button sees the pointer leave while still
        // pressed. The release outside still goes to the button, because the press captured the
        // mouse.
        QTest::mouseMove(&f.Button, f.Outside());
        QTest::mouseRelease(&f.Button, Qt::LeftButton, {}, f.Outside());
    } else {
        QTest::mousePress(&f.Button, Qt::RightButton, {}, f.Inside());
        // Checked while the right button is still held: after the release a button that had been
        // lowered would look raised too, and the difference would be lost.
        QCOMPARE(f.Button.BevelOuter(), bvRaised);  // focused, not lowered
        QTest::mouseRelease(&f.Button, Qt::RightButton, {}, f.Inside());
    }
    QCOMPARE(clicked.count(), clicks);
    // Holds for all four gestures, also for those that do not click.
    QVERIFY(f.Button.hasFocus());
    QCOMPARE(int(f.Button.BevelOuter()), bevelAfter);
}

void TCuteButtonTest::ClickComesWhileTheButtonIsStillDown() {
    TButtonFixture f;
    QStringList order;
    // The handlers note the bevel at the moment each signal arrives, since after the whole click
    // only the final state could be seen. Both sides of the comparison below format the enum as
    // its number, so the test does not depend on what that number is.
    connect(&f.Button, &TCuteButton::clicked, this,
            [&] { order << QString("click %1").arg(f.Button.BevelOuter()); });
    connect(&f.Button, &TCuteButton::mouseReleased, this,
            [&] { order << QString("release %1").arg(f.Button.BevelOuter()); });
    QTest::mouseClick(&f.Button, Qt::LeftButton, {}, f.Inside());
    QCOMPARE(order, QStringList({QString("click %1").arg(bvLowered), QString("release %1").arg(bvRaised)}));
}

void TCuteButtonTest::Keys_data() {
    QTest::addColumn<QString>("keys");  // d = down, u = up, r = auto-repeat; S = Space, E = Enter, A = a letter
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("bevelAfter");
    // There is no release in this row, so the click can only come from the press.
    QTest::newRow("Enter clicks on the press") << "dE" << 1 << int(bvRaised);
    QTest::newRow("every repeat of Enter clicks") << "dE rdE rdE uE" << 3 << int(bvRaised);
    QTest::newRow("Space clicks on release") << "dS uS" << 1 << int(bvRaised);
    // Auto-repeat arrives as pairs of release and press. Of the three releases here only the last
    // is not a repeat, and that one gives the single click.
    QTest::newRow("held Space clicks once") << "dS ruS rdS ruS rdS uS" << 1 << int(bvRaised);
    QTest::newRow("Space down holds the button down") << "dS" << 0 << int(bvLowered);
    // Pressing A lifts the button at once, and the Space release that follows finds no press to
    // complete.
    QTest::newRow("another key cancels Space") << "dS dA uA uS" << 0 << int(bvRaised);
}

void TCuteButtonTest::Keys() {
    QFETCH(QString, keys);
    QFETCH(int, clicks);
    QFETCH(int, bevelAfter);
    TButtonFixture f;
    // Focus alone raises the outer bevel, so bvRaised in the rows means the button is back at
    // rest, not that a key raised it.
    f.Button.setFocus();
    QSignalSpy clicked(&f.Button, &TCuteButton::clicked);
    for (QString step : keys.split(' ')) {
        const bool repeat = step.startsWith('r');
        // With the marker removed, the step has the same two letters as any other: "ruS" becomes
        // "uS", direction first and key second.
        if (repeat)
            step.remove(0, 1);
        const int key = step[1] == 'S' ? Qt::Key_Space : step[1] == 'E' ? Qt::Key_Return : Qt::Key_A;
        SendKey(&f.Button, step[0] == 'd' ? QEvent::KeyPress : QEvent::KeyRelease, key, repeat);
    }
    QCOMPARE(clicked.count(), clicks);
    QCOMPARE(int(f.Button.BevelOuter()), bevelAfter);
}

void TCuteButtonTest::OuterBevelFollowsPointerAndFocus() {
    TButtonFixture f;
    QSignalSpy entered(&f.Button, &TCuteButton::mouseEntered);
    QSignalSpy left(&f.Button, &TCuteButton::mouseLeft);
    QCOMPARE(f.Button.BevelOuter(), bvNone);

    QTest::mouseMove(&f.Button, QPoint(5, 6));
    QCOMPARE(f.Button.BevelOuter(), bvRaised);
    QCOMPARE(entered.count(), 1);
    // Arguments 1 and 2 of the signal are the pointer's position in button coordinates, here the
    // (5, 6) moved to above.
    QCOMPARE(entered[0][1].toInt(), 5);
    QCOMPARE(entered[0][2].toInt(), 6);
    QTest::mouseMove(&f.Button, f.Outside());
    QCOMPARE(f.Button.BevelOuter(), bvNone);
    QCOMPARE(left.count(), 1);

    // Pressed, the pointer leaves: the press focused the button, so leaving changes nothing.
    QTest::mousePress(&f.Button, Qt::LeftButton, {}, f.Inside());
    // Taken after the press, because bringing the pointer back onto the button may already have
    // counted as another enter. The checks below look only at the growth from here.
    const qsizetype enteredBefore = entered.count(), leftBefore = left.count();
    QTest::mouseMove(&f.Button, f.Outside());
    QCOMPARE(f.Button.BevelOuter(), bvLowered);
    QCOMPARE(left.count(), leftBefore + 1);
    QTest::mouseMove(&f.Button, f.Inside());
    QCOMPARE(f.Button.BevelOuter(), bvLowered);
    QCOMPARE(entered.count(), enteredBefore + 1);
    QTest::mouseRelease(&f.Button, Qt::LeftButton, {}, f.Inside());
    QCOMPARE(f.Button.BevelOuter(), bvRaised);

    // Focused by a click, it stays up when the pointer leaves; losing the focus flattens it.
    QTest::mouseMove(&f.Button, f.Outside());
    QCOMPARE(f.Button.BevelOuter(), bvRaised);
    f.Other.setFocus();
    QCOMPARE(f.Button.BevelOuter(), bvNone);
    f.Button.setFocus(Qt::TabFocusReason);
    QCOMPARE(f.Button.BevelOuter(), bvRaised);
}

void TCuteButtonTest::TabFocusUpOff() {
    TButtonFixture f;
    // With this off, focus no longer holds the bevel up, so the pointer alone decides. This is the
    // counterpart of the previous test, where the focused button stayed lowered or raised with the
    // pointer outside.
    f.Button.SetTabFocusUp(false);
    f.Button.setFocus(Qt::TabFocusReason);
    QCOMPARE(f.Button.BevelOuter(), bvNone);
    // Held, the pointer leaves (flat) and comes back (down again), leaves and lets go.
    QTest::mousePress(&f.Button, Qt::LeftButton, {}, f.Inside());
    QTest::mouseMove(&f.Button, f.Outside());
    QCOMPARE(f.Button.BevelOuter(), bvNone);
    QTest::mouseMove(&f.Button, f.Inside());
    QCOMPARE(f.Button.BevelOuter(), bvLowered);
    QTest::mouseMove(&f.Button, f.Outside());
    QTest::mouseRelease(&f.Button, Qt::LeftButton, {}, f.Outside());
    QCOMPARE(f.Button.BevelOuter(), bvNone);
    f.Button.setFocus();
    // The pointer is outside and focus does not count, so after the key press the bevel must be
    // flat again, where Keys() expects it raised.
    SendKey(&f.Button, QEvent::KeyPress, Qt::Key_Return);
    QCOMPARE(f.Button.BevelOuter(), bvNone);
}

void TCuteButtonTest::DropDownAtOnceSwallowsTheNextClick() {
    TButtonFixture f;
    QMenu menu;
    menu.addAction("item");
    QPoint shownAt;
    // aboutToShow comes before the menu is on screen, so its position is read from a zero timer
    // that fires once the menu's event loop runs. Closing it there is essential: the mouse press
    // below does not return while the menu is open.
    connect(&menu, &QMenu::aboutToShow, this, [&] {
        QTimer::singleShot(0, &menu, [&] {
            shownAt = menu.pos();
            menu.close();
        });
    });
    f.Button.SetDropDownMenu(&menu);
    QSignalSpy clicked(&f.Button, &TCuteButton::clicked);
    QSignalSpy released(&f.Button, &TCuteButton::mouseReleased);

    QTest::mousePress(&f.Button, Qt::LeftButton, {}, f.Inside());  // returns when the menu closed
    // The menu's top left corner meets the button's bottom left corner, (0, 25) in button
    // coordinates at the default height.
    QCOMPARE(shownAt, f.Button.mapToGlobal(QPoint(0, f.Button.height())));
    QVERIFY(f.Button.DroppedDown());
    QCOMPARE(released.count(), 1);  // the drop-down ends the press itself
    QCOMPARE(f.Button.BevelOuter(), bvRaised);
    QTest::mouseRelease(&f.Button, Qt::LeftButton, {}, f.Inside());  // the press is over: no click
    QCOMPARE(clicked.count(), 0);
    QVERIFY(f.Button.DroppedDown());

    // The next click, whenever it comes, only clears the flag. (Without a menu to drop now.)
    f.Button.SetDropDownMenu(nullptr);
    // This click is used up by clearing the flag, so the count stays 0; only the one after it is
    // reported and makes it 1.
    QTest::mouseClick(&f.Button, Qt::LeftButton, {}, f.Inside());
    QCOMPARE(clicked.count(), 0);
    QVERIFY(!f.Button.DroppedDown());
    QTest::mouseClick(&f.Button, Qt::LeftButton, {}, f.Inside());
    QCOMPARE(clicked.count(), 1);
}

void TCuteButtonTest::DropDownAfterADelay() {
    TButtonFixture f;
    QMenu menu;
    menu.addAction("item");
    int shown = 0;
    connect(&menu, &QMenu::aboutToShow, this, [&] {
        ++shown;
        QTimer::singleShot(0, &menu, &QMenu::close);
    });
    f.Button.SetDropDownMenu(&menu);
    // Long enough that the press and release below are over well before the timer could fire.
    f.Button.SetDropDownDelay(2000);

    // Released in time: the pending timer is destroyed and nothing drops down.
    QTest::mousePress(&f.Button, Qt::LeftButton, {}, f.Inside());
    // A QPointer turns null when its object is deleted, which is how the check after the release
    // can tell that the timer was destroyed and not merely stopped.
    QPointer<TCuteButtonTimer> timer = f.Button.PendingTimer();
    QVERIFY(timer);
    QCOMPARE(timer->CuteButton(), &f.Button);
    QCOMPARE(timer->interval(), 2000);
    QTest::mouseRelease(&f.Button, Qt::LeftButton, {}, f.Inside());
    QVERIFY(!timer);
    QCOMPARE(shown, 0);

    // Held: the menu drops down once the delay has passed.
    f.Button.SetDropDownDelay(20);
    QTest::mousePress(&f.Button, Qt::LeftButton, {}, f.Inside());
    // The timer needs a running event loop to fire. This macro keeps processing events until the
    // count is 1 or its timeout passes.
    QTRY_COMPARE(shown, 1);
    QCOMPARE(f.Button.PendingTimer(), nullptr);
    QVERIFY(f.Button.DroppedDown());
    // Ends the press, so the mouse button is not left held for the tests that follow.
    QTest::mouseRelease(&f.Button, Qt::LeftButton, {}, f.Inside());
}

void TCuteButtonTest::EgnoreContClickLosesClicksDuringTheHandler_data() {
    QTest::addColumn<bool>("ignore");
    QTest::addColumn<int>("clicks");
    QTest::newRow("on: the queued click is lost") << true << 1;
    QTest::newRow("off: the queued click runs later") << false << 2;
}

void TCuteButtonTest::EgnoreContClickLosesClicksDuringTheHandler() {
    QFETCH(bool, ignore);
    QFETCH(int, clicks);
    TButtonFixture f;
    f.Button.SetEgnoreContClick(ignore);
    f.Button.setFocus();
    int handled = 0;
    connect(&f.Button, &TCuteButton::clicked, this, [&] {
        // Posted, not sent: the key waits in the queue while the handler is still running, and the
        // queue owns the event. Only the first call posts, otherwise each click would cause
        // another.
        if (++handled == 1)  // the user presses Enter again while the handler works
            QCoreApplication::postEvent(&f.Button, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, {}));
    });
    SendKey(&f.Button, QEvent::KeyPress, Qt::Key_Return);
    // Delivers whatever is still queued. With the option off the waiting key clicks now and
    // handled becomes 2; with it on nothing is left to click and it stays 1.
    QCoreApplication::processEvents();
    QCOMPARE(handled, clicks);
    // Afterwards the handler is back in place.
    SendKey(&f.Button, QEvent::KeyPress, Qt::Key_Return);
    QCOMPARE(handled, clicks + 1);
}

void TCuteButtonTest::AccessLetter() {
    TButtonFixture f;
    QSignalSpy clicked(&f.Button, &TCuteButton::clicked);
    // The key goes to the text field, which has the focus, so the button can only be reached
    // through its access letter, the F of "&Find".
    QTest::keyClick(&f.Other, Qt::Key_F, Qt::AltModifier);
    QCOMPARE(clicked.count(), 1);
    QTest::keyClick(&f.Other, Qt::Key_X, Qt::AltModifier);
    QCOMPARE(clicked.count(), 1);

    f.Button.setEnabled(false);
    QTest::keyClick(&f.Other, Qt::Key_F, Qt::AltModifier);
    QCOMPARE(clicked.count(), 1);
    f.Button.setEnabled(true);

    // A new caption replaces the letter: F must stop working as soon as G starts.
    f.Button.SetCaption("&Go");
    QTest::keyClick(&f.Other, Qt::Key_F, Qt::AltModifier);
    QCOMPARE(clicked.count(), 1);
    QTest::keyClick(&f.Other, Qt::Key_G, Qt::AltModifier);
    QCOMPARE(clicked.count(), 2);

    // On a page that is not shown the letter does nothing.
    QWidget page(&f.Window);
    TCuteButton onPage(&page);
    onPage.SetCaption("&Hide");
    QSignalSpy pageClicked(&onPage, &TCuteButton::clicked);
    page.hide();
    QTest::keyClick(&f.Other, Qt::Key_H, Qt::AltModifier);
    QCOMPARE(pageClicked.count(), 0);
    // Only the page's visibility changes between the two key presses, so the click that now
    // arrives shows that being hidden was what held the letter back.
    page.show();
    QTest::keyClick(&f.Other, Qt::Key_H, Qt::AltModifier);
    QCOMPARE(pageClicked.count(), 1);
}

void TCuteButtonTest::PaintsBevels() {
    TCuteButton b;
    // An empty caption keeps text off the centre pixel sampled below.
    b.SetCaption("");
    b.SetColor(QColor(0, 255, 255));
    b.SetBevelHighlightColor(QColor(255, 0, 0));
    b.SetBevelShadowColor(QColor(0, 0, 255));
    const QColor hi(255, 0, 0), sh(0, 0, 255), face(0, 255, 255);
    // One row holds the two settings and the colours expected at six sampled pixels. A raised
    // bevel has highlight at the top left and shadow at the other three corners; a lowered one
    // swaps the two. The inner bevel stays raised even when the outer is lowered.
    struct Case {
        TPanelBevel outer;
        bool flat;
        QColor topLeft, topRight, bottomLeft, bottomRight, secondTopLeft, centre;
    } cases[] = {
        {bvNone, true, face, face, face, face, face, face},
        {bvNone, false, hi, sh, sh, sh, face, face},  // the inner bevel alone, at the edge
        {bvRaised, true, hi, sh, sh, sh, face, face},
        {bvRaised, false, hi, sh, sh, sh, hi, face},  // outer and inner, one inside the other
        {bvLowered, false, sh, hi, hi, hi, hi, face},
    };
    for (const Case& c : cases) {
        b.SetBevelOuter(c.outer);
        b.SetFlat(c.flat);
        const QImage image = b.grab().toImage();
        // Last column and row: 74 and 24 for the default size, which puts the centre sample at
        // (37, 12).
        const int r = image.width() - 1, bt = image.height() - 1;
        QCOMPARE(image.pixelColor(0, 0), c.topLeft);
        QCOMPARE(image.pixelColor(r, 0), c.topRight);
        QCOMPARE(image.pixelColor(0, bt), c.bottomLeft);
        QCOMPARE(image.pixelColor(r, bt), c.bottomRight);
        // Belongs to the second ring: the inner bevel when an outer one surrounds it, plain face
        // when there is just one bevel of width 1.
        QCOMPARE(image.pixelColor(1, 1), c.secondTopLeft);
        QCOMPARE(image.pixelColor(r / 2, bt / 2), c.centre);
    }
}

void TCuteButtonTest::PressedCaptionShifts() {
    TCuteButton b;
    QFont font = b.font();
    // Smoothed glyph edges would blend with the background, and PixelsOf() counts only exactly
    // black pixels.
    font.setStyleStrategy(QFont::NoAntialias);
    b.setFont(font);
    QPalette palette = b.palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    b.setPalette(palette);
    b.SetColor(Qt::yellow);
    b.SetCaption("Speak");
    for (TAlignment alignment : {taLeftJustify, taCenter}) {
        b.SetAlignment(alignment);
        // With the caption at the top, the two pixels lost there move it by the full two. Centred
        // vertically it would move by only part of that.
        b.SetLayout(tlTop);
        b.SetBevelOuter(bvNone);
        const QRect rest = PixelsOf(b.grab().toImage(), Qt::black);
        b.SetBevelOuter(bvLowered);
        const QRect pressed = PixelsOf(b.grab().toImage(), Qt::black);
        // Without this, a caption that was never drawn would give empty boxes to compare.
        QVERIFY(!rest.isEmpty());
        // The caption rectangle loses two pixels at the left and top: a left-aligned caption
        // moves by two, a centred one by half of that sideways.
        QCOMPARE(pressed.topLeft() - rest.topLeft(), QPoint(alignment == taLeftJustify ? 2 : 1, 2));
        b.SetBevelOuter(bvRaised);
        QCOMPARE(PixelsOf(b.grab().toImage(), Qt::black), rest);  // raised does not move it
    }
    // The loop ended with the centred alignment. Margins are measured from the left and top, so
    // both are set to that side first.
    b.SetAlignment(taLeftJustify);
    b.SetBevelOuter(bvNone);
    // Measured with both margins at the default -1. The caption then moves by exactly 5 and 4, not
    // 6 and 5, so -1 does not act as an offset of its own.
    const QRect noMargin = PixelsOf(b.grab().toImage(), Qt::black);
    b.SetMarginX(5);
    b.SetMarginY(4);
    QCOMPARE(PixelsOf(b.grab().toImage(), Qt::black).topLeft() - noMargin.topLeft(), QPoint(5, 4));
}

void TCuteButtonTest::DisabledCaptionIsEngraved() {
    TCuteButton b;
    QFont font = b.font();
    font.setStyleStrategy(QFont::NoAntialias);
    b.setFont(font);
    QPalette palette = b.palette();
    // Set without a colour group, so these apply to the disabled state too. The three differ from
    // each other and from the face colour, which lets each layer of the text be found by its
    // colour.
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Dark, QColor(128, 128, 128));
    palette.setColor(QPalette::WindowText, Qt::black);
    b.setPalette(palette);
    b.SetColor(QColor(0, 128, 128));
    // Takes away the inner bevel, leaving the caption as the only thing drawn on the face.
    b.SetFlat(true);
    b.SetCaption("Clear");
    // Shows that the white found later comes from the disabled drawing and is not there already.
    QVERIFY(PixelsOf(b.grab().toImage(), Qt::white).isEmpty());
    b.setEnabled(false);
    const QImage image = b.grab().toImage();
    const QRect dark = PixelsOf(image, QColor(128, 128, 128));
    const QRect light = PixelsOf(image, Qt::white);
    QVERIFY(!dark.isEmpty());
    // The normal caption colour must be gone entirely: the two engraved copies replace it, they
    // are not drawn over it.
    QVERIFY(PixelsOf(image, Qt::black).isEmpty());
    // The light copy lies one pixel down and right; the dark one covers the rest of it.
    QCOMPARE(light.bottomRight(), dark.bottomRight() + QPoint(1, 1));
}

QTEST_MAIN(TCuteButtonTest)
#include "tst_cutebutton.moc"
