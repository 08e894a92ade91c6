/*
 * Turns the argument strings of lopkin-import into one settings object, or throws TUsageError with
 * a message for the user. Parse walks the arguments once from left to right, and an option that
 * takes a value consumes the argument after it. The kept labels start as the full table and are
 * replaced as a whole by --pos. Conditions that involve more than one argument are tested after
 * the walk, so options may come in any order.
 */
#include "cli/TImportArguments.h"

#include "cli/TUsageError.h"
#include "core/words/HinsiLabels.h"

#include <algorithm>
#include <array>

namespace {

struct TPosName {
    std::string_view Name;
    std::string_view Label;
};

constexpr std::array<TPosName, 4> PosNames = {{
    {"noun", HinsiMeisi},
    {"adjective", HinsiKeiyousi},
    {"verb", HinsiDousi},
    {"other", HinsiNasi},
}};

// The label set used without --pos. It is built from the table, so a row added there is accepted
// by --pos and kept by default at once.
std::vector<std::string_view> AllLabels() {
    std::vector<std::string_view> labels;
    for (const TPosName& pos : PosNames)
        labels.push_back(pos.Label);
    return labels;
}

// Cuts the list at each comma and looks every piece up exactly, so case and blanks matter. For
// "noun,verb" the comma is at 4, "noun" is matched, five characters are dropped and "verb" is the
// last piece. An empty list or a trailing comma leaves an empty piece, which matches no row and
// throws.
std::vector<std::string_view> ParsePos(std::string_view list) {
    std::vector<std::string_view> labels;
    while (true) {
        const size_t comma = list.find(',');
        // Without a comma the position is npos, and substr then takes the whole rest.
        const std::string_view name = list.substr(0, comma);
        const auto pos = std::find_if(PosNames.begin(), PosNames.end(),
                                      [&](const TPosName& p) { return p.Name == name; });
        if (pos == PosNames.end())
            throw TUsageError("unknown part of speech \"" + std::string(name) +
                              "\" (noun, adjective, verb, other)");
        // The label comes from the table and not from the argument, so the result does not depend
        // on the argument text staying alive.
        labels.push_back(pos->Label);
        if (comma == std::string_view::npos)
            return labels;
        list.remove_prefix(comma + 1);
    }
}

} // namespace

std::string_view TImportArguments::Usage() {
    return "Usage: lopkin-import [-o OUT.tng] [--dictionary] [--pos noun,adjective,verb,other]\n"
           "                     SOURCE...\n"
           "       lopkin-import --help\n"
           "\n"
           "Makes one Lopkin word file from dictionaries, word files and texts. Each SOURCE is\n"
           "recognised by its content:\n"
           "  a MeCab dictionary CSV in the IPA layout (EUC-JP or UTF-8): every entry in its base\n"
           "    form, with the dictionary's reading;\n"
           "  EDICT (Debian's /usr/share/edict/edict): every written form with its kana;\n"
           "  a Lopkin word file (.tng): its words as they are;\n"
           "  any other text (UTF-8 or Shift-JIS): its nouns, verbs and adjectives in their base\n"
           "    form, read with MeCab.\n"
           "A name seen before is left out: the first one wins (with --dictionary, a name and\n"
           "reading seen before). Names and readings without a Shift-JIS form are left out and\n"
           "counted.\n"
           "\n"
           "  -o OUT.tng   write the word file there (replaced only once complete);\n"
           "               without it the word file goes to stdout\n"
           "  --dictionary make a reference dictionary to open beside a notebook (needs -o):\n"
           "               every reading of a name is a word of its own, the one the dictionary\n"
           "               prefers first; words without a vowel sound are left out; each word's\n"
           "               kind and commonness (from EDICT's common words, when EDICT is a\n"
           "               SOURCE) go to the companion file OUT.tng.traits\n"
           "  --pos LIST   keep only these parts of speech from dictionaries and texts:\n"
           "               noun, adjective, verb, other (the default keeps all)\n"
           "  --help       show this text\n"
           "\n"
           "A summary goes to stderr. Exit status: 0 on success, 1 when the word file cannot be\n"
           "written or a text cannot be read for want of MeCab, 2 on bad use.\n";
}

TImportArguments TImportArguments::Parse(const std::vector<std::string>& args) {
    TImportArguments arguments;
    arguments.Labels = AllLabels();
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument as the option's value and moves the loop's own index past it, so
        // the value is not read again as an option or a SOURCE. It is taken even when it begins
        // with a dash.
        auto value = [&](std::string_view option) -> const std::string& {
            if (i + 1 == args.size())
                throw TUsageError(std::string(option) + " needs a value (try --help)");
            return args[++i];
        };
        // A lone "-" and an empty argument are too short to be options and count as sources.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            arguments.Sources.emplace_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            arguments.Help = true;
            // Leaves at once, so help needs no SOURCE; arguments after it are not looked at, while
            // a bad one before it has already thrown.
            return arguments;
        } else if (arg == "-o" || arg == "--output" || arg.starts_with("--output=")) {
            // The 9 is the length of "--output=". A later output option replaces an earlier one.
            arguments.Output = arg.starts_with("--output=") ? arg.substr(9) : value(arg);
            if (arguments.Output.empty())
                throw TUsageError(arg + " needs a file name");
        } else if (arg == "--dictionary") {
            arguments.Dictionary = true;
        } else if (arg == "--pos") {
            arguments.Labels = ParsePos(value(arg));
        } else if (arg.starts_with("--pos=")) {
            arguments.Labels = ParsePos(std::string_view(arg).substr(6));
        } else {
            throw TUsageError("unknown option \"" + arg + "\" (try --help)");
        }
    }
    // Reached only without --help, once the walk has seen every argument.
    if (arguments.Sources.empty())
        throw TUsageError("missing SOURCE (try --help)");
    // The companion file lies beside the word file: stdout has no beside.
    if (arguments.Dictionary && arguments.Output.empty())
        throw TUsageError("--dictionary needs -o OUT.tng (try --help)");
    return arguments;
}
