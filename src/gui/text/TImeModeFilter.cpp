#include "gui/text/TImeModeFilter.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QWidget>

#include "gui/text/SjisQString.h"

TImeModeFilter::TImeModeFilter(QWidget* edit, TConversion convert)
    : QObject(edit), FEdit(edit), FConvert(std::move(convert)) {
    edit->installEventFilter(this);
}

bool TImeModeFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != FEdit || event->type() != QEvent::InputMethod)
        return QObject::eventFilter(watched, event);
    const auto* im = static_cast<QInputMethodEvent*>(event);
    if (im->commitString().isEmpty())
        return false;
    // A commit with no CP932 form is left as it is: registering refuses it and says why.
    const TCp932Encoding committed = InputTextToSjis(im->commitString());
    if (!committed.Ok())
        return false;
    const QString converted = SjisToQString(FConvert(committed.Bytes));
    if (converted == im->commitString())
        return false;
    QInputMethodEvent replacement(im->preeditString(), im->attributes());
    replacement.setCommitString(converted, im->replacementStart(), im->replacementLength());
    // The replacement passes this filter again and goes through unchanged.
    QCoreApplication::sendEvent(FEdit, &replacement);
    return true;
}
