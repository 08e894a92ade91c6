/*
 * Reads the command line of lopkin-lyric into one settings object and throws TUsageError when it
 * cannot be used. One pass over the arguments sets the output form, the window and the single
 * FILE; whatever is not given keeps the default from the class. Conflicts and repeats are caught
 * as they are met, and only the missing FILE has to wait for the end.
 */
#include "cli/TLyricArguments.h"

#include "cli/TUsageError.h"

#include <charconv>

namespace {

// A window of one line compares nothing; one of a thousand is a lyric without windows.
constexpr int SmallestWindow = 2;
constexpr int LargestWindow = 1000;

// Accepts the text only when the whole of it is a number in range. from_chars skips no blanks and
// takes no plus sign, so " 8" and "+8" are refused.
int ParseWindow(std::string_view text) {
    int window = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), window);
    // The end test catches "8x", where parsing stops after the 8 without an error. Empty text and
    // a number too large for int come back as errors, and a negative one parses but falls below
    // the smallest window.
    if (error != std::errc() || end != text.data() + text.size() || window < SmallestWindow ||
        window > LargestWindow)
        throw TUsageError("--window takes a number of lines from " +
                          std::to_string(SmallestWindow) + " to " + std::to_string(LargestWindow) +
                          ", not \"" + std::string(text) + "\"");
    return window;
}

} // namespace

std::string_view TLyricArguments::Usage() {
    return "Usage: lopkin-lyric [--scheme | --json] [--window N] FILE\n"
           "       lopkin-lyric --help\n"
           "\n"
           "Reads a lyric (UTF-8 or Shift-JIS; FILE - reads the standard input) line by line\n"
           "with MeCab and marks its rhymes: line ends that share at least two final vowel\n"
           "sounds within a window of lines get the same letter (A, B, C ... within a stanza;\n"
           "x for an end that rhymes with none; a blank line ends a stanza), and words that\n"
           "share at least three inside a line or with the next line are marked [word|group].\n"
           "Each line is printed with its letter, its mora count and its vowels.\n"
           "\n"
           "  --scheme     print only the letters, one stanza to a line\n"
           "  --json       print the whole analysis as JSON\n"
           "  --window N   compare each line end with the next N-1 lines (default 8)\n"
           "  --help       show this text\n"
           "\n"
           "Exit status: 0 on success, 1 when MeCab cannot be loaded or the output cannot be\n"
           "written, 2 on bad use (a FILE that cannot be read or is no text included).\n";
}

TLyricArguments TLyricArguments::Parse(const std::vector<std::string>& args) {
    TLyricArguments arguments;
    bool optionsEnded = false;
    bool fileGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // "-" has to be tested before the dash rule, since it names the standard input. An empty
        // argument also counts as the FILE, so fileGiven and not an empty File tells whether one
        // was given.
        if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-') {
            if (fileGiven)
                throw TUsageError("one FILE only, not \"" + arg + "\" too (try --help)");
            arguments.File = arg;
            fileGiven = true;
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            arguments.Help = true;
            // Help skips the test for a missing FILE and ignores what follows.
            return arguments;
        } else if (arg == "--scheme" || arg == "--json") {
            const TLyricOutput output = arg == "--scheme" ? loScheme : loJson;
            // loLines stands for no choice made yet, so repeating the same option is accepted and
            // only the other one after it throws.
            if (arguments.Output != loLines && arguments.Output != output)
                throw TUsageError("--scheme and --json go one at a time");
            arguments.Output = output;
        } else if (arg == "--window") {
            if (i + 1 == args.size())
                throw TUsageError("--window needs a value (try --help)");
            // The index moves on to the value, so the number is not taken for the FILE on the next
            // turn.
            arguments.Window = ParseWindow(args[++i]);
        } else if (arg.starts_with("--window=")) {
            arguments.Window = ParseWindow(std::string_view(arg).substr(9));
        } else {
            throw TUsageError("unknown option \"" + arg + "\" (try --help)");
        }
    }
    if (!fileGiven)
        throw TUsageError("missing FILE (try --help)");
    return arguments;
}
