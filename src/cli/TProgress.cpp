#include "cli/TProgress.h"

#include <unistd.h>

namespace {

// Below this a run takes a moment and a percentage would only flicker.
constexpr size_t LargeInput = size_t{4} << 20;

} // namespace

TProgress::TProgress(size_t totalBytes, std::FILE* out)
    : FOut(out), FTotal(totalBytes),
      FEnabled(totalBytes >= LargeInput && ::isatty(::fileno(out)) == 1) {}

void TProgress::Advance(size_t bytes) {
    FDone += bytes;
    if (!FEnabled)
        return;
    const int percent = static_cast<int>(FDone >= FTotal ? 100 : FDone * 100 / FTotal);
    if (percent == FShown)
        return;
    FShown = percent;
    constexpr int width = 30;
    const int filled = percent * width / 100;
    std::fprintf(FOut, "\rlopkin-import: [%.*s%*s] %3d%%", filled,
                 "##############################", width - filled, "", percent);
    std::fflush(FOut);
}

void TProgress::Finish() {
    if (FShown < 0)
        return;
    // Blanks over the whole bar, so the next line starts clean.
    std::fprintf(FOut, "\r%*s\r", 56, "");
    std::fflush(FOut);
    FShown = -1;
}
