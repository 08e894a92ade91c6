#include "gui/input/TNameReadingGuesser.h"

#include "core/readings/GuessReading.h"
#include "gui/text/SjisQString.h"

#include <QEvent>
#include <QInputMethodEvent>
#include <QLineEdit>

#include <utility>

TNameReadingGuesser::TNameReadingGuesser(QLineEdit* name, QLineEdit* reading)
    : QObject(name), FName(name), FReading(reading) {
    FName->installEventFilter(this);
    connect(FName, &QLineEdit::textEdited, this, &TNameReadingGuesser::NameEdited);
    connect(FReading, &QLineEdit::textChanged, this, &TNameReadingGuesser::ReadingChanged);
}

bool TNameReadingGuesser::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FName) {
        switch (event->type()) {
        case QEvent::InputMethod:
            // The edit reports the commit as an edit of its own right after this: the input
            // method's reading is already on its way to the reading field.
            if (!static_cast<QInputMethodEvent*>(event)->commitString().isEmpty())
                FInputMethodCommit = true;
            break;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::Drop:
            // A commit that changed nothing left the mark behind; the user acts anew.
            FInputMethodCommit = false;
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TNameReadingGuesser::NameEdited(const QString& name) {
    if (std::exchange(FInputMethodCommit, false))
        return;
    if (!FReading->text().isEmpty() && FReading->text() != FLastGuess)
        return;
    const TCp932Encoding bytes = QStringToSjis(name);
    const std::optional<std::string> guess = bytes.Ok() ? GuessReading(bytes.Bytes) : std::nullopt;
    const QString shown = guess ? SjisToQString(*guess) : QString();
    FSettingGuess = true;
    FReading->setText(shown);
    FSettingGuess = false;
    FLastGuess = shown;
    if (!guess && !name.isEmpty())
        emit NoReadingFound(name);
}

void TNameReadingGuesser::ReadingChanged() {
    // Whatever else changed the reading field made it the user's, or a stored word's.
    if (!FSettingGuess)
        FLastGuess.clear();
}
