#include "gui/widgets/TCompoString.h"

#include "core/readings/InputMethodReading.h"

#include <QInputMethodEvent>

TCompoString::TCompoString(QObject* owner) : QObject(owner) {}

TCompoString::~TCompoString() {
    if (FControl)
        FControl->removeEventFilter(this);
}

void TCompoString::SetControl(QWidget* control) {
    if (control == FControl)
        return;
    if (FControl)
        FControl->removeEventFilter(this);
    FControl = control;
    FKanaPreedit.clear();
    if (FControl)
        FControl->installEventFilter(this);
}

bool TCompoString::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FControl && event->type() == QEvent::InputMethod) {
        const auto* im = static_cast<QInputMethodEvent*>(event);
        if (!im->commitString().isEmpty()) {
            const std::string reading =
                InputMethodReading(im->commitString().toStdString(), FKanaPreedit);
            FKanaPreedit.clear();
            if (FOnCompositionStr)
                FOnCompositionStr(this, reading);
        }
        // An event may commit one text and start composing the next: its preedit is new.
        const std::string preedit = im->preeditString().toStdString();
        if (IsAllKana(preedit))
            FKanaPreedit = preedit;
        // The preedit emptied without a commit: the user threw the composition away (Esc, or
        // Backspace over it). Its kana must not become the reading of the next commit. Input
        // methods send a commit before they clear the preedit, so no commit loses its reading.
        else if (preedit.empty() && im->commitString().isEmpty())
            FKanaPreedit.clear();
    }
    return QObject::eventFilter(watched, event);
}
