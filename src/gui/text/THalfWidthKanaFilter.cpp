#include "gui/text/THalfWidthKanaFilter.h"

#include <QInputMethodEvent>
#include <QWidget>

#include "core/text/SjisText.h"
#include "gui/text/SjisQString.h"

THalfWidthKanaFilter::THalfWidthKanaFilter(QWidget* edit) : QObject(edit) {
    edit->installEventFilter(this);
}

bool THalfWidthKanaFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != parent() || event->type() != QEvent::InputMethod)
        return false;
    auto* input = static_cast<QInputMethodEvent*>(event);
    if (input->commitString().isEmpty())
        return false;
    // A commit with a character that has no Shift-JIS form goes in as it is: Find names that
    // character to the user instead of searching for a changed text.
    const TCp932Encoding commit = InputTextToSjis(input->commitString());
    if (commit.Ok())
        input->setCommitString(SjisToQString(ToHalfWidthSearchText(commit.Bytes)),
                               input->replacementStart(), input->replacementLength());
    return false;
}
