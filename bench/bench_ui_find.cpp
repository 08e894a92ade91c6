// Find on the search tab of the real window, offscreen, over a realistic big word list: the
// search, filling the result list and letting the list lay itself out and paint, as a user
// waits for it after pressing Find.
//
// The word file is the one LOPKIN_BENCH_WORDS names (lopkin-import builds it from the IPA
// dictionary, about 217,500 words); without it as many made-up words (BenchWords.h).
// Every Find also runs over the first quarter and half of the list, so the report shows how its
// cost grows.

#include "BenchApp.h"
#include "BenchWords.h"
#include "app/UTango.h"
#include "core/search/SearchModes.h"
#include "core/text/Cp932Codec.h"
#include "gui/search/TFindList.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <QWidget>
#include "Control.h"
#include "gui/notebook/NativePath.h"
#include "gui/notebook/TWordNotebook.h"
#include "gui/search/TSearchTab.h"

namespace {

// The window as a user has it: the word list loaded and the search tab in front.
TForm1& Form() {
    BenchApp();
    static TForm1* form = [] {
        auto* window = new TForm1(QStringList());
        window->Notebook().Open({PathFromNative(BenchWordFile().native())});
        Control<QTabWidget>(window, "PC")->setCurrentWidget(Control<QWidget>(window, "TabSheet3"));
        window->show();
        QApplication::processEvents();
        return window;
    }();
    return *form;
}

// The window holding the first `count` words of the list, opened from their word file when the
// size changes.
TForm1& FormWith(int count) {
    TForm1& form = Form();
    if (form.Notebook().Words().Count() != count)
        form.Notebook().Open({PathFromNative(BenchWordFileOf(count).native())});
    return form;
}

void Sizes(benchmark::internal::Benchmark* b) {
    const int n = BenchWords().Count();
    b->Arg(n / 4)->Arg(n / 2)->Arg(n);
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity(benchmark::oN);
}

void BM_Find(benchmark::State& state, TFindMode mode, const char* text) {
    TForm1& form = FormWith(static_cast<int>(state.range(0)));
    Control<QComboBox>(&form, "FindCombo")->setCurrentIndex(mode);
    Control<QLineEdit>(&form, "FindEdit")->setText(QString::fromUtf8(text));
    // The first Find after the list changed also works out the readings' vowels, which later
    // ones reuse; a user's searches after the first are the ones timed.
    form.SearchTab().FindBtnClick();
    QApplication::processEvents();
    for (auto _ : state) {
        form.SearchTab().FindBtnClick();
        QApplication::processEvents();
    }
    state.counters["words"] = form.Notebook().Words().Count();
    state.counters["lines"] = Control<TFindList>(&form, "FindList")->Count();
    state.SetComplexityN(state.range(0));
}

// The first Find after a word file is opened: the search, and whatever the list's vowel strings
// still cost by then. The file is opened as the File menu does it (the grid refilled and all),
// untimed; the Find follows as soon as the window has handled the open.
void BM_FirstFindAfterOpen(benchmark::State& state) {
    TForm1& form = Form();
    const QStringList file = {QString::fromStdString(
        BenchWordFileOf(static_cast<int>(state.range(0))).string())};
    Control<QComboBox>(&form, "FindCombo")->setCurrentIndex(fmVowels);
    Control<QLineEdit>(&form, "FindEdit")->setText(QStringLiteral("ﾈｺ"));
    for (auto _ : state) {
        state.PauseTiming();
        form.Notebook().Open(file);
        QApplication::processEvents();
        state.ResumeTiming();
        form.SearchTab().FindBtnClick();
        QApplication::processEvents();
    }
    state.counters["words"] = form.Notebook().Words().Count();
    state.counters["lines"] = Control<TFindList>(&form, "FindList")->Count();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FirstFindAfterOpen)->Apply(Sizes)->MeasureProcessCPUTime();

// Responsiveness with the longest list: jump to the far end and back, and select a line there,
// each time with the rows on screen decoded and painted.
void BM_ScrollLongResult(benchmark::State& state) {
    TForm1& form = FormWith(BenchWords().Count());
    Control<QComboBox>(&form, "FindCombo")->setCurrentIndex(fmVowels);
    Control<QLineEdit>(&form, "FindEdit")->setText(QString());
    form.SearchTab().FindBtnClick();
    QApplication::processEvents();
    TFindList* list = Control<TFindList>(&form, "FindList");
    bool atEnd = false;
    for (auto _ : state) {
        atEnd = !atEnd;
        const int row = atEnd ? list->Count() - 1 : 0;
        list->SetItemIndex(row);
        list->scrollTo(list->model()->index(row, 0));
        list->viewport()->repaint();
    }
    state.counters["lines"] = list->Count();
}
BENCHMARK(BM_ScrollLongResult)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every word listed twice (empty key: every word is a prefix and a similar match): the longest
// result list the tab can show.
BENCHMARK_CAPTURE(BM_Find, Vowels_EmptyText, fmVowels, "")->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Find, Vowels, fmVowels, "ﾈｺ")->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Find, General, fmGeneral, "ｺ")->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Find, EndVowels, fmEndVowels, "ﾈｺ")->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Find, RhymeStrength, fmRhyme, "ﾈｺ")->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Find, VowelCount, fmVowelCount, "ﾈｺ")->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Find, Wildcard, fmWildcard, "ﾈ?")->Apply(Sizes);

} // namespace
