// The List tab's grid, as the real window builds it (offscreen), with a realistic big word list:
// filling it, sorting it by a header press, scrolling it, and the memory its cells take.
//
// The word file is the one LOPKIN_BENCH_WORDS names (built from the IPA dictionary, about
// 217,500 words); without it the benchmark makes up 217,500 words of its own.

#include "BenchApp.h"
#include "BenchWords.h"
#include "Control.h"
#include "app/UTango.h"
#include "gui/list/TListTab.h"
#include "gui/notebook/NativePath.h"
#include "gui/notebook/TWordNotebook.h"
#include "gui/widgets/TStrSortGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

// The List tab of a real window, shown, with its timers stopped: the grid as the window builds
// it and fills it. The first `count` words of the big list are opened with the notebook's
// signals held back, so the words wait in the notebook until Fill puts them into the grid.
class TListPage {
public:
    explicit TListPage(int count) : FForm(QStringList()) {
        Control<QTimer>(&FForm, "Timer1")->stop();
        Control<QTimer>(&FForm, "Timer2")->stop();
        FForm.show();
        QApplication::processEvents();
        const QSignalBlocker quiet(FForm.Notebook());
        FForm.Notebook().Open({PathFromNative(BenchWordFileOf(count).native())});
    }
    // What the List tab does when the words are replaced, and the paint that follows.
    void Fill() {
        FForm.ListTab().RefreshListGrid();
        QApplication::processEvents();
    }
    void PressHeader(int col) {
        QHeaderView* header = Grid().horizontalHeader();
        const QPointF at(header->sectionViewportPosition(col) + 5, 5);
        QMouseEvent press(QEvent::MouseButtonPress, at, header->viewport()->mapToGlobal(at),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, header->viewport()->mapToGlobal(at),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(header->viewport(), &press);
        QApplication::sendEvent(header->viewport(), &release);
        QApplication::processEvents();
    }
    TStrSortGrid& Grid() { return *FForm.ListTab().ListGrid; }

private:
    TForm1 FForm;
};

void BM_FillGrid(benchmark::State& state) {
    BenchApp();
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto page = std::make_unique<TListPage>(count);
        state.ResumeTiming();
        page->Fill();
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = count;
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FillGrid)->Apply(BenchListSizes)->Unit(benchmark::kMillisecond)->UseRealTime();

// Filling again a grid whose rows were sorted, as a refresh of the List tab does: the rows show
// the words in the list's order again, wherever their cells lie.
void BM_FillGridAfterSort(benchmark::State& state) {
    BenchApp();
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto page = std::make_unique<TListPage>(count);
        page->Fill();
        page->PressHeader(0);
        state.ResumeTiming();
        page->Fill();
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FillGridAfterSort)->Apply(BenchListSizes)->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Memory the grid takes to hold the whole list: glibc's count of allocated bytes, those of
// blocks it maps on their own included. The window and the notebook's words are there before.
void BM_GridMemory(benchmark::State& state) {
    BenchApp();
    double heapMB = 0;
    for (auto _ : state) {
        TListPage page(BenchWords().Count());
        malloc_trim(0);
        const struct mallinfo2 before = mallinfo2();
        page.Fill();
        const struct mallinfo2 after = mallinfo2();
        heapMB = (static_cast<double>(after.uordblks + after.hblkhd) -
                  static_cast<double>(before.uordblks + before.hblkhd)) / (1024.0 * 1024.0);
        benchmark::DoNotOptimize(&page);
    }
    state.counters["heap_MB"] = heapMB;
}
BENCHMARK(BM_GridMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// A later header press on a filled grid. The pressed column alternates, so every sort starts
// from the order of the other column, never from an already sorted one. Both columns have been
// pressed once before, untimed: the first press of a column is BM_FirstSortByHeader's.
void BM_SortByHeader(benchmark::State& state) {
    BenchApp();
    TListPage page(static_cast<int>(state.range(0)));
    page.Fill();
    page.PressHeader(1);
    page.PressHeader(0);
    int col = 1;
    for (auto _ : state) {
        page.PressHeader(col);
        col = 1 - col;
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SortByHeader)->Apply(BenchListSizes)->Complexity(benchmark::oNLogN)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// The first header press on a grid just filled, when whatever the sort keeps between presses
// is not there yet.
void BM_FirstSortByHeader(benchmark::State& state) {
    BenchApp();
    const int count = static_cast<int>(state.range(0));
    std::unique_ptr<TListPage> page;
    for (auto _ : state) {
        state.PauseTiming();
        page.reset(); // the window before goes, untimed
        page = std::make_unique<TListPage>(count);
        page->Fill();
        state.ResumeTiming();
        page->PressHeader(0);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FirstSortByHeader)->Apply(BenchListSizes)->Complexity(benchmark::oNLogN)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// Dragging the thumb across the list: each step moves the view and paints it.
void BM_ScrollAndPaint(benchmark::State& state) {
    BenchApp();
    TListPage page(BenchWords().Count());
    page.Fill();
    QScrollBar* bar = page.Grid().verticalScrollBar();
    TRandom random(7);
    for (auto _ : state) {
        bar->setValue(random.Random(bar->maximum() + 1));
        page.Grid().viewport()->repaint();
    }
}
BENCHMARK(BM_ScrollAndPaint)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
