// lopkin-search: the search tab's searches from the command line, over the core alone.

#include "cli/HugePageHeap.h"
#include "cli/SearchCommand.h"
#include "cli/TSearchArguments.h"
#include "cli/TUsageError.h"
#include "cli/VisibleControls.h"

#include <csignal>
#include <cstdio>
#include <iostream>
#include <new>
#include <unistd.h>

namespace {

// The word files are mapped, not read (SearchCommand): when another program cuts one short
// during the run, reading its lost end raises SIGBUS. One line and a failure, not a crash.
void OnWordFileCutShort(int) {
    static const char message[] = "lopkin-search: a word file was cut short while it was read\n";
    if (::write(STDERR_FILENO, message, sizeof message - 1) < 0) {
        // Nothing else can be said.
    }
    ::_exit(1);
}

// The lines of the files, then each reference dictionary's header and its own lines, searched
// as the files are: what the search tab shows with those dictionaries open. False when writing
// failed.
bool PrintSearch(const TSearchArguments& arguments, bool terminal) {
    // Every file and dictionary is read before anything is printed: one that cannot be read
    // ends the run with no half of the output.
    std::vector<std::unique_ptr<TDictionary>> dictionaries;
    for (const std::filesystem::path& dictionary : arguments.Dictionaries)
        dictionaries.push_back(OpenDictionary(dictionary, std::cerr));
    std::vector<TFileBytes> files = MapWordFiles(arguments.Files);
    const TCommandText text = ReadCommandText(arguments, std::cerr);
    if (!RunSearchCommand(arguments, text, std::move(files), terminal, stdout))
        return false;
    for (const std::unique_ptr<TDictionary>& dictionary : dictionaries)
        if (!RunDictionarySearch(arguments, text, *dictionary, terminal, stdout))
            return false;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    BackHeapWithHugePages(size_t{192} << 20);
    struct sigaction cutShort {};
    cutShort.sa_handler = OnWordFileCutShort;
    ::sigaction(SIGBUS, &cutShort, nullptr);
    try {
        const TSearchArguments arguments =
            TSearchArguments::Parse(std::vector<std::string>(argv + 1, argv + argc));
        if (arguments.Help) {
            std::cout << TSearchArguments::Usage();
            return 0;
        }
        const bool terminal = ::isatty(::fileno(stdout)) == 1;
        if (!PrintSearch(arguments, terminal)) {
            std::perror("lopkin-search: cannot write the results");
            return 1;
        }
        return 0;
    } catch (const TUsageError& error) {
        std::cerr << "lopkin-search: " << WithVisibleControls(error.what()) << '\n';
        return 2;
    } catch (const std::bad_alloc&) {
        // Whatever was being built is gone with the stack; this line needs no memory of its own.
        std::fputs("lopkin-search: out of memory\n", stderr);
        return 1;
    }
}
