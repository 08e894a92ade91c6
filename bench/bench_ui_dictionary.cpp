// A reference dictionary beside a small notebook, in the real window offscreen: opening the
// dictionary (the word file LOPKIN_BENCH_WORDS names) and the memory it adds, and Find with it
// open, the first Find after opening included, as a user waits for it.

#include "BenchApp.h"
#include "BenchMemory.h"
#include "BenchWords.h"
#include "Control.h"
#include "app/UTango.h"
#include "core/dictionaries/TDictionary.h"
#include "core/text/Cp932Codec.h"
#include "gui/dictionaries/TDictionaryShelf.h"
#include "gui/notebook/NativePath.h"
#include "gui/notebook/TWordNotebook.h"
#include "gui/search/TFindList.h"
#include "gui/search/TSearchTab.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <limits>
#include <string>
#include <thread>

namespace {

const char* const Cat[] = {"猫", "ﾈｺ", "名詞"};
const char* const Box[] = {"箱", "ﾊｺ", "名詞"};
const char* const Night[] = {"夜空", "ﾖｿﾞﾗ", "名詞"};

// The window as a user has it: a notebook of a few words, the search tab in front, and no
// dictionary open yet.
TForm1& Form() {
    BenchApp();
    static TForm1* form = [] {
        // Opening dictionaries from the menu is remembered; not in the user's own settings.
        static QTemporaryDir settings;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        auto* window = new TForm1(QStringList());
        for (const char* const* word : {Cat, Box, Night})
            window->Notebook().AddWord(Utf8ToCp932(word[0]).Bytes, Utf8ToCp932(word[1]).Bytes,
                                           Utf8ToCp932(word[2]).Bytes);
        Control<QTabWidget>(window, "PC")->setCurrentWidget(Control<QWidget>(window, "TabSheet3"));
        window->show();
        QApplication::processEvents();
        return window;
    }();
    return *form;
}

QString DictionaryFile() {
    return PathFromNative(BenchWordFile().native());
}

// 「辞書を開く...」 as the menu does it, after closing what was open. Reports what the first
// opening in the process added to its resident memory: all of it, and the part that is memory
// of its own rather than the file's pages in the page cache. Later openings reuse the memory
// the closed dictionary gave back to the heap, so they would show less.
void BM_OpenDictionary(benchmark::State& state) {
    TForm1& form = Form();
    static long addedKB = -1, addedAnonKB = -1;
    for (auto _ : state) {
        state.PauseTiming();
        form.Dictionaries().CloseAll();
        const long before = ResidentKB("VmRSS"), beforeAnon = ResidentKB("RssAnon");
        state.ResumeTiming();
        form.Dictionaries().Open({DictionaryFile()}, form.Notebook().FileName());
        state.PauseTiming();
        // The memory of the rhyme sounds too, made on a thread of their own after the opening.
        form.Dictionaries().Dictionaries().front()->Searched().RhymeSounds();
        if (addedKB < 0) {
            addedKB = ResidentKB("VmRSS") - before;
            addedAnonKB = ResidentKB("RssAnon") - beforeAnon;
        }
        state.ResumeTiming();
    }
    state.counters["words"] = form.Dictionaries().Dictionaries().front()->Words().Count();
    state.counters["rss_added_MB"] = static_cast<double>(addedKB) / 1024.0;
    state.counters["anon_added_MB"] = static_cast<double>(addedAnonKB) / 1024.0;
}
BENCHMARK(BM_OpenDictionary)->Unit(benchmark::kMillisecond)->UseRealTime();

// The least time between opening a dictionary and pressing Find.
constexpr std::chrono::milliseconds UsersMoment(500);

// The first Find after the dictionary opened (`first`), or a Find after another (the
// transcriptions of the readings are the dictionary's own, so searching the notebook in between
// costs nothing again). A later Find follows one untimed Find, and the rhyme sounds the opening
// began: a Find that takes half a second runs once a repetition, and that once must not be the
// first.
void BM_FindWithDictionary(benchmark::State& state, bool first, int mode, const char* text) {
    TForm1& form = Form();
    Control<QComboBox>(&form, "FindCombo")->setCurrentIndex(mode);
    Control<QLineEdit>(&form, "FindEdit")->setText(QString::fromUtf8(text));
    const auto open = [&] {
        form.Dictionaries().CloseAll();
        form.Dictionaries().Open({DictionaryFile()}, form.Notebook().FileName());
    };
    open();
    if (!first) {
        // Not raced by the rhyme sounds being made.
        form.Dictionaries().Dictionaries().front()->Searched().RhymeSounds();
        form.SearchTab().FindBtnClick();
        QApplication::processEvents();
    }
    for (auto _ : state) {
        if (first) {
            state.PauseTiming();
            open();
            // A user's first Find comes a moment after the dictionary opened, the search chosen
            // and its text typed: what the opening left to a thread of its own goes on meanwhile.
            std::this_thread::sleep_for(UsersMoment);
            state.ResumeTiming();
        }
        form.SearchTab().FindBtnClick();
        QApplication::processEvents();
    }
    state.counters["lines"] = Control<TFindList>(&form, "FindList")->Count();
}

BENCHMARK_CAPTURE(BM_FindWithDictionary, FirstAfterOpening_Vowels_EmptyText, true, 0, "")
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_FindWithDictionary, FirstAfterOpening_EndVowels, true, 2, "ﾈｺ")
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_FindWithDictionary, FirstAfterOpening_RhymeStrength, true, 5, "ﾈｺ")
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_FindWithDictionary, Vowels_EmptyText, false, 0, "")
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_FindWithDictionary, Vowels, false, 0, "ﾈｺ")
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_FindWithDictionary, General, false, 1, "ｺ")
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_FindWithDictionary, EndVowels, false, 2, "ﾈｺ")
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_FindWithDictionary, VowelCount, false, 3, "ﾈｺ")
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_FindWithDictionary, Wildcard, false, 4, "ﾈ?")
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_FindWithDictionary, RhymeStrength, false, 5, "ﾈｺ")
    ->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
