// The words a file search found: kept in blocks and joined by handing blocks over, they must read
// back as the plain sequence of words pushed, numbered on where a later group was joined, from
// any place on, with names long and short from all over buffers far apart in memory.

#include "core/search/TFoundWords.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using TWord = std::tuple<int, const char*, size_t>;

TWord Plain(const TFoundWord& word) {
    return {word.Index, word.Name().data(), word.Name().size()};
}

std::vector<TWord> Walked(const TFoundWords& words) {
    std::vector<TWord> walked;
    for (const TFoundWord word : words)
        walked.push_back(Plain(word));
    return walked;
}

// `count` words numbered from `firstIndex`, their names taken by turns from the two buffers
// (which lie apart in memory, either one first), from all over them, most of a few bytes and
// some longer than 255.
std::vector<TFoundWord> Words(size_t count, int firstIndex, const std::string& a,
                              const std::string& b) {
    std::vector<TFoundWord> words;
    for (size_t i = 0; i < count; ++i) {
        const std::string& from = i % 3 == 0 ? b : a;
        const size_t size = i % 5 == 4 ? 256 + i % 40 : i % 5;
        words.emplace_back(firstIndex + static_cast<int>(i),
                           std::string_view(from).substr(i * 7919 % (from.size() - 300), size));
    }
    return words;
}

} // namespace

TEST(TFoundWords, JoinedGroupsReadAsTheWordsPushed) {
    // More than 16 MiB each: names far apart in one buffer.
    const std::string a(size_t{20} << 20, 'a'), b(size_t{20} << 20, 'b');
    struct TCase {
        size_t first, later;
        int firstIndex;
    };
    // Empty groups on either side, groups that end on a block's end and inside one, and a
    // later group numbered on past the first.
    for (const TCase& c : {TCase{0, 5, 0}, TCase{0, 0, 3}, TCase{1, 0, 7}, TCase{1024, 1024, 0},
                           TCase{3000, 2500, 1000}, TCase{5, 70000, 5}}) {
        const std::vector<TFoundWord> first = Words(c.first, 0, a, b);
        const std::vector<TFoundWord> later = Words(c.later, 0, b, a);
        const std::vector<TFoundWord> after = Words(3, 90000, a, b);
        TFoundWords words(first.begin(), first.end());
        TFoundWords laterWords(later.begin(), later.end());
        words.Append(std::move(laterWords), c.firstIndex);
        for (const TFoundWord& word : after)
            words.push_back(word);

        std::vector<TWord> expected;
        for (const TFoundWord& word : first)
            expected.push_back(Plain(word));
        for (const TFoundWord& word : later)
            expected.push_back(Plain(TFoundWord(word.Index + c.firstIndex, word.Name())));
        for (const TFoundWord& word : after)
            expected.push_back(Plain(word));
        const std::string name = std::to_string(c.first) + "+" + std::to_string(c.later);

        EXPECT_TRUE(laterWords.empty()) << name;
        ASSERT_EQ(words.size(), expected.size()) << name;
        EXPECT_EQ(Walked(words), expected) << name;
        for (size_t at = 0; at < expected.size(); at += 1 + at / 7) {
            EXPECT_EQ(Plain(words[at]), expected[at]) << name << " at " << at;
            // On from there, across the next block's start.
            size_t next = at;
            for (auto word = words.At(at); word != words.end() && next < at + 2000; ++word, ++next)
                ASSERT_EQ(Plain(*word), expected[next]) << name << " from " << at;
            EXPECT_EQ(next, std::min(at + 2000, expected.size())) << name << " from " << at;
        }
        EXPECT_TRUE(words.At(expected.size()) == words.end()) << name;

        const TFoundWords copy = words;
        EXPECT_EQ(Walked(copy), expected) << name;
        TFoundWords moved = std::move(words);
        EXPECT_EQ(Walked(moved), expected) << name;
        EXPECT_TRUE(words.empty()) << name;
        words.push_back(after.front()); // a group moved away is a group to fill again
        EXPECT_EQ(Walked(words), std::vector<TWord>{Plain(after.front())}) << name;
    }
}
