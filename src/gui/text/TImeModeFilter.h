#pragma once
// An edit's input-method mode, as far as this platform allows: Linux has no per-field mode
// switch, so the mode is applied to what the input method commits into the field. The edit
// then receives the converted commit in place of the original one.

#include <QObject>

#include <functional>
#include <string>
#include <string_view>

class QWidget;

class TImeModeFilter : public QObject {
    Q_OBJECT
public:
    // `convert` takes and gives CP932 bytes (ToFullWidthKatakana for a katakana field).
    using TConversion = std::function<std::string(std::string_view)>;

    TImeModeFilter(QWidget* edit, TConversion convert);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* FEdit;
    TConversion FConvert;
};
