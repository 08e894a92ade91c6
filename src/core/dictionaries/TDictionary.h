#pragma once
// A reference dictionary: a word file opened read-only beside the notebook. Its words are
// searched after the notebook's, under a header of their own, and are never listed, organised,
// deleted or saved; nothing ever writes its file.
//
// The file is mapped, not read: the words point into the page cache's own pages, so opening two
// million words costs their records and their vowels, not a copy of the file. A mapped file that
// another program cuts short while it is open makes the next read of the missing part fail
// hard; a dictionary is a file nobody edits, and the word file tools replace a file rather than
// rewrite it, which leaves the mapping whole.

#include "core/search/TListTranscriptions.h"
#include "core/search/TSearchedList.h"
#include "core/words/TTangoList.h"
#include "core/words/TWordTraits.h"
#include "core/words/WordTraitsFile.h"

#include <filesystem>
#include <memory>
#include <vector>

class TDictionary {
public:
    // Throws TFileOpenError when the file is missing or cannot be read.
    explicit TDictionary(const std::filesystem::path& path);
    TDictionary(const TDictionary&) = delete;
    TDictionary& operator=(const TDictionary&) = delete;

    const std::filesystem::path& Path() const { return FPath; }
    const TTangoList& Words() const { return FWords; }
    // The words with their readings' transcriptions, as the searches take them.
    TSearchedList Searched() const { return {FWords, *FTranscriptions, FTraits}; }
    // One per word when the dictionary has them; none makes every word common.
    const std::vector<TWordTraits>& Traits() const { return FTraits; }
    // What became of the companion file (WordTraitsFile.h): Read, or why there are no traits.
    TWordTraitsState TraitsState() const { return FTraitsState; }

private:
    std::filesystem::path FPath;
    TTangoList FWords;
    std::unique_ptr<TListTranscriptions> FTranscriptions; // made once the words are in
    std::vector<TWordTraits> FTraits;
    TWordTraitsState FTraitsState = TWordTraitsState::Absent;
};
