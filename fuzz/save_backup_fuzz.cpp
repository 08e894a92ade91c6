// The copy an in-place save keeps of a file's old contents, over fuzzed file states: the file's
// name and bytes, the size the save believes it has (the file may have shrunk since), a copy an
// earlier save left behind, and what the save wrote over the file before putting the copy back.
// A copy that is reported must hold exactly the old bytes and be private to the user; putting
// it back must give the file exactly those bytes, whatever lay in it meanwhile; and once the
// copy goes, nothing is reported any more.
#include "FuzzSupport.h"
#include "core/files/TSaveBackup.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A scratch folder for the files, with the backups' cache folder inside it.
const fs::path& Scratch() {
    static const fs::path folder = [] {
        char name[] = "/tmp/save-backup-fuzz-XXXXXX";
        Check(::mkdtemp(name) != nullptr);
        const fs::path made = name;
        Check(::setenv("XDG_CACHE_HOME", (made / "cache").c_str(), 1) == 0);
        Check(::mkdir((made / "words").c_str(), 0700) == 0);
        return made;
    }();
    return folder;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Check(out.good());
}

// A file name of the fuzzed bytes: one name in a folder, up to the file system's 255 bytes.
std::string FileName(std::string bytes) {
    std::erase(bytes, '/');
    std::erase(bytes, '\0');
    bytes = bytes.substr(0, 255);
    return bytes.empty() || bytes == "." || bytes == ".." ? "words.tng" : bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const fs::path file = Scratch() / "words" / FileName(input.ConsumeRandomLengthString(300));
    const std::string old = input.ConsumeRandomLengthString(4096);
    // The size the save read before the file shrank or grew under it.
    const off_t believed = static_cast<off_t>(old.size()) + input.ConsumeIntegralInRange(-8, 8);
    const bool hadLeftover = input.ConsumeBool();
    const std::string leftover = input.ConsumeRandomLengthString(256);
    const std::string scribbled = input.ConsumeRemainingBytesAsString();
    if (believed < 0)
        return 0;

    WriteAll(file, old);
    if (hadLeftover) {
        fs::create_directories(TSaveBackup::PathFor(file).parent_path());
        WriteAll(TSaveBackup::PathFor(file), leftover);
    }
    const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    Check(fd >= 0);
    TSaveBackup backup;
    const bool made = backup.Make(fd, believed, file);
    // Only a whole copy counts: one of bytes the file no longer has is none.
    Check(made == (believed <= static_cast<off_t>(old.size())));
    const std::string kept = old.substr(0, static_cast<size_t>(believed));
    // A copy left by an earlier save is never touched: it stays first, with its own bytes, and a
    // new copy, when there is one, comes after it holding the bytes this save read.
    const std::vector<fs::path> copies = TSaveBackup::Leftovers(file);
    Check(copies.size() == static_cast<size_t>(hadLeftover) + static_cast<size_t>(made));
    if (hadLeftover)
        Check(copies.front() == TSaveBackup::PathFor(file) && ReadAll(copies.front()) == leftover);
    if (made) {
        Check(ReadAll(copies.back()) == kept);
        struct stat info {};
        Check(::stat(copies.back().c_str(), &info) == 0 && (info.st_mode & 077) == 0);
    }
    if (made) {
        Check(::ftruncate(fd, 0) == 0);
        Check(::pwrite(fd, scribbled.data(), scribbled.size(), 0) ==
              static_cast<ssize_t>(scribbled.size()));
        Check(backup.Restore(fd));
        Check(ReadAll(file) == kept);
        backup.Remove();
        Check(TSaveBackup::Leftovers(file).size() == static_cast<size_t>(hadLeftover));
    }
    ::close(fd);

    std::error_code ignored;
    fs::remove(file, ignored);
    fs::remove_all(Scratch() / "cache", ignored);
    return 0;
}
