// Reading guesses: what the Input tab pays when a name is pasted, and a search when its text
// holds kanji. The dictionary is loaded once, before the timing starts.

#include "core/readings/GuessReading.h"
#include "core/readings/TMecabModel.h"
#include "core/text/Cp932Codec.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// The first use loads the model: measured once, as a counter, since it happens once per run.
void BM_FirstLoad(benchmark::State& state) {
    const auto start = std::chrono::steady_clock::now();
    const bool loaded = TMecabModel::Shared() != nullptr;
    const auto end = std::chrono::steady_clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(TMecabModel::Shared());
    state.counters["load_ms"] = std::chrono::duration<double, std::milli>(end - start).count();
    if (!loaded)
        state.SkipWithError(TMecabModel::LoadError().c_str());
}
BENCHMARK(BM_FirstLoad)->Iterations(1)->Repetitions(1);

// A twenty-character name of kanji and kana: a long one for a word notebook.
void BM_GuessReading20Chars(benchmark::State& state) {
    const std::string name = Utf8ToCp932("千代田区の国立国会図書館で夕焼けを見て").Bytes;
    for (auto _ : state)
        benchmark::DoNotOptimize(GuessReading(name));
}
BENCHMARK(BM_GuessReading20Chars)->Unit(benchmark::kMicrosecond);

void BM_ReadSearchText(benchmark::State& state) {
    const std::string text = Utf8ToCp932("?猫").Bytes;
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadKanjiIn(text));
}
BENCHMARK(BM_ReadSearchText)->Unit(benchmark::kMicrosecond);

} // namespace
