#pragma once
// Reports the reading of every input-method commit in one watched control, before the control
// itself sees the commit. Non-visual: it owns nothing and shows nothing.
//
// The platform input method hands a widget preedit updates and then a commit. The reading of a
// commit is the commit itself when it is all kana; after a kana-to-kanji conversion it is the last
// all-kana preedit since the previous commit (the text as typed, before converting), or the
// guessed reading of the commit when what was typed is only its start (a picked prediction). It is
// passed on as half-width katakana CP932 bytes; a commit whose reading is unknown reports an
// empty value.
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
    QString FKanaPreedit;  // the last all-kana preedit since the previous commit
};
