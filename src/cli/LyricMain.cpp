// lopkin-lyric: the rhymes of a lyric, marked line by line, over the core alone.

#include "cli/LyricCommand.h"
#include "cli/TLyricArguments.h"
#include "cli/TUsageError.h"
#include "cli/VisibleControls.h"

#include <cstdio>
#include <iostream>

int main(int argc, char** argv) {
    try {
        const TLyricArguments arguments =
            TLyricArguments::Parse(std::vector<std::string>(argv + 1, argv + argc));
        if (arguments.Help) {
            std::cout << TLyricArguments::Usage();
            return 0;
        }
        if (RunLyricCommand(arguments, std::cerr, stdout) != 0) {
            // perror prints the reason errno holds, so a call put between the failed run and this
            // line could replace it.
            std::perror("lopkin-lyric: cannot write the result");
            return 1;
        }
        return 0;
    } catch (const TUsageError& error) {
        // Control characters in the message are made visible, and status 2 keeps a usage error
        // apart from 1, a failed write.
        std::cerr << "lopkin-lyric: " << WithVisibleControls(error.what()) << '\n';
        return 2;
    }
}
