#include "core/words/TTangoList.h"

#include "core/words/FreshMemory.h"
#include "core/words/LopkinErrors.h"
#include "core/words/SjisText.h"
#include "core/words/WordFile.h"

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

} // namespace

TTangoList::TTangoList() : FVersion(NewVersion()) {}

TTangoList::TTangoList(const TTangoList& other) : FVersion(NewVersion()) {
    other.SettlePending();
    CopyFrom(other.FWords);
}

TTangoList& TTangoList::operator=(const TTangoList& other) {
    if (this != &other) {
        SettlePending();
        other.SettlePending();
        FFiles.clear();
        FBlocks.clear();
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
    for (const TWordRecord& word : words) {
        TWordRecord copy{block.data() + block.size(), word.NameSize, word.KanaSize, word.HinsiSize,
                         0, 0};
        block += word.Name();
        block += word.Kana();
        block += word.Hinsi();
        FWords.push_back(copy);
    }
    FHeldBytes = FLiveBytes = bytes;
}

void TTangoList::Changed() {
    FVersion = NewVersion();
}

TTangoList::TWordRecord TTangoList::Copied(std::string_view Name, std::string_view Kana,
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
    TWordRecord word{block->data() + block->size(), static_cast<uint32_t>(Name.size()),
                     static_cast<uint32_t>(Kana.size()), static_cast<uint32_t>(Hinsi.size()), 0,
                     0};
    block->append(Name).append(Kana).append(Hinsi); // within its room: nothing moves
    FLiveBytes += need;
    return word;
}

void TTangoList::Forgotten(size_t bytes) {
    FLiveBytes -= bytes;
    if (FHeldBytes - FLiveBytes > std::max(FLiveBytes, CompactAfterBytes)) {
        std::deque<std::shared_ptr<const TFileBytes>> files = std::move(FFiles);
        std::deque<std::string> blocks = std::move(FBlocks);
        FFiles.clear();
        FBlocks.clear();
        std::vector<TWordRecord> words = std::move(FWords);
        CopyFrom(words);
    }
}

void TTangoList::Add(std::string_view Name, std::string_view Kana, std::string_view Hinsi) {
    SettlePending();
    FWords.push_back(Copied(Name, Kana, Hinsi));
    Changed();
}

void TTangoList::Put(int Index, std::string_view Name, std::string_view Kana,
                     std::string_view Hinsi) {
    SettlePending();
    CheckIndex(Index);
    const size_t old = FWords[Index].Bytes();
    FWords[Index] = Copied(Name, Kana, Hinsi);
    Forgotten(old);
    Changed();
}

void TTangoList::Get(int Index, std::string& Name, std::string& Kana, std::string& Hinsi) const {
    SettlePending();
    CheckIndex(Index);
    const TWordRecord& word = FWords[Index];
    Name = word.Name();
    Kana = word.Kana();
    Hinsi = word.Hinsi();
}

void TTangoList::Delete(int Index) {
    SettlePending();
    CheckIndex(Index);
    const size_t old = FWords[Index].Bytes();
    FWords.erase(FWords.begin() + Index);
    Forgotten(old);
    Changed();
}

void TTangoList::DeleteIndexes(const std::vector<int>& ascending) {
    SettlePending();
    if (ascending.empty())
        return;
    size_t write = static_cast<size_t>(ascending.front());
    size_t next = 0;
    size_t removedBytes = 0;
    for (size_t read = write; read < FWords.size(); ++read) {
        if (next < ascending.size() && static_cast<size_t>(ascending[next]) == read) {
            ++next;
            removedBytes += FWords[read].Bytes();
            continue;
        }
        FWords[write++] = FWords[read];
    }
    FWords.resize(write);
    Forgotten(removedBytes);
    Changed();
}

void TTangoList::Clear() {
    SettlePending();
    FWords.clear();
    FWords.shrink_to_fit();
    FFiles.clear();
    FBlocks.clear();
    FHeldBytes = FLiveBytes = 0;
    Changed();
}

int TTangoList::IndexOf(std::string_view Name) const {
    SettlePending();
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

void TTangoList::SaveToFile(const std::filesystem::path& path) const {
    WriteFileReplacing(path, FileText());
}

std::string TTangoList::FileText() const {
    SettlePending();
    std::string text;
    size_t size = 0;
    for (const TWordRecord& word : FWords)
        size += word.Bytes() + 6;
    text.reserve(size);
    for (const TWordRecord& word : FWords)
        for (std::string_view field : {word.Name(), word.Kana(), word.Hinsi()}) {
            text += field;
            text += "\r\n";
        }
    // Each field adds exactly one CR LF; any other CR, LF or NUL would split or cut a line.
    // Counting finds none quickly; only then are the fields searched for the first culprit.
    const size_t breaks = 3 * static_cast<size_t>(Count());
    if (std::count(text.begin(), text.end(), '\r') != static_cast<std::ptrdiff_t>(breaks) ||
        std::count(text.begin(), text.end(), '\n') != static_cast<std::ptrdiff_t>(breaks) ||
        text.find('\0') != std::string::npos)
        CheckStorable();
    return text;
}

void TTangoList::CheckStorable() const {
    for (size_t i = 0; i < FWords.size(); ++i) {
        const std::string_view fields[] = {FWords[i].Name(), FWords[i].Kana(), FWords[i].Hinsi()};
        for (int field = 0; field < 3; ++field)
            if (fields[field].find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
                throw TUnstorableWordError(static_cast<int>(i), field);
    }
}

void TTangoList::LoadFromFile(const std::filesystem::path& path) {
    SettlePending();
    if (!IsExistingFile(path))
        return;
    Clear();
    AppendFromFile(path);
}

void TTangoList::AppendFromFile(const std::filesystem::path& path) {
    SettlePending();
    if (!IsExistingFile(path))
        return;
    AppendFileBytes(TFileBytes::Read(path, TFileBytes::TReadTo::FirstNul), path);
}

void TTangoList::AppendFileText(std::string fileText, const std::filesystem::path& path) {
    AppendFileBytes(TFileBytes(std::move(fileText)), path);
}

void TTangoList::AppendFileBytes(TFileBytes fileBytes, const std::filesystem::path& path) {
    SettlePending();
    // The file's bytes stay as read; the words point into them.
    const std::string_view bytes =
        FFiles.emplace_back(std::make_shared<const TFileBytes>(std::move(fileBytes)))->View();
    FHeldBytes += bytes.size();
    // Room for every word at once (LF and CR LF files have one LF a line), but never for this
    // file alone: appending many small files must keep the list's geometric growth, or each
    // file would copy every word loaded before it. Bytes past a NUL may add a little room.
    const size_t words = CountLineFeeds(bytes) / 3;
    if (FWords.capacity() < FWords.size() + words)
        ReserveInHugePages(FWords, std::max(FWords.size() + words, 2 * FWords.capacity()));
    size_t liveBytes = 0;
    ForEachWord(bytes, [&](std::string_view name, std::string_view kana, std::string_view hinsi)
                           __attribute__((always_inline)) {
        if (name.size() > MaxFieldSize || kana.size() > MaxFieldSize || hinsi.size() > MaxFieldSize) {
            FLiveBytes += liveBytes; // the words read so far stay
            throw TFileOpenError(path);
        }
        const char* nameEnd = name.data() + name.size();
        const char* kanaEnd = kana.data() + kana.size();
        FWords.push_back({name.data(), static_cast<uint32_t>(name.size()),
                          static_cast<uint32_t>(kana.size()), static_cast<uint32_t>(hinsi.size()),
                          static_cast<uint8_t>(kana.data() - nameEnd),
                          static_cast<uint8_t>(hinsi.data() - kanaEnd)});
        liveBytes += name.size() + kana.size() + hinsi.size();
    });
    FLiveBytes += liveBytes;
    Changed();
}

void TTangoList::CheckIndex(int Index) const {
    if (Index < 0 || Index >= Count())
        throw TListIndexError(Index);
}
