#pragma once
// The kinds of source lopkin-import reads, recognised by content rather than by name: which
// reader a source goes to.

#include <string_view>

enum TSourceKind { skEmpty, skIpaCsv, skWordFile, skText };

// skIpaCsv: the first line has the IPA dictionary's columns (surface, two ids and a cost, four
// parts of speech, conjugation type and form, base form, reading, pronunciation).
// skWordFile: Shift-JIS lines in threes whose third lines are the program's own labels.
// skText: anything else.
TSourceKind DetectSourceKind(std::string_view bytes);
