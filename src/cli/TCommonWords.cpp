/*
 * Keeps the words of a marked list in two tables, one by name and reading together, one by reading
 * alone, and answers from the first before trying the second. Each table packs its texts into one
 * string and finds them by hash.
 */
#include "cli/TCommonWords.h"

#include "core/text/SjisText.h"

#include <algorithm>
#include <functional>

namespace {

uint64_t HashOf(std::string_view text) {
    return std::hash<std::string_view>()(text);
}

// A double-byte CP932 character starts outside 0xA1 to 0xDF, so one kanji left in the name fails
// the test.
bool IsHalfWidthKana(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b >= 0xA1 && b <= 0xDF;
    });
}

TCommonness CommonnessOf(std::optional<bool> marked) {
    if (!marked)
        return TCommonness::Rare;
    return *marked ? TCommonness::Common : TCommonness::Known;
}

} // namespace

std::string_view TCommonWords::TMarkedTexts::TextOf(int index) const {
    const TEntry& entry = FEntries[static_cast<size_t>(index)];
    return std::string_view(FBytes).substr(entry.Start, entry.Size);
}

void TCommonWords::TMarkedTexts::Mark(std::string_view text, bool common) {
    const int index = static_cast<int>(FEntries.size());
    // A negative result means `index` was added to the table, so the entry pushed below must land
    // at that index.
    const int found =
        FTable.FindOrAdd(HashOf(text), index, [&](int i) { return TextOf(i) == text; });
    if (found >= 0) {
        // A mark once set stays, whatever order the entries come in.
        FEntries[static_cast<size_t>(found)].Common |= common;
        return;
    }
    FEntries.push_back({FBytes.size(), static_cast<uint32_t>(text.size()), common});
    FBytes += text;
}

std::optional<bool> TCommonWords::TMarkedTexts::Find(std::string_view text) const {
    const int found = FTable.Find(HashOf(text), [&](int i) { return TextOf(i) == text; });
    if (found < 0)
        return std::nullopt;
    return FEntries[static_cast<size_t>(found)].Common;
}

std::string_view TCommonWords::KeyOf(std::string_view name, std::string_view reading) const {
    FKey.assign(name);
    FKey += '\n';
    FKey += reading;
    // The view is good only until the next call, which overwrites the buffer.
    return FKey;
}

void TCommonWords::Note(std::string_view name, std::string_view reading, bool common) {
    FWords.Mark(KeyOf(name, reading), common);
    FReadings.Mark(reading, common);
}

TCommonness TCommonWords::Of(std::string_view name, std::string_view reading) const {
    const TCommonness asWritten = CommonnessOf(FWords.Find(KeyOf(name, reading)));
    if (asWritten != TCommonness::Rare || !IsHalfWidthKana(ToHalfWidthKana(name)))
        return asWritten;
    return CommonnessOf(FReadings.Find(reading));
}
