#pragma once
// What a text given as bytes is written in: the command-line tools take UTF-8 or Shift-JIS
// texts without being told which, and refuse a binary file given by mistake.

#include <string>
#include <string_view>

// Strict UTF-8: no overlong forms, surrogates or cut sequences.
bool IsUtf8(std::string_view bytes);

// False for bytes no text holds (NUL), or lines that for the most part are neither UTF-8,
// Shift-JIS nor EUC-JP: a binary file, which MeCab would turn into thousands of made-up words.
bool LooksLikeText(std::string_view bytes);

// The text as UTF-8: `bytes` themselves when they are UTF-8, else their Shift-JIS (CP932)
// reading, written into `converted`.
std::string_view TextAsUtf8(std::string_view bytes, std::string& converted);
