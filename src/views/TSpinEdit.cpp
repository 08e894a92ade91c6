/*
 * Keeps a number as the text of a spin box's line edit: reads parse it, and setting or stepping
 * rewrites it, which runs changed when the text differs.
 */
#include "views/TSpinEdit.h"

#include <QLineEdit>

TSpinEdit::TSpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
    setKeyboardTracking(true);
    lineEdit()->setText(QStringLiteral("0"));
    connect(lineEdit(), &QLineEdit::textChanged, this, &TSpinEdit::changed);
}

int TSpinEdit::Value() const {
    bool ok = false;
    // Text that is no int, empty included, reads as FMinValue.
    const int value = text().trimmed().toInt(&ok);
    return ok ? value : FMinValue;
}

void TSpinEdit::SetValue(int value) {
    // Equal limits mean no limits.
    if (FMinValue != FMaxValue)
        value = std::clamp(value, FMinValue, FMaxValue);
    // QLineEdit stays silent when the text does not change, so an equal value runs nothing.
    lineEdit()->setText(QString::number(value));
}

void TSpinEdit::stepBy(int steps) {
    SetValue(Value() + steps);
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
    return StepUpEnabled | StepDownEnabled;
}
