#pragma once
// A word field (name or reading) that can show a text of any length a word file holds.
//
// A line edit holds any length, but laying out megabytes takes seconds at every change, so a
// text loaded from the word list shows only its first ShownChars characters; the field keeps the
// whole text and registering stores it whole as long as the field still shows that beginning.
// Emptied, the field is an ordinary field again. Changed otherwise, there is no whole text that
// goes with what it shows: registering is refused, so nothing is ever cut off unnoticed.
// Typed and pasted text is never cut.

#include <QObject>
#include <QString>

#include <string>

#include "core/text/Cp932Codec.h"

class QLineEdit;

class TLongTextField : public QObject {
    Q_OBJECT
public:
    static constexpr int ShownChars = 32767;

    explicit TLongTextField(QLineEdit* edit);

    // Puts a stored text (CP932) into the field. True when only its beginning shows.
    bool Show(const std::string& bytes);
    // Shows only the beginning of a longer text, and the field no longer shows that beginning.
    bool CutTextChanged() const;
    // What registering stores: the whole stored text while the field shows its beginning,
    // otherwise the field's text.
    TCp932Encoding Text() const;

private:
    void TextChanged(const QString& text);

    QLineEdit* FEdit;
    bool FCut = false;
    QString FShown;     // the beginning the field showed
    std::string FWhole; // the whole text it stands for
};
