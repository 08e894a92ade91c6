#pragma once
// The reading field's guess for a name that came without the input method: pasted, dropped, or
// typed with no input method at all. Such a name would otherwise stay without a reading and be
// lost to every sound search.
//
// The guess goes into the reading field only while that holds nothing of the user's: it is empty
// or still holds the previous guess. A reading typed by hand or captured from the input method
// is never overwritten, and commands that fill the fields themselves (showing a word, reset,
// registering) never start a guess: only the user's own edits of the name do.

#include <QObject>
#include <QString>

class QLineEdit;

class TNameReadingGuesser : public QObject {
    Q_OBJECT
public:
    // Watches `name` and writes `reading`; lives as long as `name`.
    TNameReadingGuesser(QLineEdit* name, QLineEdit* reading);

signals:
    // The name has nothing a reading could be guessed from (Latin letters, an unknown kanji):
    // the reading field keeps nothing of a guess, and the user has to type the reading.
    void NoReadingFound(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void NameEdited(const QString& name);
    void ReadingChanged();

    QLineEdit* FName;
    QLineEdit* FReading;
    QString FLastGuess;            // the guess the reading field holds, while it holds it
    bool FInputMethodCommit = false; // the name's next edit is an input-method commit
    bool FSettingGuess = false;
};
