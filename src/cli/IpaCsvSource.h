#pragma once
// MeCab dictionary sources in the IPA layout: Debian's /usr/share/mecab/dic/ipadic/*.csv in
// EUC-JP, NEologd's CSV in UTF-8. Every entry in its base form becomes a word: its surface as the
// name, its reading in half-width katakana, its part of speech (名詞, 動詞, 形容詞, or なし).
// Conjugated forms other than the base form are left out. A name listed more than once keeps the
// entry its dictionary prefers (TDictionaryReadings); in a reference dictionary each of its
// readings is a word, whose class the entries' part of speech gives: 固有名詞 a proper noun,
// 接尾 and 非自立 a suffix or a form that never stands alone.

#include "cli/ImportSource.h"
#include "cli/TDictionaryReadings.h"

#include <string>
#include <string_view>
#include <vector>

// Splits one CSV line; a field may be quoted, with "" for a quote inside it. Why the line is no
// sound CSV record (a quote left open, or a quote in a field that does not start with one), or
// empty when it is one.
std::string_view SplitCsvLine(std::string_view line, std::vector<std::string>& fields);

// A line that starts as an IPA dictionary row does: a surface, two ids and a cost (numbers), and
// a part of speech. A file that starts with one is a dictionary, though its rows be short of the
// layout's thirteen columns: those are damaged rows, not a text.
bool LooksLikeIpaCsvLine(std::string_view line);

// Reads one CSV file of `dictionary`; the caller settles the dictionary after its last file.
void ImportIpaCsv(TImportSource& source, TDictionaryReadings& dictionary);
