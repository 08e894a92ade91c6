#pragma once
// The big word list every benchmark works on: the word file LOPKIN_BENCH_WORDS names
// (`make dictionary` builds one from the IPA dictionary with lopkin-import, about 217,500
// words), or, when there is none, 217,500 made-up words written to a word file of their own, so
// that benchmarks that load a file and those that take the list in memory see the same words.

#include "core/base/TRandom.h"
#include "core/text/Cp932Codec.h"
#include "core/words/HinsiLabels.h"
#include "core/words/TTangoList.h"
#include "core/words/WordFile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

inline constexpr int GeneratedWordCount = 217500;

// Made-up words in the dictionary's proportions: readings of two to six morae with voicing
// marks, small kana and long marks; names of one to four kanji, so that names repeat a little
// but not much (the organise pass is measured on them too).
inline TTangoList GeneratedWords() {
    static const char* const morae[] = {
        "ｱ", "ｲ", "ｳ", "ｴ", "ｵ", "ｶ", "ｷ", "ｸ", "ｹ", "ｺ", "ｻ", "ｼ", "ｽ", "ｾ", "ｿ",
        "ﾀ", "ﾁ", "ﾂ", "ﾃ", "ﾄ", "ﾅ", "ﾆ", "ﾇ", "ﾈ", "ﾉ", "ﾊ", "ﾋ", "ﾌ", "ﾍ", "ﾎ",
        "ﾏ", "ﾐ", "ﾑ", "ﾒ", "ﾓ", "ﾔ", "ﾕ", "ﾖ", "ﾗ", "ﾘ", "ﾙ", "ﾚ", "ﾛ", "ﾜ", "ﾝ",
        "ｶﾞ", "ｻﾞ", "ﾀﾞ", "ﾊﾞ", "ﾊﾟ", "ｷｬ", "ｼｭ", "ﾁｮ", "ｯ", "ｰ"};
    static const char* const kanji[] = {"猫", "箱", "海", "空", "花", "夢", "光", "走", "赤", "音",
                                        "雨", "森", "星", "道", "火", "水", "風", "石", "鳥", "月"};
    const std::string_view labels[] = {HinsiMeisi, HinsiMeisi, HinsiMeisi,
                                       HinsiDousi, HinsiKeiyousi, HinsiNasi};
    std::vector<std::string> sjisMorae, sjisKanji;
    for (const char* m : morae)
        sjisMorae.push_back(Utf8ToCp932(m).Bytes);
    for (const char* k : kanji)
        sjisKanji.push_back(Utf8ToCp932(k).Bytes);
    TRandom random(GeneratedWordCount);
    TTangoList words;
    for (int i = 0; i < GeneratedWordCount; ++i) {
        std::string name, reading;
        for (int k = 1 + random.Random(4); k > 0; --k)
            name += sjisKanji[random.Random(static_cast<int>(sjisKanji.size()))];
        for (int m = 2 + random.Random(5); m > 0; --m)
            reading += sjisMorae[random.Random(static_cast<int>(sjisMorae.size()))];
        words.Add(name, reading, std::string(labels[random.Random(6)]));
    }
    return words;
}

// The word file of the benchmarks. When LOPKIN_BENCH_WORDS names a file that is not there, the
// made-up words are written to it, so tools/run-benchmarks can time lopkin-search on them too.
inline const std::filesystem::path& BenchWordFile() {
    static const std::filesystem::path path = [] {
        const char* given = std::getenv("LOPKIN_BENCH_WORDS");
        if (given && std::filesystem::is_regular_file(given))
            return std::filesystem::path(given);
        const std::filesystem::path made =
            given && *given ? std::filesystem::path(given)
                            : std::filesystem::temp_directory_path() / "lopkin-bench-words.tng";
        std::cerr << "LOPKIN_BENCH_WORDS names no word file; writing " << GeneratedWordCount
                  << " made-up words to " << made << "\n";
        SaveWordFile(GeneratedWords(), made);
        return made;
    }();
    return path;
}

inline const TTangoList& BenchWords() {
    static const TTangoList words = [] {
        TTangoList loaded;
        LoadWordFile(loaded, BenchWordFile());
        return loaded;
    }();
    return words;
}

// The first `count` words of the big list, made once per count: the benchmarks that run at a
// quarter, half and all of the list, so the report shows how cost grows.
inline const TTangoList& BenchFirstWords(int count) {
    static std::map<int, TTangoList> parts;
    auto [it, made] = parts.try_emplace(count);
    if (made) {
        const TTangoList& words = BenchWords();
        for (int i = 0; i < count && i < words.Count(); ++i)
            it->second.Add(words.Names()[i], words.Kanas()[i], words.Hinsis()[i]);
    }
    return it->second;
}

// A word file holding `words`, for benchmarks that open words as the user does: the big file
// itself for the big list, else written into the temporary folder the first time a list is asked
// for, and kept for the rest of the run.
inline const std::filesystem::path& BenchWordFileHolding(const TTangoList& words) {
    if (&words == &BenchWords())
        return BenchWordFile();
    static std::map<const TTangoList*, std::filesystem::path> files;
    auto [it, made] = files.try_emplace(&words);
    if (made) {
        it->second = std::filesystem::temp_directory_path() /
                     ("lopkin-bench-words-" + std::to_string(files.size()) + ".tng");
        SaveWordFile(words, it->second);
    }
    return it->second;
}

// A word file with the first `count` words of the big list: the big file itself for all of it.
inline const std::filesystem::path& BenchWordFileOf(int count) {
    return count >= BenchWords().Count() ? BenchWordFile()
                                         : BenchWordFileHolding(BenchFirstWords(count));
}

// A quarter, half and all of the big list, fitted to O(N).
inline void BenchListSizes(benchmark::internal::Benchmark* b) {
    const int n = BenchWords().Count();
    b->Arg(n / 4)->Arg(n / 2)->Arg(n)->Complexity(benchmark::oN);
}

// Many small word files, `count` of them with 100 words each taken in turn from the big list, as
// a user opens a folder of word files at once. Written once per count into a temporary folder.
inline std::vector<std::filesystem::path> BenchSmallWordFiles(int count) {
    constexpr int WordsPerFile = 100;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "lopkin-bench-small-files";
    std::filesystem::create_directories(folder);
    const TTangoList& words = BenchWords();
    std::vector<std::filesystem::path> files;
    for (int f = 0; f < count; ++f) {
        files.push_back(folder / ("words" + std::to_string(f) + ".tng"));
        if (std::filesystem::exists(files.back()))
            continue;
        TTangoList part;
        for (int k = 0; k < WordsPerFile; ++k) {
            const int i = (f * WordsPerFile + k) % words.Count();
            part.Add(words.Names()[i], words.Kanas()[i], words.Hinsis()[i]);
        }
        SaveWordFile(part, files.back());
    }
    return files;
}
