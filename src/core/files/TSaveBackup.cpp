#include "core/files/TSaveBackup.h"

#include "core/files/SyncFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A file name keeps its first bytes, so that with the hash and the suffix it stays within the
// file system's limit of 255.
constexpr size_t NameBytesKept = 200;

fs::path BackupFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    fs::path base;
    if (cache && fs::path(cache).is_absolute()) {
        base = cache;
    } else {
        const char* home = std::getenv("HOME");
        base = fs::path(home ? home : "/") / ".cache";
    }
    return base / "lopkin" / "backup";
}

// FNV-1a: the same folder always gives the same name, in any build.
std::uint64_t Fnv1a(const std::string& bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char byte : bytes) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    return hash;
}

// The folders are made private: the copy holds the user's words.
bool MakePrivateFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    return !error && ::chmod(folder.c_str(), 0700) == 0 &&
           ::chmod(folder.parent_path().c_str(), 0700) == 0;
}

bool CopyBytes(int from, int to, off_t size) {
    char buffer[1 << 16];
    for (off_t offset = 0; offset < size;) {
        // Never past `size`: a file that grew since its size was read must not lend the copy
        // bytes the size does not count.
        const size_t wanted = static_cast<size_t>(std::min<off_t>(sizeof buffer, size - offset));
        const ssize_t n = ::pread(from, buffer, wanted, offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        for (ssize_t done = 0; done < n;) {
            const ssize_t m = ::pwrite(to, buffer + done, static_cast<size_t>(n - done), offset + done);
            if (m < 0 && errno == EINTR)
                continue;
            if (m <= 0)
                return false;
            done += m;
        }
        offset += n;
    }
    return true;
}

} // namespace

fs::path TSaveBackup::PathFor(const fs::path& file) {
    std::error_code error;
    fs::path whole = fs::weakly_canonical(fs::absolute(file), error);
    if (error)
        whole = fs::absolute(file).lexically_normal();
    std::string name = whole.filename().string().substr(0, NameBytesKept);
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx",
                  static_cast<unsigned long long>(Fnv1a(whole.parent_path().string())));
    return BackupFolder() / (name + "." + hash + ".bak");
}

fs::path TSaveBackup::Leftover(const fs::path& file) {
    const fs::path backup = PathFor(file);
    std::error_code error;
    return fs::is_regular_file(backup, error) ? backup : fs::path();
}

bool TSaveBackup::Make(int fd, off_t size, const fs::path& file) {
    FPath = PathFor(file);
    FSize = size;
    if (!MakePrivateFolder(FPath.parent_path()))
        return false;
    const int copy = ::open(FPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (copy < 0)
        return false;
    const bool made = CopyBytes(fd, copy, size) && ::fsync(copy) == 0;
    if (::close(copy) != 0 || !made) {
        ::unlink(FPath.c_str());
        return false;
    }
    SyncFolder(FPath.parent_path());
    return true;
}

bool TSaveBackup::Restore(int fd) const {
    const int copy = ::open(FPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (copy < 0)
        return false;
    const bool restored = CopyBytes(copy, fd, FSize) && ::ftruncate(fd, FSize) == 0 && ::fsync(fd) == 0;
    ::close(copy);
    return restored;
}

void TSaveBackup::Remove() {
    ::unlink(FPath.c_str());
    SyncFolder(FPath.parent_path());
}
