// The search tab's searches over a realistic big word list, and the word file they start from.
//
// The word file is the one LOPKIN_BENCH_WORDS names (tools/run-benchmarks builds it from the IPA
// dictionary with lopkin-import, about 217,500 words); without it the benchmarks make up as many
// words (BenchWords.h).
// Every search runs at a quarter, half and all of the list, so the report shows how cost grows.

#include "BenchWords.h"
#include "core/search/FileSearches.h"
#include "core/search/ListSearches.h"
#include "core/search/SearchModes.h"
#include "core/search/TVowelStrings.h"
#include "core/text/Cp932Codec.h"
#include "core/words/TTangoList.h"
#include "core/words/WordFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <malloc.h>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

// Iterations measure the work, not the kernel handing the same pages back again and again: glibc
// would otherwise return a freed word list's memory and fault it in anew on the next iteration,
// which on a virtual machine costs several times the load itself. The cold cost of a first load
// is what tools/run-benchmarks measures on the whole lopkin-search process.
const bool AllocatorKeepsFreedMemory = [] {
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    return true;
}();

// The first `count` words of the list.
const TTangoList& Words(int count) {
    static std::map<int, TTangoList> parts;
    auto [it, made] = parts.try_emplace(count);
    if (made)
        for (int i = 0; i < count; ++i)
            it->second.Add(BenchWords().Names()[i], BenchWords().Kanas()[i], BenchWords().Hinsis()[i]);
    return it->second;
}

void Sizes(benchmark::internal::Benchmark* b) {
    const int n = BenchWords().Count();
    b->Arg(n / 4)->Arg(n / 2)->Arg(n);
    b->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

void BM_LoadWordFile(benchmark::State& state) {
    for (auto _ : state) {
        TTangoList words;
        LoadWordFile(words, BenchWordFile());
        benchmark::DoNotOptimize(words.Count());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(BenchWordFile())));
}
BENCHMARK(BM_LoadWordFile)->Unit(benchmark::kMillisecond);

// Many small files appended one after another, as lopkin-search and the window load them: the
// cost must follow the total size, not the number of files times the words already loaded.
void BM_AppendManyFiles(benchmark::State& state) {
    const std::vector<fs::path> files = BenchSmallWordFiles(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TTangoList words;
        for (const fs::path& file : files)
            AppendWordFile(words, file);
        benchmark::DoNotOptimize(words.Count());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AppendManyFiles)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The vowel strings of every reading, which the sound searches make once per state of the list:
// the first search after loading or changing the list pays for them.
void BM_VowelStrings(benchmark::State& state) {
    const TTangoList& words = Words(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const TVowelStrings vowels(words.Kanas());
        benchmark::DoNotOptimize(vowels.Count());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_VowelStrings)->Apply(Sizes);

void RunMode(benchmark::State& state, TFindMode mode, const char* utf8Text) {
    const TTangoList& words = Words(static_cast<int>(state.range(0)));
    const std::string text = Utf8ToCp932(utf8Text).Bytes;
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
// Held to twice the end-rhyme search's time on the same text.
BENCHMARK_CAPTURE(RunMode, rhyme, fmRhyme, "ﾈｺ")->Apply(Sizes);
BENCHMARK_CAPTURE(RunMode, rhyme_one_letter, fmRhyme, "ｱ")->Apply(Sizes);
BENCHMARK_CAPTURE(RunMode, count, fmVowelCount, "ﾈｺ")->Apply(Sizes);
BENCHMARK_CAPTURE(RunMode, wildcard, fmWildcard, "ｶ?ｺ")->Apply(Sizes);
BENCHMARK_CAPTURE(RunMode, wildcard_all_wild, fmWildcard, "???")->Apply(Sizes);

// The searches lopkin-search makes straight over a word file's bytes, without a list: the first
// `count` words as a file's text. They use every processor, so the time is the wall time.
void RunFileSearch(benchmark::State& state, TFileSearch search, const char* utf8Text) {
    const std::string file = WordFileText(Words(static_cast<int>(state.range(0))));
    const std::vector<std::string_view> files = {file};
    const std::string text = Utf8ToCp932(utf8Text).Bytes;
    size_t lines = 0;
    for (auto _ : state) {
        TFindResult result = search(files, text);
        lines = result ? result->size() : 0;
        benchmark::DoNotOptimize(result);
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.SetComplexityN(state.range(0));
}

BENCHMARK_CAPTURE(RunFileSearch, general, SearchGeneralInFiles, "ﾈｺ")->Apply(Sizes)->UseRealTime();
BENCHMARK_CAPTURE(RunFileSearch, general_one_byte, SearchGeneralInFiles, "ｶ")
    ->Apply(Sizes)
    ->UseRealTime();
BENCHMARK_CAPTURE(RunFileSearch, end, SearchEndVowelsInFiles, "ﾈｺ")->Apply(Sizes)->UseRealTime();
// Every word listed once, the vowel search's groups, and the rhyme-strength search beside the
// end-rhyme search for the same texts (it should take at most twice as long).
const bool MoreFileSearchesRegistered = [] {
    const struct {
        const char* name;
        TFileSearch search;
        const char* text;
    } cases[] = {
        {"end_one_letter", SearchEndVowelsInFiles, "ｱ"},
        {"end_sekai", SearchEndVowelsInFiles, "ｾｶｲ"},
        {"rhyme_sekai", SearchRhymeStrengthInFiles, "ｾｶｲ"},
        {"end_jouhou", SearchEndVowelsInFiles, "ｼﾞｮｳﾎｳ"},
        {"rhyme_jouhou", SearchRhymeStrengthInFiles, "ｼﾞｮｳﾎｳ"},
        {"vowel", SearchVowelsInFiles, "ﾈｺ"},
        {"vowel_one_letter", SearchVowelsInFiles, "ｱ"},
        {"vowel_empty_text", SearchVowelsInFiles, ""},
    };
    for (const auto& c : cases)
        benchmark::RegisterBenchmark((std::string("RunFileSearch/") + c.name).c_str(), RunFileSearch,
                                     c.search, c.text)
            ->Apply(Sizes)
            ->UseRealTime();
    return true;
}();

void BM_ListHinsi(benchmark::State& state) {
    const TTangoList& words = Words(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ListHinsi(words, HinsiMeisi));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ListHinsi)->Apply(Sizes);

} // namespace
