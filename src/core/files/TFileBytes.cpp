#include "core/files/TFileBytes.h"

#include "core/base/FreshMemory.h"
#include "core/base/LopkinErrors.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// A word file's text is looked for its end a piece at a time: only the piece holding the first
// NUL is read past the text.
constexpr size_t TextStep = size_t{4} << 20;

// An open regular file, closed when the reader is done with it.
class TOpenFile {
public:
    explicit TOpenFile(const std::filesystem::path& path)
        // Without O_NONBLOCK a named pipe would hold the program in open() until someone
        // writes to it.
        : FFd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {
        if (FFd < 0 || ::fstat(FFd, &FInfo) != 0 || !S_ISREG(FInfo.st_mode)) {
            Close();
            throw TFileOpenError(path);
        }
    }
    ~TOpenFile() { Close(); }
    TOpenFile(const TOpenFile&) = delete;
    TOpenFile& operator=(const TOpenFile&) = delete;

    int Fd() const { return FFd; }
    size_t Size() const { return static_cast<size_t>(std::max<off_t>(FInfo.st_size, 0)); }

private:
    void Close() {
        if (FFd >= 0)
            ::close(FFd);
        FFd = -1;
    }
    int FFd;
    struct stat FInfo {};
};

} // namespace

TFileBytes::TFileBytes(std::string bytes)
    : FKind(TKind::String), FString(std::move(bytes)), FData(FString.data()), FSize(FString.size()) {}

TFileBytes::TFileBytes(TFileBytes&& other) noexcept { *this = std::move(other); }

TFileBytes& TFileBytes::operator=(TFileBytes&& other) noexcept {
    if (this != &other) {
        Release();
        FKind = std::exchange(other.FKind, TKind::None);
        FString = std::move(other.FString);
        FData = FKind == TKind::String ? FString.data() : other.FData;
        FSize = std::exchange(other.FSize, 0);
        other.FData = nullptr;
    }
    return *this;
}

TFileBytes::~TFileBytes() { Release(); }

void TFileBytes::Release() noexcept {
    if (FKind == TKind::Heap)
        std::free(const_cast<char*>(FData));
    else if (FKind == TKind::Mapping)
        ::munmap(const_cast<char*>(FData), FSize);
    FString.clear();
    FKind = TKind::None;
    FData = nullptr;
    FSize = 0;
}

char* TFileBytes::OwnBytes() {
    return FKind == TKind::String ? FString.data()
           : FKind == TKind::Heap ? const_cast<char*>(FData)
                                  : nullptr;
}

void TFileBytes::Shrink(size_t size) {
    if (size >= FSize || FKind == TKind::Mapping)
        return;
    if (FKind == TKind::String) {
        FString.resize(size);
        FString.shrink_to_fit();
        FData = FString.data();
    } else {
        // A block of megabytes is a mapping of its own to the allocator, which then gives the
        // pages past the new end back to the system. A byte stays, so that the bytes are never
        // freed while the object lives.
        if (char* shrunk =
                static_cast<char*>(std::realloc(const_cast<char*>(FData), std::max<size_t>(size, 1))))
            FData = shrunk;
    }
    FSize = size;
}

TFileBytes TFileBytes::Read(const std::filesystem::path& path, TReadTo readTo) {
    TOpenFile file(path);
    // Memory the kernel hands over unwritten: filling it with zeros first would only be undone
    // by the read. One byte past the file's size sees the end in the same pass.
    size_t room = file.Size() + 1;
    char* data = static_cast<char*>(std::malloc(room));
    if (!data)
        throw std::bad_alloc();
    AskForHugePages(data, room);
    size_t filled = 0;
    const bool toNul = readTo == TReadTo::FirstNul;
    for (;;) {
        if (filled == room) {
            room += room / 2 + 65536;
            char* grown = static_cast<char*>(std::realloc(data, room));
            if (!grown) {
                std::free(data);
                throw std::bad_alloc();
            }
            data = grown;
        }
        const ssize_t n = ::read(file.Fd(), data + filled,
                                 toNul ? std::min(room - filled, TextStep) : room - filled);
        if (n < 0) {
            std::free(data);
            throw TFileOpenError(path);
        }
        if (n == 0)
            break;
        if (toNul)
            if (const void* nul = std::memchr(data + filled, 0, static_cast<size_t>(n))) {
                filled = static_cast<size_t>(static_cast<const char*>(nul) - data);
                break;
            }
        filled += static_cast<size_t>(n);
    }
    TFileBytes bytes;
    bytes.FKind = TKind::Heap;
    bytes.FData = data;
    bytes.FSize = filled;
    return bytes;
}

TFileBytes TFileBytes::Map(const std::filesystem::path& path) {
    {
        TOpenFile file(path);
        const size_t size = file.Size();
        void* mapping = size > 0 ? ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.Fd(), 0)
                                 : MAP_FAILED;
        if (mapping != MAP_FAILED) {
            const char* const data = static_cast<const char*>(mapping);
            // A file not yet in the page cache is read into it in 2 MB pages, which every later
            // run maps whole: where page faults are dear, touching the pages of a 50 MB file one
            // 4 KB page at a time costs about as much as the search. Pages already cached stay as
            // they are.
            AskForHugePages(mapping, size);
            size_t end = 0; // of the text
            while (end < size) {
                const size_t step = std::min(TextStep, size - end);
#ifdef MADV_POPULATE_READ
                // Each piece populated at once: one call instead of a page fault every few
                // pages. An older kernel refuses, and the search for the NUL faults them in.
                ::madvise(const_cast<char*>(data) + end, step, MADV_POPULATE_READ);
#endif
                if (const void* nul = std::memchr(data + end, 0, step)) {
                    end = static_cast<size_t>(static_cast<const char*>(nul) - data);
                    break;
                }
                end += step;
            }
            // The pages past the text are given back now: they may be gigabytes of zeros.
            const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
            const size_t kept = (end + page - 1) / page * page;
            if (kept < size)
                ::munmap(const_cast<char*>(data) + kept, size - kept);
            TFileBytes bytes;
            if (end > 0) {
                bytes.FKind = TKind::Mapping;
                bytes.FData = data;
                bytes.FSize = end;
            }
            return bytes;
        }
    }
    return Read(path, TReadTo::FirstNul);
}
