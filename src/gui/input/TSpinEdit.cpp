#include "gui/input/TSpinEdit.h"

#include <QLineEdit>

#include <algorithm>
#include <climits>

namespace {

// Digits and signs in their full-width forms (what an input method or a Japanese document
// gives) as ASCII, one character for one, so positions in the text stay where they were.
QString AsciiDigits(QString text) {
    for (QChar& c : text) {
        if (c >= QChar(0xFF10) && c <= QChar(0xFF19))
            c = QChar(u'0' + (c.unicode() - 0xFF10));
        else if (c == QChar(0xFF0D) || c == QChar(0x2212)) // full-width hyphen-minus, minus sign
            c = u'-';
        else if (c == QChar(0xFF0B))
            c = u'+';
    }
    return text;
}

} // namespace

TSpinEdit::TSpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
    setKeyboardTracking(true);
    lineEdit()->setText(QStringLiteral("0"));
    connect(lineEdit(), &QLineEdit::textChanged, this, &TSpinEdit::changed);
}

int TSpinEdit::Value() const {
    bool ok = false;
    const int value = AsciiDigits(text()).trimmed().toInt(&ok);
    return ok ? value : FMinValue;
}

void TSpinEdit::SetValue(int value) {
    if (FMinValue != FMaxValue)
        value = std::clamp(value, FMinValue, FMaxValue);
    // QLineEdit stays silent when the text does not change, so an equal value runs nothing.
    lineEdit()->setText(QString::number(value));
}

void TSpinEdit::stepBy(int steps) {
    const long long stepped = static_cast<long long>(Value()) + steps;
    SetValue(static_cast<int>(std::clamp<long long>(stepped, INT_MIN, INT_MAX)));
}

QValidator::State TSpinEdit::validate(QString& input, int& /*pos*/) const {
    input = AsciiDigits(input);
    const QString number = input.trimmed();
    const bool unbounded = FMinValue == FMaxValue;
    // Empty, or a sign alone: the start of a number (an empty text counts as the lower limit).
    if (number.isEmpty() || number == u'+')
        return QValidator::Intermediate;
    if (number == u'-')
        return unbounded || FMinValue < 0 ? QValidator::Intermediate : QValidator::Invalid;
    bool ok = false;
    const int value = number.toInt(&ok);
    if (!ok) // not a number, or one that no int can hold
        return QValidator::Invalid;
    if (unbounded || (value >= FMinValue && value <= FMaxValue))
        return QValidator::Acceptable;
    // Below a positive lower limit, more digits may still reach the range.
    return value >= 0 && value < FMinValue ? QValidator::Intermediate : QValidator::Invalid;
}

// The input method's state belongs to the whole window: left on for the name field, it would
// turn a 7 typed here into ７. The edit inside answers for the box, so the box answers first.
QVariant TSpinEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnabled)
        return false;
    return QAbstractSpinBox::inputMethodQuery(query);
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
    return StepUpEnabled | StepDownEnabled;
}
