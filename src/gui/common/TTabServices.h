#pragma once
// What the main window lends every tab: the boxes, the status bar, the run's random generator,
// the idle remarks and the one guard around every handler. A tab holds nothing of another tab;
// what it needs from the window it asks for here.

#include <QString>
#include <functional>
#include <utility>

#include "core/base/TRandom.h"
#include "gui/dialogs/TDialogs.h"

class QStatusBar;
class QTabWidget;
class QTimer;
class QWidget;

class TTabServices {
public:
    TTabServices(TDialogs& dialogs, QStatusBar* statusBar, QTabWidget* pages, QTimer* idleTimer);

    TDialogs& Dialogs() { return FDialogs; }
    void StatusText(const QString& text);
    QString StatusText() const;
    // The status bar itself, for a long command that must see its progress painted.
    QWidget* StatusBar();
    // The run's one random generator, seeded once at start-up.
    TRandom& RandomGenerator() { return FRandom; }
    // Whether `page` is the tab the user sees now.
    bool IsCurrentPage(const QWidget* page) const;
    // A long command holds the idle remarks back, so they do not hide what it says.
    void PauseIdleRemarks();
    void ResumeIdleRemarks();
    // Runs one command; an error of the program ends it and is shown in the error box.
    void RunGuarded(const std::function<void()>& command);

    void WarnBox(const QString& text) { Dialogs().WarnBox(text); }
    int Random(int n) { return RandomGenerator().Random(n); }

    // Wraps a handler for connect(): the handler runs inside RunGuarded, so no exception ever
    // unwinds through Qt's frames (Debian builds Qt without exception support).
    template <class TOwner, class... Args>
    auto Guard(TOwner* owner, void (TOwner::*handler)(Args...)) {
        return [this, owner, handler](Args... args) {
            RunGuarded([&] { (owner->*handler)(args...); });
        };
    }
    template <class F>
    auto Guard(F command) {
        return [this, command](auto&&... args)
                   -> decltype(command(std::forward<decltype(args)>(args)...), void()) {
            RunGuarded([&] { command(std::forward<decltype(args)>(args)...); });
        };
    }

private:
    TDialogs& FDialogs;
    QStatusBar* FStatusBar;
    QTabWidget* FPages;
    QTimer* FIdleTimer;
    TRandom FRandom;
};
