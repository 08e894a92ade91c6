#pragma once
// A bar and a percentage on stderr while lopkin-import works through large input, for a user watching a
// terminal. Nothing is shown when stderr is a file or a pipe, or when the input is small.

#include <cstddef>
#include <cstdio>

class TProgress {
public:
    TProgress(size_t totalBytes, std::FILE* out);
    ~TProgress() { Finish(); }
    TProgress(const TProgress&) = delete;
    TProgress& operator=(const TProgress&) = delete;

    void Advance(size_t bytes);
    // Clears the line, so what follows starts on a clean one.
    void Finish();

private:
    std::FILE* FOut;
    size_t FTotal;
    size_t FDone = 0;
    int FShown = -1; // the percentage on screen; -1 while nothing is
    bool FEnabled;
};
