#include "gui/widgets/TCompoString.h"

#include "core/readings/GuessReading.h"
#include "core/text/SjisText.h"
#include "gui/text/SjisQString.h"

#include <QInputMethodEvent>

namespace {

bool IsKana(char32_t c) {
    return (c >= 0x3041 && c <= 0x3096)     // hiragana
           || c == 0x309B || c == 0x309C    // voicing marks
           || (c >= 0x30A1 && c <= 0x30FA)  // katakana
           || c == 0x30FC                   // long-vowel mark
           || (c >= 0xFF66 && c <= 0xFF9F); // half-width katakana
}

bool IsAllKana(const QString& text) {
    if (text.isEmpty())
        return false;
    for (char32_t c : text.toUcs4())
        if (!IsKana(c))
            return false;
    return true;
}

// The reading in the form the program has always received it in: half-width katakana, CP932,
// converted as the sound searches convert their text (ゔ is ｳﾞ).
std::string HalfWidthReading(const QString& kana) {
    const TCp932Encoding encoded = InputTextToSjis(kana);
    return encoded.Ok() ? ToHalfWidthKana(encoded.Bytes) : std::string();
}

}  // namespace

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
            const QString& commit = im->commitString();
            // A picked prediction can be longer than what was typed; the guess reads it whole.
            const std::string reading =
                IsAllKana(commit) ? HalfWidthReading(commit)
                                  : CommitReading(InputTextToSjis(commit).Bytes,
                                                  HalfWidthReading(FKanaPreedit));
            FKanaPreedit.clear();
            if (FOnCompositionStr)
                FOnCompositionStr(this, reading);
        }
        // An event may commit one text and start composing the next: its preedit is new.
        if (IsAllKana(im->preeditString()))
            FKanaPreedit = im->preeditString();
        // The preedit emptied without a commit: the user threw the composition away (Esc, or
        // Backspace over it). Its kana must not become the reading of the next commit. Input
        // methods send a commit before they clear the preedit, so no commit loses its reading.
        else if (im->preeditString().isEmpty() && im->commitString().isEmpty())
            FKanaPreedit.clear();
    }
    return QObject::eventFilter(watched, event);
}
