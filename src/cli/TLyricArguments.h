#pragma once
// The command line of lopkin-lyric:
//   lopkin-lyric [--scheme | --json] [--window N] FILE
//   lopkin-lyric --help
// FILE "-" is the standard input.

#include "core/lyric/TLyricMarker.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

enum TLyricOutput { loLines, loScheme, loJson };

class TLyricArguments {
public:
    // Throws TUsageError for an unknown option, a bad window, and a missing or second FILE.
    static TLyricArguments Parse(const std::vector<std::string>& args);
    static std::string_view Usage();

    bool Help = false;
    TLyricOutput Output = loLines;
    int Window = TLyricMarker::DefaultWindow;
    std::filesystem::path File; // "-" for the standard input
};
