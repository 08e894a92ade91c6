// lopkin-import: one word file from dictionaries, word files and texts, over the core alone.

#include "cli/HugePageHeap.h"
#include "cli/ImportCommand.h"
#include "cli/TImportArguments.h"
#include "cli/TUsageError.h"
#include "cli/VisibleControls.h"

#include <iostream>

int main(int argc, char** argv) {
    // A dictionary makes hundreds of thousands of small strings; see HugePageHeap.h.
    BackHeapWithHugePages(size_t{128} << 20);
    try {
        const TImportArguments arguments =
            TImportArguments::Parse(std::vector<std::string>(argv + 1, argv + argc));
        if (arguments.Help) {
            std::cout << TImportArguments::Usage();
            return 0;
        }
        return RunImportCommand(arguments, std::cerr);
    } catch (const TUsageError& error) {
        std::cerr << "lopkin-import: " << WithVisibleControls(error.what()) << '\n';
        return 2;
    }
}
