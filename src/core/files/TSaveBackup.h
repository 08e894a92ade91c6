#pragma once
// The old contents of a file that a save must overwrite in place (a file with several hard
// links, or one whose folder takes no new file), kept in the user's cache folder until the new
// contents are written and flushed. A save killed half-way, or one that failed and could not
// put the old contents back, leaves the copy behind, and opening the file again says where it is.
//
// The copies live in $XDG_CACHE_HOME/lopkin/backup/ (default ~/.cache/lopkin/backup/), readable
// by the user alone, each named after its file and the folder the file is in. A copy is written
// under a working name and takes its own name only once it is whole and on the disk, so a copy
// that has its name is always complete. A copy left behind is never overwritten: the next save
// of the file makes its copy under the next free name. Links inside the cache's lopkin folder
// are never followed; a save refuses rather than write or change permissions through one.

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

class TSaveBackup {
public:
    // The first name of the copies of `file`: the same whichever name of it is saved or opened.
    // Later copies, made while an earlier one is left, add a number before ".bak".
    static std::filesystem::path PathFor(const std::filesystem::path& file);
    // The complete copies unfinished saves of `file` left behind, oldest name first.
    static std::vector<std::filesystem::path> Leftovers(const std::filesystem::path& file);

    // Copies the `size` bytes of the open file `fd` to a new copy for `file` and flushes it.
    // False: no copy could be made, there is none, and Why() says what stood in the way.
    bool Make(int fd, off_t size, const std::filesystem::path& file);
    // Puts the copy's bytes back into `fd` as its whole contents. False: they could not all go
    // back, and the copy stays.
    bool Restore(int fd) const;
    // The new contents are safe: this save's copy goes (an earlier leftover stays).
    void Remove();

    // Why Make failed, in a sentence for the user.
    const std::string& Why() const { return FWhy; }

private:
    std::filesystem::path FPath;
    off_t FSize = 0;
    std::string FWhy;
};
