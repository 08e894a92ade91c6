#pragma once
// A reference dictionary: a word file opened read-only beside the notebook. Its words are
// searched after the notebook's, under a header of their own, and are never listed, organised,
// deleted or saved; nothing ever writes its file.
//
// The file is read into memory of the dictionary's own, not mapped: the window keeps a
// dictionary open for hours, and a mapped file that another program cuts short or rewrites in
// place meanwhile would kill the window on the next search (SIGBUS) or hand it bytes that are no
// word. Read, the words stay what they were, whatever becomes of the file; the file's stamp
// tells the window when to read it again.

#include "core/files/TFileStamp.h"
#include "core/search/TListTranscriptions.h"
#include "core/search/TSearchedList.h"
#include "core/words/TTangoList.h"
#include "core/words/TWordTraits.h"
#include "core/words/WordTraitsFile.h"

#include <filesystem>
#include <memory>
#include <vector>

// When a dictionary's readings are transcribed for the sound searches.
enum class TTranscribed {
    AtOpen,   // all of them, kept for every Find: the window searches a dictionary many times
    OnSearch, // as the one search asks, for its mode alone: a command searches it once
};

class TDictionary {
public:
    // Throws TFileOpenError when the file is missing or cannot be read.
    explicit TDictionary(const std::filesystem::path& path,
                         TTranscribed transcribed = TTranscribed::AtOpen);
    TDictionary(const TDictionary&) = delete;
    TDictionary& operator=(const TDictionary&) = delete;

    const std::filesystem::path& Path() const { return FPath; }
    // The file is no longer the one read (changed, replaced, cut short or gone). A rewrite of
    // the same length within the clock's tick goes unseen, and harms nothing: the words are the
    // dictionary's own copy.
    bool FileChanged() const;
    const TTangoList& Words() const { return FWords; }
    // The words with their readings' transcriptions, as the searches take them.
    TSearchedList Searched() const {
        if (!FTranscriptions)
            return {FWords, FTraits};
        return {FWords, *FTranscriptions, FTraits};
    }
    // One per word when the dictionary has them; none makes every word common.
    const std::vector<TWordTraits>& Traits() const { return FTraits; }
    // What became of the companion file (WordTraitsFile.h): Read, or why there are no traits.
    TWordTraitsState TraitsState() const { return FTraitsState; }

private:
    std::filesystem::path FPath;
    TFileStamp FStamp; // taken before reading: a change while it is read shows as a change
    TTangoList FWords;
    std::unique_ptr<TListTranscriptions> FTranscriptions; // none when made OnSearch
    std::vector<TWordTraits> FTraits;
    TWordTraitsState FTraitsState = TWordTraitsState::Absent;
};
