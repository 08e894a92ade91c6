#pragma once
// The command line of lopkin-import:
//   lopkin-import [-o OUT.tng] [--dictionary] [--pos noun,adjective,verb,other] SOURCE...
//   lopkin-import --help

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class TImportArguments {
public:
    // Throws TUsageError for an unknown option or part of speech and for a missing SOURCE.
    static TImportArguments Parse(const std::vector<std::string>& args);
    static std::string_view Usage();

    bool Help = false;
    bool Dictionary = false; // a reference dictionary: every reading, and a companion file
    std::filesystem::path Output;            // empty: the word file goes to stdout
    std::vector<std::string_view> Labels;    // the labels kept (CP932), from --pos
    std::vector<std::filesystem::path> Sources;
};
