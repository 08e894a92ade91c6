// The table lopkin-import finds names in: every key stored once, found again after the table
// has grown many times over, and keys whose hashes collide told apart by the keys themselves.

#include "core/words/TWordIndexTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct TKeys {
    std::vector<std::string> Keys;
    TWordIndexTable Table;
    // How a key's hash is made: the real one, or one that puts many keys on one slot.
    std::function<uint64_t(const std::string&)> Hash;

    int FindOrAdd(const std::string& key) {
        const int index = static_cast<int>(Keys.size());
        const int found = Table.FindOrAdd(Hash(key), index, [&](int i) { return Keys[i] == key; });
        if (found < 0)
            Keys.push_back(key);
        return found;
    }
    int Find(const std::string& key) const {
        return Table.Find(Hash(key), [&](int i) { return Keys[i] == key; });
    }
};

TEST(WordIndexTable, FindsEveryKeyOnceWhateverItsHash) {
    const struct {
        const char* what;
        std::function<uint64_t(const std::string&)> hash;
    } hashes[] = {
        {"real hashes", [](const std::string& k) { return std::hash<std::string>()(k); }},
        // Tags and slots shared by ten keys each: only the keys themselves tell them apart.
        {"ten keys a hash", [](const std::string& k) {
             return std::hash<std::string>()(k.substr(0, k.size() - 1));
         }},
        {"one hash for all", [](const std::string&) { return uint64_t{0xFFFFFFFF00000000}; }},
    };
    for (const auto& h : hashes) {
        TKeys keys{{}, {}, h.hash};
        const int count = h.hash("a") == h.hash("b") ? 300 : 20000;
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(keys.FindOrAdd("name" + std::to_string(i)), -1) << h.what << " " << i;
        for (int i = 0; i < count; ++i) {
            const std::string key = "name" + std::to_string(i);
            EXPECT_EQ(keys.Find(key), i) << h.what;
            EXPECT_EQ(keys.FindOrAdd(key), i) << h.what; // found, not added again
        }
        EXPECT_EQ(keys.Keys.size(), static_cast<size_t>(count)) << h.what;
        EXPECT_EQ(keys.Find("name" + std::to_string(count)), -1) << h.what;
        EXPECT_EQ(keys.Find(""), -1) << h.what;
    }
}

TEST(WordIndexTable, AnEmptyOrReservedTableFindsNothingAndKeepsWhatItHolds) {
    TKeys keys{{}, {}, [](const std::string& k) { return std::hash<std::string>()(k); }};
    EXPECT_EQ(keys.Find("猫"), -1);
    EXPECT_EQ(keys.FindOrAdd("猫"), -1);
    keys.Table.Reserve(100000);
    EXPECT_EQ(keys.Find("猫"), 0);
    EXPECT_EQ(keys.Find("犬"), -1);
}

} // namespace
