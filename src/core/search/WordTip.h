#pragma once
// Why a result line's word was found: the word a line names, with its reading and the vowels the
// sound searches compared. The result list shows it as a tool tip over the line.

#include <optional>
#include <string>

#include "core/words/TTangoList.h"

struct TWordTip {
    std::string Name;   // CP932, as stored
    std::string Kana;   // CP932, as stored
    std::string Vowels; // the reading's vowel letters (KanaToVowels)
    std::string Hinsi;  // CP932, as stored
};

// The word a result line names (FindLineIndex, TFindLines::Index). Header and none lines, and
// lines whose index lies beyond the list, name no word. Whether the list changed since the line
// was written is the caller's to know.
std::optional<TWordTip> WordTip(const TTangoList& list, std::optional<int> index);
