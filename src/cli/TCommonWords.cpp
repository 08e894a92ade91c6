#include "cli/TCommonWords.h"

#include "core/text/SjisText.h"

#include <algorithm>

namespace {

std::string KeyOf(std::string_view name, std::string_view reading) {
    std::string key(name);
    key += '\n'; // no name holds a line break
    key += reading;
    return key;
}

void Mark(std::unordered_map<std::string, bool>& words, std::string key, bool common) {
    bool& marked = words.try_emplace(std::move(key), false).first->second;
    marked = marked || common;
}

bool IsHalfWidthKana(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b >= 0xA1 && b <= 0xDF;
    });
}

} // namespace

void TCommonWords::Note(std::string_view name, std::string_view reading, bool common) {
    Mark(FWords, KeyOf(name, reading), common);
    Mark(FReadings, std::string(reading), common);
}

TCommonness TCommonWords::Of(std::string_view name, std::string_view reading) const {
    const auto commonnessIn = [](const std::unordered_map<std::string, bool>& words,
                                 const std::string& key) {
        const auto found = words.find(key);
        if (found == words.end())
            return TCommonness::Rare;
        return found->second ? TCommonness::Common : TCommonness::Known;
    };
    const TCommonness asWritten = commonnessIn(FWords, KeyOf(name, reading));
    if (asWritten != TCommonness::Rare || !IsHalfWidthKana(ToHalfWidthKana(name)))
        return asWritten;
    return commonnessIn(FReadings, std::string(reading));
}
