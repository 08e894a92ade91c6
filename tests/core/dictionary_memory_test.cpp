// Whether the machine has room for one more reference dictionary: the kernel's figures read
// from /proc/meminfo's text, and the rule that a dictionary needs four times its file's size
// with an eighth of the machine's memory left to spare.
#include "core/dictionaries/DictionaryMemory.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The 64-bit type carries into every product below: 24683532 * KiB is 25275936768, which would
// overflow a 32-bit int.
constexpr uint64_t KiB = 1024;
constexpr uint64_t MiB = 1024 * KiB;

TEST(DictionaryMemoryTest, FiguresAreReadFromMeminfo) {
    const struct {
        std::string text;
        // Both are set or both are empty in each row, because one unusable figure makes the whole
        // result empty. The loop relies on this: it compares has_value() with total alone and then
        // dereferences both.
        std::optional<uint64_t> total, available;
        const char* why;
    } cases[] = {
        {"MemTotal:       24683532 kB\nMemFree:         1234 kB\nMemAvailable:   21185676 kB\n",
         24683532 * KiB, 21185676 * KiB, "as the kernel writes it"},
        {"MemAvailable: 5 kB\nMemTotal: 8 kB", 8 * KiB, 5 * KiB, "any order, no final line break"},
        {"MemTotalish: 1 kB\nMemTotal: 8 kB\nMemAvailable: 5 kB\n", 8 * KiB, 5 * KiB,
         "a longer key that begins the same is another figure"},
        {"MemTotal: 8 kB\nMemFree: 5 kB\n", std::nullopt, std::nullopt,
         "a kernel without MemAvailable tells nothing sure"},
        {"MemTotal: 8 kB\nMemAvailable: lots kB\n", std::nullopt, std::nullopt, "not a number"},
        {"MemTotal: 8 MB\nMemAvailable: 5 kB\n", std::nullopt, std::nullopt, "an unknown unit"},
        {"MemTotal: 99999999999999999999 kB\nMemAvailable: 5 kB\n", std::nullopt, std::nullopt,
         "a figure past 64 bits"},
        {"", std::nullopt, std::nullopt, "an empty text"},
    };
    for (const auto& c : cases) {
        const std::optional<TMemoryFigures> figures = MemoryFiguresOf(c.text);
        // It has to be an ASSERT: going on after a mismatch would dereference an empty total.
        ASSERT_EQ(figures.has_value(), c.total.has_value()) << c.why;
        if (figures) {
            EXPECT_EQ(figures->Total, *c.total) << c.why;
            EXPECT_EQ(figures->Available, *c.available) << c.why;
        }
    }
}

TEST(DictionaryMemoryTest, ThisMachinesFiguresCanBeRead) {
    const std::optional<TMemoryFigures> figures = MemoryFiguresNow();
    ASSERT_TRUE(figures.has_value());
    EXPECT_GT(figures->Total, 0u);
    // The real figures differ by machine and moment, so only their order can be checked, not their
    // values.
    EXPECT_LE(figures->Available, figures->Total);
}

TEST(DictionaryMemoryTest, ADictionaryNeedsFourTimesItsFileWithAnEighthToSpare) {
    const struct {
        // With 8000 MiB in total the spare is 1000 MiB, so a 100 MiB file needs 4 * 100 + 1000 =
        // 1400 MiB available. Exactly that much still fits, and 1399 does not.
        uint64_t fileBytes;
        TMemoryFigures memory;
        // With 999 MiB available, subtracting the spare of 1000 in unsigned arithmetic would wrap
        // to a huge number and let the one-byte file fit, so that row expects false.
        bool fits;
        const char* why;
    } cases[] = {
        {100 * MiB, {8000 * MiB, 1400 * MiB}, true, "400 MB needed, 1000 MB past the spare 1000"},
        {100 * MiB, {8000 * MiB, 1399 * MiB}, false, "one MB short"},
        {0, {8000 * MiB, 1000 * MiB}, true, "an empty file needs nothing"},
        {1, {8000 * MiB, 999 * MiB}, false, "less available than the spare"},
        {UINT64_MAX / 2, {UINT64_MAX, UINT64_MAX}, false, "a size whose fourfold does not fit 64 bits"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DictionaryFits(c.fileBytes, c.memory), c.fits) << c.why;
}

} // namespace
