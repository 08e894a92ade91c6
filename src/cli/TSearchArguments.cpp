/*
 * Turns the command line of lopkin-search into the settings of either a search or a part-of-speech
 * listing, and builds the help text from the same tables that parsing uses. A non-empty Hinsi
 * marks a listing; SetMode keeps it and Mode in step. Parse gathers the arguments that are not
 * options in one list and splits it into TEXT and FILEs only after the loop, because a --mode
 * given late still decides whether the first of them is TEXT. Bad input throws TUsageError.
 */
#include "cli/TSearchArguments.h"

#include "cli/TUsageError.h"
#include "core/words/HinsiLabels.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

namespace {

// Listing one part of speech is a mode of the command line alone: the window lists one from
// the word list's menu, not from the search tab's selector.
struct THinsiListing {
    std::string_view Name;
    std::string_view Hinsi;
};

// Serves both --mode, where a name starts a listing, and --pos, where it filters a search; the
// help and the error messages take their names from here too.
constexpr std::array<THinsiListing, 3> HinsiListings = {{
    {"noun", HinsiMeisi},
    {"adjective", HinsiKeiyousi},
    {"verb", HinsiDousi},
}};

// The names of the searches `wanted` picks, in the selector's order; `markDefault` marks the one
// run without --mode.
template <typename Wanted>
std::string SearchNames(Wanted wanted, bool markDefault) {
    std::string names;
    for (const TSearchMode& mode : SearchModes()) {
        if (!wanted(mode))
            continue;
        // The separator goes before each name but the first one kept, so skipped searches leave no
        // stray comma.
        if (!names.empty())
            names += ", ";
        names += mode.CommandName;
        if (markDefault && mode.Mode == TSearchArguments::DefaultMode)
            names += " (default)";
    }
    return names;
}

bool AnySearch(const TSearchMode&) {
    return true;
}

// Picks the searches the help text names as exceptions to reading kanji with MeCab.
bool KeepsKanjiAsTyped(const TSearchMode& mode) {
    return !mode.ReadsKanji;
}

std::string ListingNames(std::string_view separator) {
    std::string names;
    for (const THinsiListing& listing : HinsiListings) {
        if (!names.empty())
            names += separator;
        names += listing.Name;
    }
    return names;
}

// --pos: the labels of the parts of speech named, each once.
std::vector<std::string> HinsisNamed(std::string_view list) {
    // The result keeps the order in which the names were first given.
    std::vector<std::string> hinsis;
    // The bound includes the size itself, so an empty list or a trailing comma still yields one
    // empty name, which is refused below.
    for (size_t start = 0; start <= list.size();) {
        // For "noun,verb" the first round ends at 4 and the next starts at 5. There find returns
        // npos, min cuts it to the size 9, and start becomes 10, which ends the loop.
        const size_t end = std::min(list.find(',', start), list.size());
        const std::string_view name = list.substr(start, end - start);
        const auto listing = std::find_if(HinsiListings.begin(), HinsiListings.end(),
                                          [&](const THinsiListing& l) { return l.Name == name; });
        if (listing == HinsiListings.end())
            throw TUsageError("unknown part of speech \"" + std::string(name) + "\" in --pos (" +
                              ListingNames(", ") + ")");
        // A name given twice, as in "noun,noun", adds its label once.
        if (std::find(hinsis.begin(), hinsis.end(), listing->Hinsi) == hinsis.end())
            hinsis.emplace_back(listing->Hinsi);
        start = end + 1;
    }
    return hinsis;
}

// The whole text must be a number of zero or more that fits an int: "3x" stops short of the end,
// and empty or oversized text gives an error.
int MoraeNamed(const std::string& count) {
    int morae = 0;
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), morae);
    if (error != std::errc() || end != count.data() + count.size() || morae < 0)
        throw TUsageError("--morae needs a number of morae, not \"" + count + "\"");
    return morae;
}

// Looks among the searches first and among the listings second. Each branch sets both Mode and
// Hinsi, so when --mode is repeated the last one wins and leaves nothing of the earlier one
// behind.
void SetMode(TSearchArguments& arguments, std::string_view name) {
    for (const TSearchMode& mode : SearchModes())
        if (mode.CommandName == name) {
            arguments.Mode = mode.Mode;
            arguments.Hinsi = {};
            return;
        }
    for (const THinsiListing& listing : HinsiListings)
        if (listing.Name == name) {
            // A listing runs no search, so Mode goes back to the default and does not keep an
            // earlier --mode's choice.
            arguments.Mode = TSearchArguments::DefaultMode;
            arguments.Hinsi = listing.Hinsi;
            return;
        }
    throw TUsageError("unknown mode \"" + std::string(name) + "\" (" + SearchNames(AnySearch, false) + ", " +
                      ListingNames(", ") + ")");
}

} // namespace

