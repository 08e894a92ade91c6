#pragma once
// MeCab's model, loaded once for the whole run at its first use: a few dozen milliseconds and a
// mapped dictionary of some 50 MB that a user who never needs a reading should not pay for.
//
// The dictionary is the one the system's mecabrc names, as for every MeCab user; the setting
// LOPKIN_MECAB_DICDIR names another compiled dictionary (NEologd, say). Its features must
// follow the IPA layout, with the reading in the eighth column.

#include <string>
#include <string_view>
#include <vector>

namespace MeCab {
class Model;
class Tagger;
} // namespace MeCab

// One morpheme of a parsed text: views into the parser's memory, valid until the next Parse on
// the same thread.
struct TMorpheme {
    std::string_view Surface; // UTF-8, a piece of the parsed text
    std::string_view Feature; // the dictionary's comma-separated columns
    bool Known = false;       // false for a word the dictionary does not hold
};

class TMecabModel {
public:
    // The model of the run, or nullptr when MeCab or its dictionary cannot be loaded.
    static const TMecabModel* Shared();
    // Why Shared() gave nullptr, in one line; empty otherwise.
    static const std::string& LoadError();

    // Splits UTF-8 text into morphemes, in text order. Safe to call from several threads.
    void Parse(std::string_view utf8, std::vector<TMorpheme>& morphemes) const;

    ~TMecabModel();
    TMecabModel(const TMecabModel&) = delete;
    TMecabModel& operator=(const TMecabModel&) = delete;

private:
    struct TLoaded;
    TMecabModel(MeCab::Model* model, MeCab::Tagger* tagger) : FModel(model), FTagger(tagger) {}
    static TMecabModel* Load(std::string& error);
    static const TLoaded& Loaded();

    MeCab::Model* FModel;
    MeCab::Tagger* FTagger;
};

// Column `index` (from 0) of a feature; empty when the feature has fewer columns.
std::string_view FeatureColumn(std::string_view feature, int index);

// The columns of the IPA layout that the program reads.
enum TFeatureColumn { fcPos = 0, fcPosDetail = 1, fcConjugationForm = 5, fcBaseForm = 6, fcReading = 7 };
