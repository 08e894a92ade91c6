#include "core/words/TTangoList.h"

#include "core/base/FreshMemory.h"
#include "core/base/LopkinErrors.h"
#include "core/text/SjisText.h"
#include "core/words/WordFileWalk.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

// Every list state gets a value no other list state ever had, so a value names one state of
// one list.
unsigned long long NewVersion() {
    static unsigned long long last = 0;
    return ++last;
}

// Added words share blocks of this size, so registering a word costs no allocation of its own.
constexpr size_t EditBlockSize = 64 * 1024;

// Removed words leave their bytes behind; past this much (and more than the words still there
// hold) the list copies what it still needs into one block and lets the rest go.
constexpr size_t CompactAfterBytes = 16 * 1024 * 1024;

constexpr size_t MaxFieldSize = std::numeric_limits<uint32_t>::max();

// Reading a word file moves three fields a word back over the line breaks dropped before them,
// twelve million fields at four million words, mostly of a few bytes: a call of the library's
// memmove for each, or branches on sizes the processor cannot guess, would cost more than the
// reading. A few words into a file every field has moved back by `Reach` bytes or more; from
// there on a field is moved 16 bytes at a time, at least `Reach` bytes of it, the bytes past its
// end included: those land where the next field goes, or before the end of the field's old
// place, never on a byte still to be read.
constexpr size_t Chunk = 16;
constexpr size_t Reach = 2 * Chunk;

__attribute__((always_inline)) inline void MoveChunks(char* to, std::string_view field) {
    const char* const from = field.data();
    char head[Reach];
    std::memcpy(head, from, Reach);
    std::memcpy(to, head, Reach);
    for (size_t done = Reach; done < field.size(); done += Chunk) {
        char chunk[Chunk];
        std::memcpy(chunk, from + done, Chunk);
        std::memcpy(to + done, chunk, Chunk);
    }
}

// Moves the word's fields to lie back to back from `to` on, within bytes that end at `end`.
__attribute__((always_inline)) inline void MoveWordBack(char* to, std::string_view name,
                                                        std::string_view kana,
                                                        std::string_view hinsi, const char* end) {
    char* const toKana = to + name.size();
    char* const toHinsi = toKana + kana.size();
    if (__builtin_expect(static_cast<size_t>(name.data() - to) >= Reach &&
                             static_cast<size_t>(end - (hinsi.data() + hinsi.size())) >= Reach,
                         1)) {
        MoveChunks(to, name);
        MoveChunks(toKana, kana);
        MoveChunks(toHinsi, hinsi);
        return;
    }
    std::memmove(to, name.data(), name.size());
    std::memmove(toKana, kana.data(), kana.size());
    std::memmove(toHinsi, hinsi.data(), hinsi.size());
}

[[noreturn]] __attribute__((noinline, cold)) void ThrowCannotRead(
    const std::filesystem::path& path) {
    throw TFileOpenError(path);
}

__attribute__((always_inline)) inline void CheckFieldSizes(std::string_view name,
                                                           std::string_view kana,
                                                           std::string_view hinsi,
                                                           const std::filesystem::path& path) {
    if (__builtin_expect(
            name.size() > MaxFieldSize || kana.size() > MaxFieldSize || hinsi.size() > MaxFieldSize,
            0))
        ThrowCannotRead(path);
}

} // namespace

TTangoList::TTangoList() : FVersion(NewVersion()) {}

TTangoList::TTangoList(const TTangoList& other) : FVersion(NewVersion()) {
    CopyFrom(other.FWords);
}

TTangoList& TTangoList::operator=(const TTangoList& other) {
    if (this != &other) {
        FFiles.clear();
        FBlocks.clear();
        FFullRecords.clear();
        CopyFrom(other.FWords);
        Changed();
    }
    return *this;
}

void TTangoList::CopyFrom(const std::vector<TWordRecord>& words) {
    size_t bytes = 0;
    for (const TWordRecord& word : words)
        bytes += word.Bytes();
    std::string& block = FBlocks.emplace_back();
    block.reserve(bytes);
    FWords.clear();
    FWords.reserve(words.size());
    FHeldBytes = FLiveBytes = bytes;
    for (const TWordRecord& word : words) {
        const std::string_view name = word.Name(), kana = word.Kana(), hinsi = word.Hinsi();
        FWords.push_back(Record(block.data() + block.size(), name.size(), kana.size(),
                                hinsi.size(), 0, 0));
        block.append(name).append(kana).append(hinsi);
    }
}

