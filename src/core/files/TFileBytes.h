#pragma once
// The bytes of a word file as read, held for as long as the words that point into them.
//
// A two-million-word file is about 50 MB. Read into memory of the program's own, every page of
// it is zeroed by the kernel and then copied from the page cache; mapped, the page cache's own
// pages are used as they are. Mapping is only for a process that reads and exits (the
// command-line search): a mapped file that another program cuts short while it is mapped makes
// the next read of the missing part raise SIGBUS, and the window keeps its list for hours and
// may rewrite the very file in place when saving it.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

class TFileBytes {
public:
    TFileBytes() = default;
    // Bytes already read by someone else.
    explicit TFileBytes(std::string bytes);
    TFileBytes(TFileBytes&& other) noexcept;
    TFileBytes& operator=(TFileBytes&& other) noexcept;
    TFileBytes(const TFileBytes&) = delete;
    TFileBytes& operator=(const TFileBytes&) = delete;
    ~TFileBytes();

    // How much of a file is wanted: all of it, or a word file's text, which ends at its first
    // NUL. A file of gigabytes may hold a few words and then nothing but zeros (a sparse file
    // cut long): its text is read without a look at the rest.
    enum class TReadTo { FileEnd, FirstNul };

    // The file (or its text), read into memory of its own; a file that grows meanwhile is read
    // on to its end. Throws TFileOpenError when the file cannot be opened or is no regular file
    // (a pipe or a device is no word file, and /dev/zero would never end).
    static TFileBytes Read(const std::filesystem::path& path, TReadTo readTo = TReadTo::FileEnd);
    // A word file's text as the file is now, up to its first NUL, mapped read-only (see above
    // for who may use it); a file whose size says nothing (as in /proc), or that cannot be
    // mapped, is read instead. Throws as Read does.
    static TFileBytes Map(const std::filesystem::path& path);

    // Where the bytes are does not change when the object is moved, unless they came as a
    // string short enough to live inside it.
    std::string_view View() const { return {FData, FSize}; }

    // The bytes, to be rewritten in place, when they are memory of the object's own; null for a
    // mapping, whose pages are the file's.
    char* OwnBytes();
    // Keeps the first `size` bytes of memory of the object's own and gives back the memory of
    // the rest; the bytes may move. A mapping stays as it is.
    void Shrink(size_t size);

private:
    enum class TKind { None, String, Heap, Mapping };
    void Release() noexcept;

    TKind FKind = TKind::None;
    std::string FString;
    const char* FData = nullptr;
    size_t FSize = 0;
};
