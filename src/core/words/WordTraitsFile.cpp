#include "core/words/WordTraitsFile.h"

#include <cstdint>
#include <fstream>
#include <system_error>

namespace {

constexpr std::string_view Magic = "LPKTRAIT";
constexpr uint32_t Version = 1;
constexpr size_t HeaderSize = 32;
// How much of the word file's start and of its end the stamp reads: enough to tell another word
// file from this one, and a few microseconds however big the file.
constexpr size_t StampedEnd = 64 * 1024;

// FNV-1a: a hash spelt out here, because the stamp is written into files and must give the same
// value in every build.
uint64_t Fnv1a(std::string_view bytes, uint64_t hash = 14695981039346656037ull) {
    for (const char c : bytes)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

void PutLittleEndian(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

uint64_t GetLittleEndian(std::string_view in, size_t at, int bytes) {
    uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(in[at + static_cast<size_t>(i)]);
    return value;
}

// A word's byte: its class in the two lowest bits, its commonness in the two above them.
char ByteOf(const TWordTraits& traits) {
    return static_cast<char>(static_cast<unsigned>(traits.Class) |
                             static_cast<unsigned>(traits.Commonness) << 2);
}

bool TraitsOf(unsigned char byte, TWordTraits& traits) {
    const unsigned wordClass = byte & 3u;
    const unsigned commonness = byte >> 2;
    if (wordClass > static_cast<unsigned>(TWordClass::Suffix) ||
        commonness > static_cast<unsigned>(TCommonness::Rare))
        return false;
    traits = {static_cast<TWordClass>(wordClass), static_cast<TCommonness>(commonness)};
    return true;
}

} // namespace

TWordFileMark MarkOf(std::string_view text) {
    if (text.size() <= 2 * StampedEnd)
        return {text.size(), Fnv1a(text)};
    return {text.size(),
            Fnv1a(text.substr(text.size() - StampedEnd), Fnv1a(text.substr(0, StampedEnd)))};
}

std::filesystem::path WordTraitsPath(const std::filesystem::path& wordFile) {
    std::filesystem::path companion = wordFile;
    companion += ".traits";
    return companion;
}

std::string WordTraitsFileBytes(std::string_view wordFileText, std::span<const TWordTraits> traits) {
    std::string bytes(Magic);
    PutLittleEndian(bytes, Version, 4);
    PutLittleEndian(bytes, traits.size(), 4);
    const TWordFileMark mark = MarkOf(wordFileText);
    PutLittleEndian(bytes, mark.Size, 8);
    PutLittleEndian(bytes, mark.Stamp, 8);
    bytes.reserve(HeaderSize + traits.size());
    for (const TWordTraits& t : traits)
        bytes += ByteOf(t);
    return bytes;
}

TWordTraitsRead ParseWordTraits(std::string_view companionBytes, TWordFileMark wordFile,
                                size_t wordCount) {
    TWordTraitsRead read;
    if (companionBytes.size() < HeaderSize || !companionBytes.starts_with(Magic) ||
        GetLittleEndian(companionBytes, 8, 4) != Version) {
        read.State = TWordTraitsState::Damaged;
        return read;
    }
    const uint64_t count = GetLittleEndian(companionBytes, 12, 4);
    if (companionBytes.size() - HeaderSize != count) {
        read.State = TWordTraitsState::Damaged;
        return read;
    }
    if (count != wordCount || GetLittleEndian(companionBytes, 16, 8) != wordFile.Size ||
        GetLittleEndian(companionBytes, 24, 8) != wordFile.Stamp) {
        read.State = TWordTraitsState::OtherWords;
        return read;
    }
    read.Traits.resize(wordCount);
    for (size_t i = 0; i < wordCount; ++i)
        if (!TraitsOf(static_cast<unsigned char>(companionBytes[HeaderSize + i]), read.Traits[i])) {
            read.Traits.clear();
            read.State = TWordTraitsState::Damaged;
            return read;
        }
    read.State = TWordTraitsState::Read;
    return read;
}

TWordTraitsRead ReadWordTraits(const std::filesystem::path& path, TWordFileMark wordFile,
                               size_t wordCount) {
    const std::filesystem::path companion = WordTraitsPath(path);
    std::error_code error;
    if (!std::filesystem::exists(companion, error))
        return {};
    std::ifstream in(companion, std::ios::binary);
    // A byte a word: a file of gigabytes is no companion, and is not read into memory.
    const uintmax_t size = std::filesystem::file_size(companion, error);
    if (!in || error || size > HeaderSize + (uintmax_t{1} << 30))
        return {TWordTraitsState::Damaged, {}};
    std::string bytes(static_cast<size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (static_cast<size_t>(in.gcount()) != bytes.size())
        return {TWordTraitsState::Damaged, {}};
    return ParseWordTraits(bytes, wordFile, wordCount);
}
