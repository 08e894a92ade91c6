#pragma once
// What a file was when Lopkin last read or wrote it: which file, how long, when changed. A
// save to the current file compares it with the file as it is now, so that words another
// program wrote there in the meantime are not overwritten unasked.

#include <cstdint>
#include <filesystem>

struct TFileStamp {
    bool Exists = false;
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::int64_t Size = 0;
    std::int64_t ModifiedSeconds = 0;
    std::int64_t ModifiedNanoseconds = 0;

    // The file a path names now, following links as a save does; a path that names nothing
    // (or cannot be looked at) gives a stamp that does not exist.
    static TFileStamp Of(const std::filesystem::path& path);

    bool operator==(const TFileStamp&) const = default;
};