TWordRecord TTangoList::FullRecordOf(const char* text, size_t nameSize,
                                                 size_t kanaSize, size_t hinsiSize,
                                                 size_t kanaGap, size_t hinsiGap) {
    FFullRecords.push_back({text, static_cast<uint32_t>(nameSize),
                            static_cast<uint32_t>(kanaSize), static_cast<uint32_t>(hinsiSize),
                            static_cast<uint8_t>(kanaGap), static_cast<uint8_t>(hinsiGap)});
    FHeldBytes += sizeof(TFullRecord);
    FLiveBytes += sizeof(TFullRecord);
    return TWordRecord::PointingTo(FFullRecords.back());
}

void TTangoList::Changed() {
    FVersion = NewVersion();
}

TWordRecord TTangoList::Copied(std::string_view Name, std::string_view Kana,
                                           std::string_view Hinsi) {
    if (Name.size() > MaxFieldSize || Kana.size() > MaxFieldSize || Hinsi.size() > MaxFieldSize)
        throw std::length_error("a word's field is longer than a word list can hold");
    const size_t need = Name.size() + Kana.size() + Hinsi.size();
    // The last block has room or a new one is opened; a block never grows past its room.
    std::string* block = FBlocks.empty() ? nullptr : &FBlocks.back();
    if (!block || block->capacity() - block->size() < need) {
        block = &FBlocks.emplace_back();
        block->reserve(std::max(need, EditBlockSize));
        FHeldBytes += block->capacity();
    }
    const TWordRecord word =
        Record(block->data() + block->size(), Name.size(), Kana.size(), Hinsi.size(), 0, 0);
    block->append(Name).append(Kana).append(Hinsi); // within its room: nothing moves
    FLiveBytes += need;
    return word;
}

void TTangoList::Forgotten(size_t bytes) {
    FLiveBytes -= bytes;
    if (FHeldBytes - FLiveBytes > std::max(FLiveBytes, CompactAfterBytes)) {
        std::deque<std::shared_ptr<const TFileBytes>> files = std::move(FFiles);
        std::deque<std::string> blocks = std::move(FBlocks);
        std::deque<TFullRecord> fullRecords = std::move(FFullRecords);
        FFiles.clear();
        FBlocks.clear();
        FFullRecords.clear();
        std::vector<TWordRecord> words = std::move(FWords);
        CopyFrom(words);
    }
}

void TTangoList::Add(std::string_view Name, std::string_view Kana, std::string_view Hinsi) {
    FWords.push_back(Copied(Name, Kana, Hinsi));
    Changed();
}

void TTangoList::Put(int Index, std::string_view Name, std::string_view Kana,
                     std::string_view Hinsi) {
    CheckIndex(Index);
    const size_t old = HeldFor(FWords[Index]);
    FWords[Index] = Copied(Name, Kana, Hinsi);
    Forgotten(old);
    Changed();
}

void TTangoList::Get(int Index, std::string& Name, std::string& Kana, std::string& Hinsi) const {
    CheckIndex(Index);
    const TWordRecord& word = FWords[Index];
    Name = word.Name();
    Kana = word.Kana();
    Hinsi = word.Hinsi();
}

void TTangoList::Delete(int Index) {
    CheckIndex(Index);
    const size_t old = HeldFor(FWords[Index]);
    FWords.erase(FWords.begin() + Index);
    Forgotten(old);
    Changed();
}

void TTangoList::DeleteIndexes(const std::vector<int>& ascending) {
    if (ascending.empty())
        return;
    size_t write = static_cast<size_t>(ascending.front());
    size_t next = 0;
    size_t removedBytes = 0;
    for (size_t read = write; read < FWords.size(); ++read) {
        if (next < ascending.size() && static_cast<size_t>(ascending[next]) == read) {
            ++next;
            removedBytes += HeldFor(FWords[read]);
            continue;
        }
        FWords[write++] = FWords[read];
    }
    FWords.resize(write);
    Forgotten(removedBytes);
    Changed();
}

void TTangoList::Clear() {
    FWords.clear();
    FWords.shrink_to_fit();
    FFiles.clear();
    FBlocks.clear();
    FFullRecords.clear();
    FHeldBytes = FLiveBytes = 0;
    Changed();
}

