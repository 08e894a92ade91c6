#pragma once
// The companion file of a dictionary's word file: each word's kind and commonness
// (TWordTraits), which the word file itself has no line for. It lies beside the word file under
// the word file's name with ".traits" added (ipadic.tng → ipadic.tng.traits); lopkin-import
// writes it for the dictionaries it makes, and a dictionary opened in the window reads it.
//
// The word file alone decides what the words are: a companion that is damaged, or that was made
// for other words (the word file was replaced, or another companion copied beside it), is not
// used at all, and the dictionary ranks as one without a companion. The layout is in
// docs/file-formats.md.

#include "core/words/TWordTraits.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

std::filesystem::path WordTraitsPath(const std::filesystem::path& wordFile);

// The companion's bytes for `traits`, one per word of the word file whose text is `wordFileText`.
std::string WordTraitsFileBytes(std::string_view wordFileText, std::span<const TWordTraits> traits);

enum class TWordTraitsState {
    Absent,     // no companion beside the word file
    Read,       // read: one traits per word
    Damaged,    // cut short, too long, not a companion, or a byte no traits have
    OtherWords, // sound, but made for another word file
};

// What a companion knows of the word file it was made for: the size of its text and a hash of
// the text's first and last 64 KiB.
struct TWordFileMark {
    uint64_t Size = 0;
    uint64_t Stamp = 0;
};
TWordFileMark MarkOf(std::string_view wordFileText);

struct TWordTraitsRead {
    TWordTraitsState State = TWordTraitsState::Absent;
    std::vector<TWordTraits> Traits; // empty unless Read
};

// The traits in `companionBytes` for the `wordCount` words of the word file whose text (up to its
// first NUL, as the word list reads it) has the mark `wordFile`.
TWordTraitsRead ParseWordTraits(std::string_view companionBytes, TWordFileMark wordFile,
                                size_t wordCount);

// The same, read from the companion beside the word file at `path`; a companion that cannot be
// read is Damaged, one that is not there Absent.
TWordTraitsRead ReadWordTraits(const std::filesystem::path& path, TWordFileMark wordFile,
                               size_t wordCount);
