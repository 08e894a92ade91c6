/*
 * Turns one stat call into a stamp that equality can compare field by field.
 */
#include "core/files/TFileStamp.h"

#include <sys/stat.h>

TFileStamp TFileStamp::Of(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return TFileStamp();
    // Nanoseconds can tell apart two writes of equal length within one second.
    return {true,
            static_cast<std::uint64_t>(status.st_dev),
            static_cast<std::uint64_t>(status.st_ino),
            static_cast<std::int64_t>(status.st_size),
            static_cast<std::int64_t>(status.st_mtim.tv_sec),
            static_cast<std::int64_t>(status.st_mtim.tv_nsec)};
}
