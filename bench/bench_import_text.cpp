// lopkin-import reading a text of 5, 10 and 20 MB through MeCab: one line of a single letter, one
// line of Japanese without a break, and Japanese in ordinary lines. Beside each, MeCab alone
// over the same text as the `mecab` command reads it: line by line, a line longer than its
// 8,192-byte input buffer taken in buffers of that size, and nothing printed. The budget is
// twice MeCab alone, and a cost linear in the size.

#include "cli/ImportSource.h"
#include "cli/TextSource.h"
#include "core/readings/TMecabModel.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

enum TTextShape { tsOneLetter, tsJapaneseOneLine, tsJapaneseLines };

// A lyric's worth of ordinary Japanese, one sentence a line.
constexpr const char* Lyric = "夕焼けの空を見上げて、君の名前を呼んだ。\n"
                              "遠い街の灯りが揺れて、僕らは黙って歩いた。\n"
                              "明日になれば忘れるだろうか、この痛みも。\n"
                              "ラーメンを食べて帰ろう、と君は笑った。\n";

std::string MakeText(TTextShape shape, size_t bytes) {
    if (shape == tsOneLetter)
        return std::string(bytes, 'a');
    std::string text;
    while (text.size() < bytes)
        text += Lyric;
    if (shape == tsJapaneseOneLine)
        for (char& c : text)
            if (c == '\n')
                c = ' ';
    return text;
}

void SetSize(benchmark::State& state, size_t bytes) {
    state.SetComplexityN(static_cast<int64_t>(bytes));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_ImportText(benchmark::State& state) {
    const std::string text = MakeText(static_cast<TTextShape>(state.range(0)),
                                      static_cast<size_t>(state.range(1)));
    if (!TMecabModel::Shared()) {
        state.SkipWithError(TMecabModel::LoadError().c_str());
        return;
    }
    const std::filesystem::path path = "bench.txt";
    // No progress bar between Google Benchmark's lines.
    std::FILE* quiet = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        TWordCollector words({}, false);
        TImportCounts counts;
        TProgress progress(text.size(), quiet);
        TImportSource source{path, text, words, counts, progress, std::cerr};
        ImportText(source);
        benchmark::DoNotOptimize(words.Words().Count());
    }
    std::fclose(quiet);
    SetSize(state, text.size());
}

// What the `mecab` command's own parse costs (the command is not always installed).
void BM_MecabAlone(benchmark::State& state) {
    constexpr size_t InputBuffer = 8192;
    const std::string text = MakeText(static_cast<TTextShape>(state.range(0)),
                                      static_cast<size_t>(state.range(1)));
    const TMecabModel* model = TMecabModel::Shared();
    if (!model) {
        state.SkipWithError(TMecabModel::LoadError().c_str());
        return;
    }
    const std::string_view all = text;
    std::vector<TMorpheme> morphemes;
    for (auto _ : state) {
        size_t count = 0;
        for (size_t pos = 0; pos < all.size();) {
            size_t end = std::min(all.find('\n', pos), all.size());
            const size_t pieceEnd = std::min(end, pos + InputBuffer - 1);
            model->Parse(all.substr(pos, pieceEnd - pos), morphemes);
            count += morphemes.size();
            pos = pieceEnd == end ? end + 1 : pieceEnd;
        }
        benchmark::DoNotOptimize(count);
    }
    SetSize(state, text.size());
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (const TTextShape shape : {tsOneLetter, tsJapaneseOneLine, tsJapaneseLines})
        for (const int64_t megabytes : {5, 10, 20})
            b->Args({shape, megabytes * 1000 * 1000});
    b->ArgNames({"shape", "bytes"})->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
}

BENCHMARK(BM_ImportText)->Apply(Sizes);
BENCHMARK(BM_MecabAlone)->Apply(Sizes);

} // namespace
