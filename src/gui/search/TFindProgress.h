#pragma once
// A Find over the reference dictionaries while it runs: the status bar says which dictionary of
// how many is being searched, and Esc gives the Find up. Two hundred dictionaries take minutes,
// and a window that neither paints nor listens all that time looks dead.
//
// Between dictionaries the window's events run, so it repaints and Esc gets through. Every other
// key, click and the window's closing are dropped until the Find ends: the words and the
// dictionaries the search walks must not change under it. One dictionary is searched whole
// before Esc is looked at.

#include <QObject>
#include <QString>
#include <cstddef>

class TTabServices;

class TFindProgress : public QObject {
public:
    // From here until the object goes, the user can only press Esc.
    explicit TFindProgress(TTabServices& services);
    // The status bar says again what it said before, unless the Find was given up.
    ~TFindProgress() override;

    // SearchBeside's question before each dictionary: false once Esc was pressed.
    bool GoOn(size_t searched, size_t dictionaries);
    bool Stopped() const { return FStopped; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TTabServices& FServices;
    QString FStatusBefore;
    bool FStopped = false;
};
