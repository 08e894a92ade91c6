// The search tab's searches over a realistic big word list, and the word file they start from.
//
// The word file is the one LOPKIN_BENCH_WORDS names (tools/run-benchmarks builds it from the IPA
// dictionary, about 231,000 words); without it the benchmark makes up as many words of its own.
// Every search runs at a quarter, half and all of the list, so the report shows how cost grows.

#include "search/Searches.h"
#include "words/Cp932Codec.h"
#include "words/HinsiLabels.h"
#include "words/TRandom.h"
#include "words/TTangoList.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <iostream>
#include <map>

namespace fs = std::filesystem;

namespace {

constexpr int GeneratedWordCount = 231000;

// Iterations measure the work, not the kernel handing the same pages back again and again: glibc
// would otherwise return a freed word list's memory and fault it in anew on the next iteration,
// which on a virtual machine costs several times the load itself. The cold cost of a first load
// is what tools/run-benchmarks measures on the whole lopkin-search process.
const bool AllocatorKeepsFreedMemory = [] {
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    return true;
}();

std::string Sjis(std::string_view utf8) { return Utf8ToCp932(utf8).Bytes; }

// Made-up words in the dictionary's proportions: two to six morae, kana with voicing marks,
// small kana and long marks, a kanji or two for a name.
TTangoList GeneratedWords() {
    static const char* const morae[] = {
        "ｱ", "ｲ", "ｳ", "ｴ", "ｵ", "ｶ", "ｷ", "ｸ", "ｹ", "ｺ", "ｻ", "ｼ", "ｽ", "ｾ", "ｿ",
        "ﾀ", "ﾁ", "ﾂ", "ﾃ", "ﾄ", "ﾅ", "ﾆ", "ﾇ", "ﾈ", "ﾉ", "ﾊ", "ﾋ", "ﾌ", "ﾍ", "ﾎ",
        "ﾏ", "ﾐ", "ﾑ", "ﾒ", "ﾓ", "ﾔ", "ﾕ", "ﾖ", "ﾗ", "ﾘ", "ﾙ", "ﾚ", "ﾛ", "ﾜ", "ﾝ",
        "ｶﾞ", "ｻﾞ", "ﾀﾞ", "ﾊﾞ", "ﾊﾟ", "ｷｬ", "ｼｭ", "ﾁｮ", "ｯ", "ｰ"};
    static const char* const kanji[] = {"猫", "箱", "海", "空", "花", "夢", "光", "走", "赤", "音"};
    const std::string_view labels[] = {HinsiMeisi, HinsiMeisi, HinsiMeisi, HinsiDousi,
                                       HinsiKeiyousi, HinsiNasi};
    std::vector<std::string> sjisMorae, sjisKanji;
    for (const char* m : morae)
        sjisMorae.push_back(Sjis(m));
    for (const char* k : kanji)
        sjisKanji.push_back(Sjis(k));
    TRandom random(20240501);
    TTangoList words;
    for (int i = 0; i < GeneratedWordCount; ++i) {
        std::string name, reading;
        const int length = 2 + random.Random(5);
        for (int m = 0; m < length; ++m)
            reading += sjisMorae[random.Random(static_cast<int>(sjisMorae.size()))];
        for (int k = 0; k < 1 + random.Random(3); ++k)
            name += sjisKanji[random.Random(static_cast<int>(sjisKanji.size()))];
        words.Add(name, reading, std::string(labels[random.Random(6)]));
    }
    return words;
}

// The word file every benchmark reads. When LOPKIN_BENCH_WORDS names a file that is not there,
// the made-up words are written to it, so that tools/run-benchmarks can time lopkin-search on
// the same words.
const fs::path& WordFile() {
    static const fs::path path = [] {
        const char* given = std::getenv("LOPKIN_BENCH_WORDS");
        if (given && fs::is_regular_file(given))
            return fs::path(given);
        const fs::path made = given && *given
                                  ? fs::path(given)
                                  : fs::temp_directory_path() / "lopkin-bench-generated.tng";
        std::cerr << "bench_search: no word file; writing " << GeneratedWordCount
                  << " generated words to " << made << "\n";
        GeneratedWords().SaveToFile(made);
        return made;
    }();
    return path;
}

const TTangoList& AllWords() {
    static const TTangoList words = [] {
        TTangoList loaded;
        loaded.LoadFromFile(WordFile());
        return loaded;
    }();
    return words;
}

// The first `count` words of the list.
const TTangoList& Words(int count) {
    static std::map<int, TTangoList> parts;
    auto [it, made] = parts.try_emplace(count);
    if (made)
        for (int i = 0; i < count; ++i)
            it->second.Add(AllWords().Names()[i], AllWords().Kanas()[i], AllWords().Hinsis()[i]);
    return it->second;
}

void Sizes(benchmark::internal::Benchmark* b) {
    const int n = AllWords().Count();
    b->Arg(n / 4)->Arg(n / 2)->Arg(n);
    b->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

void BM_LoadWordFile(benchmark::State& state) {
    for (auto _ : state) {
        TTangoList words;
        words.LoadFromFile(WordFile());
        benchmark::DoNotOptimize(words.Count());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(WordFile())));
}
BENCHMARK(BM_LoadWordFile)->Unit(benchmark::kMillisecond);

void RunMode(benchmark::State& state, int mode, const char* utf8Text) {
    const TTangoList& words = Words(static_cast<int>(state.range(0)));
    const std::string text = Sjis(utf8Text);
    size_t lines = 0;
    for (auto _ : state) {
        TFindResult result = RunSearch(mode, words, text);
        lines = result ? result->size() : 0;
        benchmark::DoNotOptimize(result);
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.SetComplexityN(state.range(0));
}

// A typical text, and the texts that give the longest lists.
BENCHMARK_CAPTURE(RunMode, vowel, fmVowels, "ﾈｺ")->Apply(Sizes);
BENCHMARK_CAPTURE(RunMode, vowel_empty_text, fmVowels, "")->Apply(Sizes);
BENCHMARK_CAPTURE(RunMode, general, fmGeneral, "ｶ")->Apply(Sizes);
BENCHMARK_CAPTURE(RunMode, end, fmEndVowels, "ﾈｺ")->Apply(Sizes);
BENCHMARK_CAPTURE(RunMode, end_one_letter, fmEndVowels, "ｱ")->Apply(Sizes);
BENCHMARK_CAPTURE(RunMode, count, fmVowelCount, "ﾈｺ")->Apply(Sizes);
BENCHMARK_CAPTURE(RunMode, wildcard, fmWildcard, "ｶ?ｺ")->Apply(Sizes);
BENCHMARK_CAPTURE(RunMode, wildcard_all_wild, fmWildcard, "???")->Apply(Sizes);

void BM_ListHinsi(benchmark::State& state) {
    const TTangoList& words = Words(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ListHinsi(words, HinsiMeisi));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ListHinsi)->Apply(Sizes);

} // namespace
