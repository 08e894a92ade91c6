#pragma once
// The command line of lopkin-search:
//   lopkin-search [--mode MODE] [--sjis] [--long] [FILTER]... [--dictionary FILE]... TEXT [FILE]...
//   lopkin-search --mode noun|adjective|verb [--sjis] [--long] FILE...
//   lopkin-search --help

#include "core/search/SearchModes.h"
#include "core/search/TWordFilter.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class TSearchArguments {
public:
    // Throws TUsageError for an unknown option or mode and for a missing TEXT, or FILE where no
    // dictionary is given either.
    static TSearchArguments Parse(const std::vector<std::string>& args);
    static std::string_view Usage();
    // The search run without --mode, and the mode a part-of-speech listing leaves.
    static constexpr TFindMode DefaultMode = fmVowels;

    bool Help = false;
    bool Sjis = false;                // print the CP932 bytes as they are
    bool Long = false;                // each word's reading, vowels and label after its line
    TFindMode Mode = DefaultMode;     // the search, when Hinsi is empty
    std::string_view Hinsi;           // the label to list (CP932), for noun, adjective and verb
    std::string Text;                 // UTF-8, as given
    std::vector<std::filesystem::path> Files;
    // Reference dictionaries: searched after the files, each under its own header.
    std::vector<std::filesystem::path> Dictionaries;
    TWordFilter Filter; // which words the searches may list
};
