#include "core/files/TSaveBackup.h"

#include "core/files/SyncFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace {

// A file name keeps its first bytes, so that with the hash, a number and the suffix it stays
// within the file system's limit of 255.
constexpr size_t NameBytesKept = 200;

fs::path CacheFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache && fs::path(cache).is_absolute())
        return cache;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : "/") / ".cache";
}

fs::path BackupFolder() {
    return CacheFolder() / "lopkin" / "backup";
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

// What every copy of `file` is named after: its name and a hash of its folder.
std::string CopyStem(const fs::path& file) {
    std::error_code error;
    fs::path whole = fs::weakly_canonical(fs::absolute(file), error);
    if (error)
        whole = fs::absolute(file).lexically_normal();
    std::string name = whole.filename().string().substr(0, NameBytesKept);
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx",
                  static_cast<unsigned long long>(Fnv1a(whole.parent_path().string())));
    return name + "." + hash;
}

// The first copy is stem.bak; copies made while earlier ones are left are stem.2.bak and on.
std::string CopyName(const std::string& stem, int number) {
    return stem + (number == 1 ? std::string() : "." + std::to_string(number)) + ".bak";
}

// The number of a copy's name, or 0 when `name` is no copy of `stem`.
int CopyNumber(const std::string& name, const std::string& stem) {
    if (!name.starts_with(stem) || !name.ends_with(".bak"))
        return 0;
    const std::string middle = name.substr(stem.size(), name.size() - stem.size() - 4);
    if (middle.empty())
        return 1;
    if (middle.size() < 2 || middle.size() > 10 || middle[0] != '.' ||
        !std::all_of(middle.begin() + 1, middle.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    const int number = std::atoi(middle.c_str() + 1);
    return number >= 2 ? number : 0;
}

// What a failed call met, as the user is told it.
std::string ErrorText(int error) {
    switch (error) {
    case EROFS:
        return "書き込めない場所です";
    case EACCES:
    case EPERM:
        return "書き込みが許されていません";
    case ENOSPC:
    case EDQUOT:
        return "空きがありません";
    case ENOTDIR:
        return "途中にフォルダでないものがあります";
    default:
        return std::strerror(error);
    }
}

std::string Cannot(const fs::path& where, const std::string& what) {
    return "元の内容の控えを作れないので、保存しませんでした: " + where.string() + " " + what + "。";
}

// An open folder, closed when done with.
class TFolder {
public:
    explicit TFolder(int fd = -1) : FFd(fd) {}
    ~TFolder() {
        if (FFd >= 0)
            ::close(FFd);
    }
    TFolder(TFolder&& other) noexcept : FFd(std::exchange(other.FFd, -1)) {}
    TFolder& operator=(const TFolder&) = delete;
    int Fd() const { return FFd; }

private:
    int FFd;
};

// The folder `name` inside `parent` (`shown` names it to the user), made when missing and made
// private: the copies hold the user's words. A link there is refused, not followed: it could
// lead the copy, or the change of permissions, to a folder of anyone's choosing.
TFolder OpenPrivateFolder(int parent, const char* name, const fs::path& shown, std::string& why) {
    if (::mkdirat(parent, name, 0700) != 0 && errno != EEXIST) {
        why = Cannot(shown, "を作れません（" + ErrorText(errno) + "）");
        return TFolder();
    }
    TFolder folder(::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (folder.Fd() < 0) {
        const int error = errno;
        struct stat info {};
        if (::fstatat(parent, name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode))
            why = Cannot(shown, "がシンボリックリンクです（リンクの先には書きません）");
        else if (error == ENOTDIR)
            why = Cannot(shown, "がフォルダではありません");
        else
            why = Cannot(shown, "を開けません（" + ErrorText(error) + "）");
        return TFolder();
    }
    if (::fchmod(folder.Fd(), 0700) != 0) {
        why = Cannot(shown, "を本人だけが読めるようにできません（" + ErrorText(errno) + "）");
        return TFolder();
    }
    return folder;
}

// The backup folder, opened through the cache folder without following a link in between.
TFolder OpenBackupFolder(std::string& why) {
    const fs::path cache = CacheFolder();
    std::error_code error;
    fs::create_directories(cache, error);
    TFolder base(::open(cache.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (base.Fd() < 0) {
        why = Cannot(cache, "を開けません（" + ErrorText(errno) + "）");
        return TFolder();
    }
    TFolder lopkin = OpenPrivateFolder(base.Fd(), "lopkin", cache / "lopkin", why);
    if (lopkin.Fd() < 0)
        return TFolder();
    return OpenPrivateFolder(lopkin.Fd(), "backup", BackupFolder(), why);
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
    return BackupFolder() / CopyName(CopyStem(file), 1);
}

std::vector<fs::path> TSaveBackup::Leftovers(const fs::path& file) {
    const std::string stem = CopyStem(file);
    std::vector<std::pair<int, fs::path>> found;
    std::error_code error;
    for (fs::directory_iterator it(BackupFolder(), error), end; !error && it != end; it.increment(error)) {
        // A link is nobody's copy: the copies are only ever plain files.
        const int number = CopyNumber(it->path().filename().string(), stem);
        std::error_code gone; // a name removed meanwhile is no copy either
        if (number > 0 && it->symlink_status(gone).type() == fs::file_type::regular)
            found.emplace_back(number, it->path());
    }
    std::sort(found.begin(), found.end());
    std::vector<fs::path> copies;
    for (auto& [number, path] : found)
        copies.push_back(std::move(path));
    return copies;
}

bool TSaveBackup::Make(int fd, off_t size, const fs::path& file) {
    FSize = size;
    FPath.clear();
    FWhy.clear();
    const TFolder folder = OpenBackupFolder(FWhy);
    if (folder.Fd() < 0)
        return false;
    const std::string stem = CopyStem(file);
    // Saves in place of one file take turns, so a working copy already there is one a killed
    // save left: it never had its name, and nobody needs it.
    const std::string working = stem + ".part";
    ::unlinkat(folder.Fd(), working.c_str(), 0);
    const int copy = ::openat(folder.Fd(), working.c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (copy < 0) {
        FWhy = Cannot(BackupFolder() / working, "を作れません（" + ErrorText(errno) + "）");
        return false;
    }
    bool made = CopyBytes(fd, copy, size) && ::fsync(copy) == 0;
    made = ::close(copy) == 0 && made;
    if (!made)
        FWhy = Cannot(BackupFolder(), "に書き込めません（" + ErrorText(errno) + "）");
    // The copy takes the first free name; a link never takes a name that is there already.
    for (int number = 1; made; ++number) {
        const std::string name = CopyName(stem, number);
        if (::linkat(folder.Fd(), working.c_str(), folder.Fd(), name.c_str(), 0) == 0) {
            FPath = BackupFolder() / name;
            break;
        }
        if (errno != EEXIST) {
            FWhy = Cannot(BackupFolder(), "に控えの名前を付けられません（" + ErrorText(errno) + "）");
            made = false;
        }
    }
    ::unlinkat(folder.Fd(), working.c_str(), 0);
    ::fsync(folder.Fd());
    return made;
}

bool TSaveBackup::Restore(int fd) const {
    const int copy = ::open(FPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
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
