#pragma once
// `lopkin --dictionary FILE` (or --dictionary=FILE), as often as wanted: the reference
// dictionaries of this run, taken out of the arguments before the word files are looked at.

#include <QStringList>

struct TDictionaryArguments {
    QStringList Dictionaries; // in the order given
    QStringList Rest;         // every other argument, in order
};

TDictionaryArguments SplitDictionaryArguments(const QStringList& arguments);
