#include "core/files/TFileSaver.h"

#include "core/base/LopkinErrors.h"
#include "core/files/SyncFolder.h"
#include "core/files/TSaveBackup.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// How far the temporary-file route got.
enum class TReplaceResult {
    rrReplaced,
    rrNoUnnamedFiles, // the file system (or a missing /proc) offers no unnamed files
    rrRefused,        // the folder takes no new file, or a new file could not keep the owner
    rrFailed,
};

// Symbolic links are followed as open() would, but by hand, so that the temporary file is made
// beside the file the last link points to. A name that does not exist (a dangling link's
// target among them) is where the new file goes.
fs::path FollowLinks(const fs::path& path) {
    fs::path current = path;
    for (int hops = 0; hops < 40; ++hops) { // the kernel's own limit for one lookup
        std::error_code error;
        const fs::path next = fs::read_symlink(current, error);
        if (error)
            return current;
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    throw TFileCreateError(path);
}

fs::path FolderOf(const fs::path& target) {
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// Temporary names are short and of one length, never derived from the target's name, so that
// a file whose name is as long as the file system allows can still be saved beside one.
std::string TemporaryName() {
    static const char letters[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> pick(0, sizeof letters - 2);
    std::string name = ".lopkin";
    for (int i = 0; i < 6; ++i)
        name += letters[pick(generator)];
    return name;
}

// Tries fresh temporary names until `create` takes one; false (errno set) on another failure.
template <class Create>
bool WithFreshName(const fs::path& folder, std::string& name, Create create) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = (folder / TemporaryName()).string();
        if (create(name.c_str()))
            return true;
        if (errno != EEXIST)
            break;
    }
    name.clear();
    return false;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// What a plainly created file gets under the user's umask.
mode_t CreationMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The answer to a user who may not make or replace a name in a folder.
bool IsRefusal(int error) {
    return error == EACCES || error == EPERM;
}

// Room for the new contents before the first old byte is overwritten, so that a full disk ends
// the save with the file as it was. A file system that cannot reserve room still gets the copy.
bool Reserve(int fd, size_t size) {
    if (size == 0 || ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0)
        return true;
    return errno == EOPNOTSUPP || errno == ENOSYS;
}

// Overwriting in place destroys the old contents as it goes, so they are copied away first; a
// failure puts them back, and only a save whose new contents are on the disk drops the copy.
// Two saves in place of one file at once would write over each other and share one copy: the
// second finds the file locked and says so. False: nothing changed, and `why` may say why.
bool WriteInPlace(const fs::path& target, std::string_view bytes,
                  const std::function<void()>& beforeCutting, std::string& why) {
    const int fd = ::open(target.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The lock goes with the descriptor: closing it, or the process ending, lets it go.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            why = "ほかの保存がこのファイルに書き込んでいる最中です。終わってから、もう一度保存してください。";
        ::close(fd);
        return false;
    }
    struct stat info {};
    TSaveBackup backup;
    if (::fstat(fd, &info) != 0 || !Reserve(fd, bytes.size())) {
        ::close(fd);
        return false;
    }
    if (!backup.Make(fd, info.st_size, target)) {
        why = backup.Why();
        ::close(fd);
        return false;
    }
    // Overwriting before cutting keeps the blocks the file already has.
    bool written = WriteAll(fd, bytes);
    if (written && beforeCutting)
        beforeCutting();
    written = written && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
    if (written || backup.Restore(fd))
        backup.Remove();
    return ::close(fd) == 0 && written;
}

// Writes `bytes` to a new file in the target's folder and moves it over the target. `old` is
// the target's status when it exists.
TReplaceResult Replace(const fs::path& target, const struct stat* old, std::string_view bytes,
                       bool unnamed, const std::function<void()>& beforeReplacing) {
    const fs::path folder = FolderOf(target);
    std::string name; // the temporary's path once it has one
    int fd = -1;
    if (unnamed)
        fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    else
        WithFreshName(folder, name, [&fd](const char* candidate) {
            fd = ::open(candidate, O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
            return fd >= 0;
        });
    if (fd < 0) {
        // Kernels and file systems without O_TMPFILE answer with one of these.
        if (unnamed && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL))
            return TReplaceResult::rrNoUnnamedFiles;
        return IsRefusal(errno) ? TReplaceResult::rrRefused : TReplaceResult::rrFailed;
    }
    TReplaceResult result = TReplaceResult::rrReplaced;
    if (!WriteAll(fd, bytes))
        result = TReplaceResult::rrFailed;
    // A replaced file keeps its owner, group and permissions; one whose owner or group a new
    // file cannot have is written in place instead. The owner goes first: it clears set-id bits.
    else if (old && ::fchown(fd, old->st_uid, old->st_gid) != 0)
        result = TReplaceResult::rrRefused;
    else if (::fchmod(fd, old ? old->st_mode & 07777 : CreationMode()) != 0 || ::fsync(fd) != 0)
        result = TReplaceResult::rrFailed;
    if (result == TReplaceResult::rrReplaced && beforeReplacing)
        beforeReplacing();
    if (result == TReplaceResult::rrReplaced && unnamed) {
        // Only a complete file gets a name, and only for as long as the rename takes.
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        if (!WithFreshName(folder, name, [&self](const char* candidate) {
                return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate,
                                AT_SYMLINK_FOLLOW) == 0;
            }))
            result = errno == ENOENT ? TReplaceResult::rrNoUnnamedFiles : TReplaceResult::rrFailed;
    }
    if (::close(fd) != 0 && result == TReplaceResult::rrReplaced)
        result = TReplaceResult::rrFailed;
    if (result == TReplaceResult::rrReplaced && ::rename(name.c_str(), target.c_str()) != 0)
        result = IsRefusal(errno) ? TReplaceResult::rrRefused : TReplaceResult::rrFailed;
    if (result != TReplaceResult::rrReplaced && !name.empty())
        ::unlink(name.c_str());
    if (result == TReplaceResult::rrReplaced)
        SyncFolder(folder);
    return result;
}

} // namespace

void TFileSaver::Save(const fs::path& path, std::string_view bytes) const {
    const fs::path target = FollowLinks(path);
    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    if (exists) {
        // Folders, pipes and devices are no word files or logs, and replacing one would destroy
        // it. A file the user may not write stays as it is, as the user protected it.
        if (!S_ISREG(info.st_mode) || ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            throw TFileCreateError(path);
        // Replacing one name of several would leave the others with the old words.
        if (info.st_nlink > 1) {
            std::string why;
            if (!WriteInPlace(target, bytes, FBeforeCutting, why))
                throw TFileCreateError(path, why);
            return;
        }
    }
    TReplaceResult result = TReplaceResult::rrNoUnnamedFiles;
    if (FUnnamedTemporaries)
        result = Replace(target, exists ? &info : nullptr, bytes, true, FBeforeReplacing);
    if (result == TReplaceResult::rrNoUnnamedFiles)
        result = Replace(target, exists ? &info : nullptr, bytes, false, FBeforeReplacing);
    if (result == TReplaceResult::rrReplaced)
        return;
    std::string why;
    if (result == TReplaceResult::rrRefused && exists && WriteInPlace(target, bytes, FBeforeCutting, why))
        return;
    throw TFileCreateError(path, why);
}
