// The rabbit's slowest moments: a haiku when no word fits (the window does not respond while
// it draws), and reading and saving a long conversation log.

#include "BenchLogs.h"
#include "core/base/TRandom.h"
#include "core/log/LogFile.h"
#include "core/log/TRtfReader.h"
#include "core/talk/HaikuMaker.h"
#include "core/text/Cp932Codec.h"
#include "core/words/TTangoList.h"

#include <benchmark/benchmark.h>

namespace {

std::string Sjis(std::string_view utf8) { return Utf8ToCp932(utf8).Bytes; }

// Every reading has nine morae: no phrase fits, so each haiku spends all 30,000 draws.
void BM_HaikuNothingFits(benchmark::State& state) {
    TTangoList list;
    for (int i = 0; i < 1000; ++i)
        list.Add(Sjis("長い言葉"), Sjis("ｱｲｳｴｵｶｷｸｹ"), Sjis("名詞"));
    TRandom random(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(MakeHaiku(list, random));
}
BENCHMARK(BM_HaikuNothingFits)->Unit(benchmark::kMillisecond);

void BM_ReadRtfLog(benchmark::State& state) {
    const std::string rtf = LongRtfLog(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(TRtfReader::Read(rtf));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * rtf.size()));
}
BENCHMARK(BM_ReadRtfLog)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_EncodeLogText(benchmark::State& state) {
    std::string memo;
    for (int i = 0; i < state.range(0); ++i)
        memo += "健康状態チェック！\nいたっ-----------------\n\"犬\"って素敵！\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(EncodeLogText(memo));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * memo.size()));
}
BENCHMARK(BM_EncodeLogText)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
