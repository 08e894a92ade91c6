#pragma once
// The lines of the search tab's result list, as the searches write them. Result lines are
// "index:text"; the index has at least five digits, zero-padded, and as many more as it needs,
// so every line names its word whatever the list's size (a list under 100,000 words looks as it
// always did). Header lines begin with "----", none lines with "-".

#include "words/TTangoList.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// "00042:text" for index 42, "123456:text" for index 123456. `index` is a word index (≥ 0).
std::string FindLine(int index, std::string_view text);
// FindLine into an existing string, so a list's lines are built where they stay.
void AssignFindLine(std::string& line, int index, std::string_view text);

// The word index a result line names: every digit before its colon. Header and none lines,
// and anything else that is not a result line, name no word.
std::optional<int> FindLineIndex(std::string_view line);

class TFindLines {
public:
    explicit TFindLines(const TTangoList& list) : FList(list) {}

    // The result line of word `index`, showing its name.
    void AddFindItem(int index) { AddFindItemText(index, FList.Names()[index]); }
    void AddFindItemText(int index, std::string_view text) {
        AssignFindLine(FLines.emplace_back(), index, text);
    }
    // A header or none line, as given.
    void Add(std::string_view line) { FLines.emplace_back(line); }
    // A group: its header, the result line of each word, or the none line when there is none.
    void AddGroup(std::string_view header, const std::vector<int>& indexes, std::string_view none);
    // Room for `count` more lines. Lists run to hundreds of thousands of lines; growing them
    // step by step would copy and fault in their memory several times over.
    void Reserve(size_t count) { FLines.reserve(FLines.size() + count); }

    size_t Count() const { return FLines.size(); }
    std::vector<std::string> Take() { return std::move(FLines); }

private:
    const TTangoList& FList;
    std::vector<std::string> FLines;
};
