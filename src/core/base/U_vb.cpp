/*
 * Cuts and compares strings by bytes, and finds the program's own folder through Linux's /proc.
 */
#include "core/base/U_vb.h"

#include <filesystem>

std::string AppPath() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    // Without a readable link the current folder is given instead of an error.
    if (error)
        return "./";
    return exe.parent_path().string() + "/";
}

std::string Left(std::string_view S, int N) {
    if (N <= 0)
        return {};
    return std::string(S.substr(0, static_cast<size_t>(N)));
}

std::string Right(std::string_view S, int N) {
    if (N <= 0)
        return {};
    size_t n = static_cast<size_t>(N);
    return std::string(n >= S.size() ? S : S.substr(S.size() - n));
}

int MatchCount(std::string_view A, std::string_view B) {
    size_t m = std::min(A.size(), B.size());
    int count = 0;
    // Each comparison adds 0 or 1: "abcd" against "abxd" gives 3.
    for (size_t p = 0; p < m; ++p)
        count += A[p] == B[p];
    return count;
}
