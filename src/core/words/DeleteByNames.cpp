#include "core/words/DeleteByNames.h"

#include "core/base/LopkinErrors.h"
#include "core/text/SjisText.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

void DeleteByNames(TTangoList& list, const std::vector<std::string>& names) {
    // Every word of each folded name asked for, in list order: the front is the first one
    // still there.
    std::unordered_map<std::string, std::deque<int>> wordsOf;
    // Folding keeps byte lengths, so only names of a length asked for are folded and looked up:
    // deleting one row of a two-million-word list should not fold two million names.
    std::vector<size_t> lengths;
    for (const std::string& name : names) {
        wordsOf.try_emplace(FoldCase(name));
        lengths.push_back(name.size());
    }
    std::sort(lengths.begin(), lengths.end());
    const TTangoList::TColumn listed = list.Names();
    for (int i = 0; i < list.Count(); ++i) {
        if (!std::binary_search(lengths.begin(), lengths.end(), listed[i].size()))
            continue;
        auto found = wordsOf.find(FoldCase(listed[i]));
        if (found != wordsOf.end())
            found->second.push_back(i);
    }
    std::vector<int> doomed;
    doomed.reserve(names.size());
    for (const std::string& name : names) {
        std::deque<int>& words = wordsOf[FoldCase(name)];
        if (words.empty()) {
            std::sort(doomed.begin(), doomed.end());
            list.DeleteIndexes(doomed);
            throw TListIndexError(-1);
        }
        doomed.push_back(words.front());
        words.pop_front();
    }
    std::sort(doomed.begin(), doomed.end());
    list.DeleteIndexes(doomed);
}
