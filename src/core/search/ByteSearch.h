#pragma once
// The general search's scan: a text's bytes found in a long stretch of bytes (a word file, or
// the words of a list lying back to back), without a call per candidate byte.

#include <string_view>

// The first place in [from, end) where `text` (not empty) starts, or null.
const char* FindBytes(const char* from, const char* end, std::string_view text);
