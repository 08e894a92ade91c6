#pragma once
// The number box: an edit with up and down arrows whose value is the integer in its text.
// Unlike QSpinBox it shows any integer while its two limits are equal (the word slot may go
// to -1), and it reports every change of the shown number, typed or set. A number too long for
// the box is set in smaller type rather than scrolled out of sight.

#include <QAbstractSpinBox>

class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit TSpinEdit(QWidget* parent);

    // The integer in the text; a text that is not an integer counts as the lower limit.
    int Value() const;
    // Clamped to the limits only when they differ; the same number again changes nothing.
    void SetValue(int value);

    int MinValue() const { return FMinValue; }
    void SetMinValue(int value) { FMinValue = value; }
    int MaxValue() const { return FMaxValue; }
    void SetMaxValue(int value) { FMaxValue = value; }

    // Value + steps, through SetValue; a step past the ends of int stops there.
    void stepBy(int steps) override;

    // What the user types or pastes: an integer within the limits (any int while they are
    // equal), or the start of one. Full-width digits count as digits.
    QValidator::State validate(QString& input, int& pos) const override;

    // A number has nothing to compose: no input method starts in the box.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    void changed();

protected:
    StepEnabled stepEnabled() const override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FitDigits();

    int FMinValue = 0;
    int FMaxValue = 0;
};
