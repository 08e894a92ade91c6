#pragma once
// EDICT, the Japanese-English dictionary Debian ships as /usr/share/edict/edict (EUC-JP): a line
// per written form and reading,
//
//   言葉 [ことば] /(n) (1) language/dialect/(n) (2) word/words/phrase/(P)/
//   スマホ /(n) (abbr) smartphone/(P)/
//
// the reading in brackets, or none when the word is written in kana alone. Every line becomes a
// word: its written form as the name, its kana in half-width katakana as the reading, and the
// part of speech its first tags give (LabelOfEdictTags). A closing "(P)" marks a common word,
// which the commonness of a dictionary's words reads (TCommonWords).

#include "cli/ImportSource.h"
#include "cli/TCommonWords.h"

#include <optional>
#include <string_view>

struct TEdictEntry {
    std::string_view Name;
    std::string_view Reading; // the name itself for a word written in kana alone
    std::string_view Glosses; // from the first gloss's tags to the end
    bool Common = false;
};

// The parts of a line in EUC-JP or UTF-8 (the layout is ASCII), or nullopt when it is none.
std::optional<TEdictEntry> ParseEdictLine(std::string_view line);

// 名詞, 動詞, 形容詞 (CP932) or なし, from the first of the tags before the first gloss that
// names one: n (a noun); a verb's conjugation class (v1, v5r, vk, vs-i, ...; not vs, vt or vi,
// which say a noun takes する or a verb is transitive, nor vulg); adj-i or adj-ix.
std::string_view LabelOfEdictTags(std::string_view glosses);

// Reads the entries of an EDICT file, noting each word's commonness in `common`.
void ImportEdict(TImportSource& source, TCommonWords& common);
