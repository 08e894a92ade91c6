#include "gui/input/TSpinEdit.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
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
    connect(lineEdit(), &QLineEdit::textChanged, this, &TSpinEdit::FitDigits);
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

void TSpinEdit::resizeEvent(QResizeEvent* event) {
    QAbstractSpinBox::resizeEvent(event); // places the edit first
    FitDigits();
}

void TSpinEdit::changeEvent(QEvent* event) {
    QAbstractSpinBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitDigits();
}

// The layout gives the box room for four digits in the window's face; a word list read from a
// dictionary has slots of six or seven. Their digits are set a size smaller until all show:
// scrolled, "217904" would read as "17904".
void TSpinEdit::FitDigits() {
    constexpr int SmallestPixels = 6;
    QLineEdit* edit = lineEdit();
    // QLineEdit keeps 2 pixels clear on each side of its text, and one more for the cursor.
    constexpr int EditMargins = 2 * 2 + 1;
    const int room = edit->contentsRect().width() - edit->textMargins().left() -
                     edit->textMargins().right() - EditMargins;
    QFont fitted = font();
    if (fitted.pixelSize() <= 0)
        fitted.setPixelSize(QFontInfo(fitted).pixelSize());
    const auto fits = [&](const QFont& font) {
        const QFontMetrics metrics(font);
        return metrics.horizontalAdvance(edit->text()) + std::max(0, -metrics.minLeftBearing()) +
                   std::max(0, -metrics.minRightBearing()) <=
               room;
    };
    while (fitted.pixelSize() > SmallestPixels && !fits(fitted))
        fitted.setPixelSize(fitted.pixelSize() - 1);
    if (edit->font() != fitted)
        edit->setFont(fitted);
}
