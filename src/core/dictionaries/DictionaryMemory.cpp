/*
 * Judges whether a dictionary file fits into the memory the machine has left. The figures are
 * parsed from the text of /proc/meminfo into bytes, and the file's estimated need is then compared
 * with them. A missing or malformed figure gives no result at all.
 */
#include "core/dictionaries/DictionaryMemory.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// The value of the line "key:   1234 kB" in bytes.
std::optional<uint64_t> KilobytesAt(std::string_view meminfo, std::string_view key) {
    for (size_t at = 0; at < meminfo.size();) {
        size_t end = meminfo.find('\n', at);
        if (end == std::string_view::npos)
            end = meminfo.size();
        std::string_view line = meminfo.substr(at, end - at);
        at = end + 1;
        // The colon must follow the key directly, so a longer name that merely begins with the key
        // is passed over.
        if (!line.starts_with(key) || line.substr(key.size()).find(':') != 0)
            continue;
        line.remove_prefix(key.size() + 1);
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        uint64_t kilobytes = 0;
        const auto [rest, error] = std::from_chars(line.data(), line.data() + line.size(), kilobytes);
        // Parsing stops at the first non-digit, so exactly " kB" must be left: "1234 kB" gives
        // 1263616.
        if (error != std::errc() || std::string_view(rest, line.data() + line.size()) != " kB" ||
            kilobytes > UINT64_MAX / 1024)
            return std::nullopt;
        return kilobytes * 1024;
    }
    return std::nullopt;
}

} // namespace

std::optional<TMemoryFigures> MemoryFiguresOf(std::string_view meminfo) {
    const std::optional<uint64_t> total = KilobytesAt(meminfo, "MemTotal");
    const std::optional<uint64_t> available = KilobytesAt(meminfo, "MemAvailable");
    if (!total || !available)
        return std::nullopt;
    return TMemoryFigures{*total, *available};
}

std::optional<TMemoryFigures> MemoryFiguresNow() {
    // If the file cannot be opened the text is empty, and the result is nullopt.
    std::ifstream file("/proc/meminfo");
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return MemoryFiguresOf(text);
}

uint64_t DictionaryMemoryNeed(uint64_t fileBytes) {
    // A product too big for 64 bits becomes the largest value instead of wrapping to a small one.
    return fileBytes > UINT64_MAX / 4 ? UINT64_MAX : fileBytes * 4;
}

bool DictionaryFits(uint64_t fileBytes, const TMemoryFigures& memory) {
    const uint64_t spare = memory.Total / 8;
    // With 8 GB in total, 1 GB is kept spare; 5 GB available then admits files up to 1 GB. The
    // first test keeps the subtraction from wrapping below zero.
    return memory.Available >= spare && DictionaryMemoryNeed(fileBytes) <= memory.Available - spare;
}
