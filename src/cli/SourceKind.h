#pragma once
// The kinds of source lopkin-import reads, recognised by content rather than by name: which
// reader a source goes to.

#include <string_view>

enum TSourceKind { skEmpty, skNotText, skIpaCsv, skEdict, skWordFile, skText };

// skNotText: bytes no text holds (NUL), or lines that for the most part are neither UTF-8,
// Shift-JIS nor EUC-JP: a binary file, which MeCab would turn into thousands of made-up words.
// skIpaCsv: the first line starts as an IPA dictionary row does (LooksLikeIpaCsvLine).
// skEdict: the first line is an EDICT entry, and so is the second, if the start holds one.
// skWordFile: Shift-JIS lines in threes whose third lines are the program's own labels.
// skText: anything else.
// `bytes` is the start of the source, as much as the caller has read of it.
TSourceKind DetectSourceKind(std::string_view bytes);
