#pragma once
// What the main window lends every tab: the boxes, the status bar, the run's random generator,
// the idle remarks and the one guard around every handler. A tab holds nothing of another tab;
// what it needs from the window it asks for here.

#include <QString>
#include <functional>
#include <utility>

#include "core/words/TRandom.h"
#include "gui/dialogs/TDialogs.h"

class QWidget;

class TTabServices {
public:
    virtual ~TTabServices() = default;

    virtual TDialogs& Dialogs() = 0;
    virtual void StatusText(const QString& text) = 0;
    virtual QString StatusText() const = 0;
    // The status bar itself, for a long command that must see its progress painted.
    virtual QWidget* StatusBar() = 0;
    virtual TRandom& RandomGenerator() = 0;
    // Whether `page` is the tab the user sees now.
    virtual bool IsCurrentPage(const QWidget* page) const = 0;
    // A long command holds the idle remarks back, so they do not hide what it says.
    virtual void PauseIdleRemarks() = 0;
    virtual void ResumeIdleRemarks() = 0;
    // Runs one command; an error of the program ends it and is shown in the error box.
    virtual void RunGuarded(const std::function<void()>& command) = 0;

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
};
