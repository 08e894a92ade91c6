// A reference dictionary's words are its own from the moment it opens: its file cut short,
// emptied or rewritten in place while the window keeps it open changes none of them (mapped, a
// file cut short killed the process on the next read), and the dictionary tells that its file
// is no longer the one it read.

#include "TempDir.h"
#include "core/dictionaries/TDictionary.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Words enough for many pages of the file, so that cutting it leaves pages past its new end.
std::string DictionaryText(char letter, int words) {
    std::string text;
    for (int i = 0; i < words; ++i)
        text += std::string(1, letter) + std::to_string(i) + "\r\nai\r\nx\r\n";
    return text;
}

// Writes over the file's first bytes without cutting it, as a tool rewriting it in place does.
void WriteInPlace(const fs::path& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

std::string Name(const TDictionary& dictionary, int index) {
    std::string name, kana, hinsi;
    dictionary.Words().Get(index, name, kana, hinsi);
    return name;
}

} // namespace

TEST(TDictionary, KeepsItsWordsWhateverBecomesOfItsFile) {
    const int words = 2000; // about 30 KB
    const struct {
        const char* Name;
        std::function<void(const fs::path&)> Change;
    } cases[] = {
        {"cut short to one page", [](const fs::path& file) { fs::resize_file(file, 4096); }},
        {"emptied", [](const fs::path& file) { fs::resize_file(file, 0); }},
        {"rewritten in place with other, fewer words",
         [](const fs::path& file) {
             WriteInPlace(file, DictionaryText('b', 10));
             fs::resize_file(file, DictionaryText('b', 10).size());
         }},
        {"rewritten in place with other, more words",
         [](const fs::path& file) { WriteInPlace(file, DictionaryText('c', 3000)); }},
        {"removed", [](const fs::path& file) { fs::remove(file); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TempDir dir;
        const fs::path file = dir / "ref.tng";
        std::ofstream(file, std::ios::binary) << DictionaryText('a', words);
        const TDictionary dictionary(file);
        EXPECT_FALSE(dictionary.FileChanged());
        c.Change(file);
        EXPECT_TRUE(dictionary.FileChanged());
        ASSERT_EQ(dictionary.Words().Count(), words);
        for (int i : {0, 1, words / 2, words - 1})
            EXPECT_EQ(Name(dictionary, i), "a" + std::to_string(i));
    }
}
