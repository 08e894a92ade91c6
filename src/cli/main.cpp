// lopkin-search: the search tab's searches from the command line, over the core alone.

#include "cli/SearchCommand.h"
#include "cli/TSearchArguments.h"
#include "cli/TUsageError.h"

#include <cstdio>
#include <iostream>

int main(int argc, char** argv) {
    try {
        const TSearchArguments arguments =
            TSearchArguments::Parse(std::vector<std::string>(argv + 1, argv + argc));
        const std::string out =
            arguments.Help ? std::string(TSearchArguments::Usage()) : RunSearchCommand(arguments);
        if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
            std::perror("lopkin-search: cannot write the results");
            return 1;
        }
        return 0;
    } catch (const TUsageError& error) {
        std::cerr << "lopkin-search: " << error.what() << '\n';
        return 2;
    }
}
