// The lyric engine: marking a whole lyric (MeCab reading every line included), marking again
// after one line changed, as the lyric window does while one types, and a long file, with what
// its marks add to the process's memory. The dictionary is loaded before the timing starts.

#include "BenchMemory.h"
#include "core/lyric/TLyricMarker.h"
#include "core/readings/TMecabModel.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Verses in the manner of the lyrics the engine is for: kanji, kana and a little Latin, lines
// that rhyme and lines that do not, eight lines to a stanza.
const std::vector<std::string> Verses = {
    "上京したあの日から変わらない状況", "眠らない東京 かじかむ指に凍傷",
    "見上げた夜空に 届かない言葉", "ショコラみたいな甘い嘘なら そこら",
    "狭い部屋から叫ぶ 見えない世界", "出会いと別れを繰り返す世代",
    "ネオンが滲む 午前二時の真夜中", "涙は渚に流して さよなら",
    "満員電車で揺られて 考えてた", "単純な答えが 見つからなかった",
    "反論できずに 頭を下げた", "完全無欠の 大人になれなかった",
    "正解を探して 限界を超えて", "曖昧な未来に 全部を賭けて",
    "Yeah 夜明け前の街で 一人きりで探した", "答えはどこにもない それでも歩いた",
    "見上げた空よ", "君と見た空", "忘れないでね", "あの日の約束",
    "揺れる陽炎 遠くの蜃気楼", "重ねた手と手 ほどけた指先",
    "夏の終わりに 花火が散って", "胸の奥だけ 今もまだ熱くて",
};

// `count` lines of verses, a blank line after every eight.
std::vector<std::string> Lyric(size_t count) {
    std::vector<std::string> lines;
    for (size_t i = 0; lines.size() < count; ++i) {
        lines.push_back(Verses[i % Verses.size()]);
        if (i % 8 == 7 && lines.size() < count)
            lines.emplace_back();
    }
    return lines;
}

bool MecabLoaded(benchmark::State& state) {
    if (TMecabModel::Shared())
        return true;
    state.SkipWithError(TMecabModel::LoadError().c_str());
    return false;
}

// What the marks of a 20,000-line lyric add to the resident memory, MeCab's own already loaded.
// First in the file, so that no benchmark before it leaves freed memory for it to reuse.
void BM_MemoryOfLongLyric(benchmark::State& state) {
    if (!MecabLoaded(state))
        return;
    const std::vector<std::string> lines = Lyric(20000);
    TLyricMarker warm; // MeCab's lattice and first pages, which every reader pays
    warm.SetLines(Lyric(200));
    long addedKB = 0;
    for (auto _ : state) {
        const long before = ResidentKB("VmRSS");
        TLyricMarker marker;
        marker.SetLines(lines);
        addedKB = ResidentKB("VmRSS") - before;
        benchmark::DoNotOptimize(marker.Lines().data());
    }
    state.counters["rss_added_MB"] = static_cast<double>(addedKB) / 1024.0;
}
BENCHMARK(BM_MemoryOfLongLyric)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MarkLyric(benchmark::State& state) {
    if (!MecabLoaded(state))
        return;
    const std::vector<std::string> lines = Lyric(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        TLyricMarker marker;
        marker.SetLines(lines);
        benchmark::DoNotOptimize(marker.Lines().data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MarkLyric)->Arg(200)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_MarkLyric)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Complexity(benchmark::oN);

// One line of a 200-line lyric typed over, back and forth between two texts.
void BM_MarkAfterOneLineChanged(benchmark::State& state) {
    if (!MecabLoaded(state))
        return;
    TLyricMarker marker;
    marker.SetLines(Lyric(200));
    const std::string texts[] = {"それでも明日は 来るのさ 必ず", Verses[5]};
    size_t turn = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(marker.ReplaceLines(100, 1, {texts[turn++ % 2]}));
}
BENCHMARK(BM_MarkAfterOneLineChanged)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

} // namespace
