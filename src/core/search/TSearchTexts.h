#pragma once
// The result list's own texts (CP932): the headers and none lines of every search. The blanks
// differ from search to search, trailing ones included, and every one is kept byte for byte.

#include <string>

struct TSearchTexts {
    // Encoded once, for all searches of the run.
    static const TSearchTexts& Shared();

    const std::string VowelExact;
    const std::string VowelPrefix;
    const std::string VowelSimilar;
    const std::string VowelNone;
    const std::string VowelPrefixNone;
    const std::string General;
    const std::string GeneralNone;
    const std::string EndExact;
    const std::string EndFuzzy;
    const std::string CountExact;
    const std::string CountFuzzy;
    const std::string CountOnly;
    const std::string Wildcard;
    const std::string WildcardVowels;
    const std::string RhymeVowels; // after the count of agreeing vowel sounds
    const std::string RhymeHomophones;
    const std::string None;
};
