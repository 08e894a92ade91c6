/*
 * Sorts the arguments in one pass into dictionaries and the rest, keeping the order within each
 * list.
 */
#include "gui/dictionaries/DictionaryArguments.h"

namespace {

const QString Option = QStringLiteral("--dictionary");

} // namespace

TDictionaryArguments SplitDictionaryArguments(const QStringList& arguments) {
    TDictionaryArguments split;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == Option) {
            // A last --dictionary names nothing and opens nothing.
            if (i + 1 < arguments.size())
                split.Dictionaries << arguments[++i];
        } else if (argument.startsWith(Option + QLatin1Char('='))) {
            // Skips the option's 12 characters and the equals sign: --dictionary=a.tng gives
            // a.tng, and --dictionary= adds an empty name.
            split.Dictionaries << argument.mid(Option.size() + 1);
        } else {
            // Something like --dictionaryx matches neither form and lands here.
            split.Rest << argument;
        }
    }
    return split;
}
