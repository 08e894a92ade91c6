#include "gui/common/TTabServices.h"

#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <exception>

TTabServices::TTabServices(TDialogs& dialogs, QStatusBar* statusBar, QTabWidget* pages,
                           QTimer* idleTimer)
    : FDialogs(dialogs), FStatusBar(statusBar), FPages(pages), FIdleTimer(idleTimer) {}

void TTabServices::StatusText(const QString& text) {
    // The window is narrow and cuts a long text; resting the pointer on the bar shows it whole.
    FStatusBar->setToolTip(text);
    if (text.isEmpty())
        FStatusBar->clearMessage();
    else
        FStatusBar->showMessage(text);
}

QString TTabServices::StatusText() const {
    return FStatusBar->currentMessage();
}

QWidget* TTabServices::StatusBar() {
    return FStatusBar;
}

bool TTabServices::IsCurrentPage(const QWidget* page) const {
    return FPages->currentWidget() == page;
}

void TTabServices::PauseIdleRemarks() {
    FIdleTimer->stop();
}

void TTabServices::ResumeIdleRemarks() {
    FIdleTimer->start();
}

void TTabServices::RunGuarded(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& error) {
        // TLopkinError carries the program's own text; anything else (memory running out on a
        // huge file) still ends only this command.
        FDialogs.ErrorBox(QString::fromUtf8(error.what()));
    }
}
