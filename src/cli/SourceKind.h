#pragma once
// The kinds of source lopkin-import reads, recognised by content rather than by name: which
// reader a source goes to.

#include <string_view>

enum TSourceKind { skEmpty, skNotText, skIpaCsv, skEdict, skWordFile, skText };

// skNotText: bytes that do not look like a text (LooksLikeText).
// skIpaCsv: the first line starts as an IPA dictionary row does (LooksLikeIpaCsvLine).
// skEdict: the first line is an EDICT entry, and so is the second, if the start holds one.
// skWordFile: Shift-JIS lines in threes whose third lines are the program's own labels.
// skText: anything else.
// `bytes` is the start of the source, as much as the caller has read of it.
TSourceKind DetectSourceKind(std::string_view bytes);