int TTangoList::IndexOf(std::string_view Name) const {
    for (size_t i = 0; i < FWords.size(); ++i)
        if (SameTextIgnoringCase(FWords[i].Name(), Name))
            return static_cast<int>(i);
    return -1;
}

std::shared_ptr<const TFileBytes> TTangoList::BiggestFile() const {
    std::shared_ptr<const TFileBytes> biggest;
    for (const std::shared_ptr<const TFileBytes>& file : FFiles)
        if (!biggest || file->View().size() > biggest->View().size())
            biggest = file;
    return biggest;
}

void TTangoList::AppendFileBytes(TFileBytes fileBytes, const std::filesystem::path& path) {
    // The file's bytes stay, in place; the words point into them.
    const std::shared_ptr<TFileBytes> file = std::make_shared<TFileBytes>(std::move(fileBytes));
    FFiles.push_back(file);
    // Room for every word at once (LF and CR LF files have one LF a line), but never for this
    // file alone: appending many small files must keep the list's geometric growth, or each
    // file would copy every word loaded before it. Bytes past a NUL may add a little room.
    const size_t words = CountLineFeeds(file->View()) / 3;
    if (FWords.capacity() < FWords.size() + words)
        ReserveInHugePages(FWords, std::max(FWords.size() + words, 2 * FWords.capacity()));
    AppendWordsOf(*file, path);
    Changed();
}

void TTangoList::AppendWordsOf(TFileBytes& file, const std::filesystem::path& path) {
    const std::string_view bytes = file.View();
    const char* const end = bytes.data() + bytes.size();
    char* const own = file.OwnBytes();
    const size_t firstWord = FWords.size();
    const size_t firstFull = FFullRecords.size();
    size_t liveBytes = 0; // field bytes of the words read so far
    // Whatever happens, the words read so far stay, and so do the bytes they need.
    const auto settle = [&] {
        if (own) {
            file.Shrink(liveBytes);
            Rebase(firstWord, firstFull, own, file.OwnBytes());
        }
        FHeldBytes += file.View().size();
        FLiveBytes += liveBytes;
    };
    try {
        if (own) {
            // Each word's fields are moved back over the line breaks before them as the word is
            // read: never past the end of its label, so no byte is moved before it is read.
            ForEachWord(bytes, [&](std::string_view name, std::string_view kana,
                                   std::string_view hinsi) __attribute__((always_inline)) {
                CheckFieldSizes(name, kana, hinsi, path);
                char* const to = own + liveBytes;
                MoveWordBack(to, name, kana, hinsi, end);
                FWords.push_back(Record(to, name.size(), kana.size(), hinsi.size(), 0, 0));
                liveBytes += name.size() + kana.size() + hinsi.size();
            });
        } else {
            ForEachWord(bytes, [&](std::string_view name, std::string_view kana,
                                   std::string_view hinsi) __attribute__((always_inline)) {
                CheckFieldSizes(name, kana, hinsi, path);
                const char* const nameEnd = name.data() + name.size();
                const char* const kanaEnd = kana.data() + kana.size();
                FWords.push_back(Record(name.data(), name.size(), kana.size(), hinsi.size(),
                                        static_cast<size_t>(kana.data() - nameEnd),
                                        static_cast<size_t>(hinsi.data() - kanaEnd)));
                liveBytes += name.size() + kana.size() + hinsi.size();
            });
        }
    } catch (...) {
        settle();
        throw;
    }
    settle();
}

void TTangoList::Rebase(size_t firstWord, size_t firstFull, const char* was, const char* now) {
    if (was == now)
        return;
    const auto rebased = [&](const char* text) {
        return now + (reinterpret_cast<uintptr_t>(text) - reinterpret_cast<uintptr_t>(was));
    };
    for (size_t i = firstWord; i < FWords.size(); ++i)
        if (!FWords[i].Full())
            FWords[i].At = rebased(FWords[i].Text());
    for (size_t i = firstFull; i < FFullRecords.size(); ++i)
        FFullRecords[i].Text = rebased(FFullRecords[i].Text);
}

void TTangoList::CheckIndex(int Index) const {
    if (Index < 0 || Index >= Count())
        throw TListIndexError(Index);
}
