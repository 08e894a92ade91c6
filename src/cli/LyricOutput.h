#pragma once
// How lopkin-lyric prints a marked lyric: a line of its own for each line of the lyric, or the
// whole analysis as JSON for editors and scripts. (--scheme prints TLyricMarker::Scheme.)

#include "core/lyric/TLyricMarker.h"

#include <string>
#include <vector>

// Each line as "LETTER<tab>MORAE<tab>VOWELS<tab>TEXT", its inner rhymes marked in the text as
// "[word|GROUP]" (groups from 1); a blank line stays blank. For a terminal (`terminal`) the
// control characters of the text are written as escapes.
std::string LyricLinesText(const std::vector<TLyricLine>& lines, bool terminal);

// {"window": N, "scheme": "...", "lines": [{...}, ...]}, a line of the lyric to a line of JSON.
std::string LyricJson(const TLyricMarker& marker, int window);
