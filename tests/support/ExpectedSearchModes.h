#pragma once
// Every search mode as the tests expect it, one row each: the selector's item as the window has
// always shown it, the name scripts give --mode, the searches the mode runs, and a text to search
// for. The tests walk SearchModes() and look each mode up here, so a new mode without its row
// fails them by name instead of going untested.

#include "core/search/FileSearches.h"
#include "core/search/ListSearches.h"
#include "core/search/SearchModes.h"

#include <string>

struct TExpectedMode {
    TFindMode Mode;
    const char* Caption; // UTF-8
    const char* CommandName;
    TListSearch Search;
    TFileSearch SearchInFiles;
    // A text each test's small word list (all of them hold 猫 ﾈｺ 名詞) answers in this mode with
    // lines of its own, so the lines show which search ran. Half-width kana and no kanji: the
    // text reaches the search as typed.
    const char* SampleText; // UTF-8
};

inline constexpr TExpectedMode ExpectedModes[] = {
    {fmVowels, "母音検索", "vowel", SearchVowels, SearchVowelsInFiles, "ﾍｿ"},
    {fmGeneral, "一般検索", "general", SearchGeneral, SearchGeneralInFiles, "詞"},
    {fmEndVowels, "後方母音検索", "end", SearchEndVowels, SearchEndVowelsInFiles, "ﾀｺ"},
    {fmVowelCount, "文字数検索", "count", SearchVowelCount, nullptr, "ｱｲｳ"},
    {fmWildcard, "？検索", "wildcard", SearchWildcard, nullptr, "?ｺ"},
    {fmRhyme, "韻の強さ順", "rhyme", SearchRhymeStrength, SearchRhymeStrengthInFiles, "ﾀｺ"},
};

// The row of `mode`, or null when the table above lacks it.
inline const TExpectedMode* ExpectedModeOf(TFindMode mode) {
    for (const TExpectedMode& row : ExpectedModes)
        if (row.Mode == mode)
            return &row;
    return nullptr;
}

// What a test says when `mode` has no row above.
inline std::string MissingExpectedMode(const TSearchMode& mode) {
    return "search mode \"" + std::string(mode.CommandName) +
           "\" has no row in tests/support/ExpectedSearchModes.h";
}
