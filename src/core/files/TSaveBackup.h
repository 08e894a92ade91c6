#pragma once
// The old contents of a file that a save must overwrite in place (a file with several hard
// links, or one whose folder takes no new file), kept in the user's cache folder until the new
// contents are written and flushed. A save killed half-way, or one that failed and could not
// put the old contents back, leaves the copy behind, and opening the file again says where it is.
//
// The copies live in $XDG_CACHE_HOME/lopkin/backup/ (default ~/.cache/lopkin/backup/), readable
// by the user alone, each named after its file and the folder the file is in.

#include <filesystem>
#include <sys/types.h>

class TSaveBackup {
public:
    // Where the copy for `file` goes: the same place whichever name of it is saved or opened.
    static std::filesystem::path PathFor(const std::filesystem::path& file);
    // The copy an unfinished save of `file` left behind; empty when there is none.
    static std::filesystem::path Leftover(const std::filesystem::path& file);

    // Copies the `size` bytes of the open file `fd` to the copy for `file` and flushes it.
    // False: no copy could be made, and there is none.
    bool Make(int fd, off_t size, const std::filesystem::path& file);
    // Puts the copy's bytes back into `fd` as its whole contents. False: they could not all go
    // back, and the copy stays.
    bool Restore(int fd) const;
    // The new contents are safe: the copy goes.
    void Remove();

private:
    std::filesystem::path FPath;
    off_t FSize = 0;
};
