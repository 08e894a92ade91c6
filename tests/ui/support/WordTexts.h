#pragma once
// What the window tests read back: the notebook's words as text, and the lines a list shows.

#include <QAbstractItemModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>
#include <string>

#include "core/words/TTangoList.h"
#include "gui/text/SjisQString.h"

// A word's three fields as text.
struct TWordTexts {
    QString Name, Kana, Hinsi;
};

inline bool operator==(const TWordTexts& a, const TWordTexts& b) {
    return a.Name == b.Name && a.Kana == b.Kana && a.Hinsi == b.Hinsi;
}

inline char* toString(const TWordTexts& w) {
    return QTest::toString(w.Name + "/" + w.Kana + "/" + w.Hinsi);
}

// Every word of `list`, in list order.
inline QList<TWordTexts> WordTextsOf(const TTangoList& list) {
    QList<TWordTexts> words;
    for (int i = 0; i < list.Count(); ++i) {
        std::string name, kana, hinsi;
        list.Get(i, name, kana, hinsi);
        words.append({SjisToQString(name), SjisToQString(kana), SjisToQString(hinsi)});
    }
    return words;
}

// The lines a list view's model shows, top to bottom.
inline QStringList ShownLines(const QAbstractItemModel* model) {
    QStringList shown;
    for (int row = 0; row < model->rowCount(); ++row)
        shown << model->index(row, 0).data().toString();
    return shown;
}
