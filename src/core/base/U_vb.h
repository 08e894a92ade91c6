#pragma once
// Small routines shared across the program. They count bytes, not characters: a cut may fall
// inside a two-byte character, and callers rely on that.

#include <string>
#include <string_view>

// The folder of the running executable, ending in "/".
std::string AppPath();

// The first N bytes of S (all of S when N ≥ its length, empty when N ≤ 0).
std::string Left(std::string_view S, int N);

// The last N bytes of S (all of S when N ≥ its length, empty when N ≤ 0).
std::string Right(std::string_view S, int N);

// The number of byte positions, up to the shorter length, at which A and B agree.
int MatchCount(std::string_view A, std::string_view B);