std::string_view TSearchArguments::Usage() {
    // The modes are named from their tables, so a new search shows here without a word more.
    static const std::string usage =
        "Usage: lopkin-search [--mode MODE] [--sjis] [--long] [FILTER]... [--dictionary FILE]...\n"
        "                     TEXT [FILE]...\n"
        "       lopkin-search --mode " + ListingNames("|") +
        " [--sjis] [--long] FILE...\n"
        "       lopkin-search --help\n"
        "\n"
        "Loads the Lopkin word files (.tng) in order and prints the lines the search tab's\n"
        "result list would hold after Find with TEXT, or after listing one part of speech.\n"
        "A search needs a FILE or a --dictionary; with no FILE the notebook is empty.\n"
        "\n"
        "  --mode MODE  " + SearchNames(AnySearch, true) + ";\n"
        "               " + ListingNames(", ") +
        " list the words of that part of speech\n"
        "  --sjis       print Shift-JIS (CP932) bytes instead of UTF-8\n"
        "  --long       follow each word's line with a tab, its reading, a tab, its vowels,\n"
        "               a tab and its part of speech\n"
        "  --dictionary FILE\n"
        "               a reference dictionary: after the lines of the FILEs, its header line\n"
        "               (==== 辞書: name ====) and its own lines, as the search tab shows\n"
        "               them; may be given again. Not with the part-of-speech listings\n"
        "\n"
        "FILTERs keep the words a search may list (not with the part-of-speech listings):\n"
        "  --no-proper  leave proper nouns out (a dictionary's word classes tell them)\n"
        "  --morae N    only words of N morae\n"
        "  --pos LIST   only words of these parts of speech, a comma-separated list of\n"
        "               " + ListingNames(", ") + "\n"
        "  --help       show this text\n"
        "\n"
        "TEXT is read as UTF-8. In the sound searches (all but " + SearchNames(KeepsKanjiAsTyped, false) +
        ") kanji in TEXT are\n"
        "read with MeCab first, as the search tab does, and a TEXT of Latin letters alone\n"
        "is read as romaji (sekai as ｾｶｲ). Exit status: 0 on success, 2 on bad use.\n";
    // The returned view points into the static string, which is built on the first call and lives
    // until the program ends; a local string would leave the view dangling.
    return usage;
}

// Conflicts between --mode and the other options are tested after the loop, so their order on the
// command line makes no difference. An option's value is taken whatever it looks like, so "--morae
// -5" reaches MoraeNamed and is refused there.
TSearchArguments TSearchArguments::Parse(const std::vector<std::string>& args) {
    TSearchArguments arguments;
    std::vector<std::string> positional;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // After "--" everything is positional, which lets TEXT begin with a dash. A lone "-" and
        // an empty argument are positional as well.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            positional.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            arguments.Help = true;
            // Returns before the tests below, so --help works without TEXT or FILE and beside
            // options that would conflict.
            return arguments;
        } else if (arg == "--sjis") {
            arguments.Sjis = true;
        } else if (arg == "--long") {
            arguments.Long = true;
        } else if (arg == "--mode") {
            if (i + 1 == args.size())
                throw TUsageError("--mode needs a MODE");
            SetMode(arguments, args[++i]);
        } else if (arg.starts_with("--mode=")) {
            // The number skipped here and in the other "=" forms is the length of the option with
            // its equals sign, 7 for "--mode=".
            SetMode(arguments, std::string_view(arg).substr(7));
        } else if (arg == "--dictionary") {
            if (i + 1 == args.size())
                throw TUsageError("--dictionary needs a FILE");
            // Dictionaries add up in the order given, while a repeated --morae or --pos replaces
            // the earlier value.
            arguments.Dictionaries.emplace_back(args[++i]);
        } else if (arg.starts_with("--dictionary=")) {
            arguments.Dictionaries.emplace_back(arg.substr(13));
        } else if (arg == "--no-proper") {
            arguments.Filter.NoProperNouns = true;
        } else if (arg == "--morae") {
            if (i + 1 == args.size())
                throw TUsageError("--morae needs a number N");
            arguments.Filter.Morae = MoraeNamed(args[++i]);
        } else if (arg.starts_with("--morae=")) {
            arguments.Filter.Morae = MoraeNamed(arg.substr(8));
        } else if (arg == "--pos") {
            if (i + 1 == args.size())
                throw TUsageError("--pos needs a LIST");
            arguments.Filter.Hinsis = HinsisNamed(args[++i]);
        } else if (arg.starts_with("--pos=")) {
            arguments.Filter.Hinsis = HinsisNamed(std::string_view(arg).substr(6));
        } else {
            throw TUsageError("unknown option \"" + arg + "\" (try --help)");
        }
    }
    // The window lists a part of speech from the notebook alone.
    if (!arguments.Hinsi.empty() && !arguments.Dictionaries.empty())
        throw TUsageError("--dictionary goes with the searches, not with the part-of-speech listings");
    if (!arguments.Hinsi.empty() && !arguments.Filter.KeepsAll())
        throw TUsageError("--no-proper, --morae and --pos go with the searches, not with the "
                          "part-of-speech listings");
    // Marks the first positional argument not yet used. For "sekai a.tng" a search takes "sekai"
    // as TEXT and leaves one FILE; a listing takes no TEXT, so both would be FILEs.
    auto next = positional.begin();
    if (arguments.Hinsi.empty()) {
        if (next == positional.end())
            throw TUsageError(arguments.Dictionaries.empty() ? "missing TEXT and FILE (try --help)"
                                                             : "missing TEXT (try --help)");
        arguments.Text = *next++;
    }
    // A dictionary beside an empty notebook is searched as the window searches it.
    if (next == positional.end() && arguments.Dictionaries.empty())
        throw TUsageError("missing FILE (try --help)");
    // The range may be empty here, but only when a dictionary was given.
    arguments.Files.assign(next, positional.end());
    return arguments;
}
