#pragma once
// What the fuzz targets share: a check that stops the run where it fails, and files of fuzzed
// bytes that are read through the real file path without touching the disk.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>

inline void Check(bool condition) {
    if (!condition)
        __builtin_trap();
}

// A file in memory holding `bytes`, at a path any reader opens. Each `slot` is a file of its
// own, kept from run to run: a target that needs three files at once uses slots 0 to 2.
inline std::filesystem::path MemoryFile(int slot, std::string_view bytes) {
    constexpr int Slots = 8;
    static int fds[Slots] = {-1, -1, -1, -1, -1, -1, -1, -1};
    Check(slot >= 0 && slot < Slots);
    if (fds[slot] < 0)
        fds[slot] = ::memfd_create("words.tng", 0);
    const int fd = fds[slot];
    Check(fd >= 0);
    Check(::ftruncate(fd, 0) == 0);
    Check(::pwrite(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()));
    return "/proc/self/fd/" + std::to_string(fd);
}
