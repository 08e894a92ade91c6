#pragma once
// Reports the reading of every input-method commit in one watched control, before the control
// itself sees the commit. Non-visual: it owns nothing and shows nothing.
//
// Which reading a commit gets is InputMethodReading's to say (core/readings); this watcher keeps
// the last all-kana preedit for it and passes the reading on as half-width katakana CP932 bytes;
// a commit whose reading is unknown reports an empty value.
// A composition that ends without a commit (the preedit emptied) leaves no reading behind.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>

using TCompositionStrEvent = std::function<void(QObject* Sender, const std::string& Value)>;

class TCompoString : public QObject {
    Q_OBJECT
public:
    explicit TCompoString(QObject* owner = nullptr);
    ~TCompoString() override;

    QWidget* Control() const { return FControl.data(); }
    // Setting the watched control again does nothing; nil watches nothing. The destruction of
    // the watched control leaves Control nil.
    void SetControl(QWidget* control);

    void SetOnCompositionStr(TCompositionStrEvent handler) { FOnCompositionStr = std::move(handler); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> FControl;
    TCompositionStrEvent FOnCompositionStr;
    std::string FKanaPreedit;  // the last all-kana preedit since the previous commit (UTF-8)
};
