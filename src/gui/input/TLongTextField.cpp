#include "gui/input/TLongTextField.h"

#include <QLineEdit>

#include <limits>

#include "core/text/SjisText.h"
#include "gui/text/SjisQString.h"

TLongTextField::TLongTextField(QLineEdit* edit) : QObject(edit), FEdit(edit) {
    // The line edit's own limit would cut a longer paste without a word.
    edit->setMaxLength(std::numeric_limits<int>::max());
    connect(edit, &QLineEdit::textChanged, this, &TLongTextField::TextChanged);
}

bool TLongTextField::Show(const std::string& bytes) {
    const std::string_view shown = SjisPrefix(bytes, ShownChars);
    FCut = false;
    FEdit->setText(SjisToQString(shown));
    FCut = shown.size() < bytes.size();
    FShown = FCut ? FEdit->text() : QString();
    FWhole = FCut ? bytes : std::string();
    if (FCut)
        FEdit->setCursorPosition(0);
    return FCut;
}

void TLongTextField::TextChanged(const QString& text) {
    // Emptied, the field starts afresh: nothing of the long text is left to lose.
    if (FCut && text.isEmpty()) {
        FCut = false;
        FShown.clear();
        FWhole.clear();
    }
}

bool TLongTextField::CutTextChanged() const {
    return FCut && FEdit->text() != FShown;
}

TCp932Encoding TLongTextField::Text() const {
    if (FCut && !CutTextChanged())
        return TCp932Encoding{FWhole, {}};
    return QStringToSjis(FEdit->text());
}
