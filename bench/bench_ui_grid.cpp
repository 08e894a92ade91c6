// The List tab's grid with a realistic big word list: filling it, sorting it by a header
// press, scrolling it, and the memory its cells take.
//
// The word file is the one LOPKIN_BENCH_WORDS names (built from the IPA dictionary, about
// 217,500 words); without it the benchmark makes up 217,500 words of its own.

#include "BenchWords.h"
#include "gui/widgets/TStrSortGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_ui_grid";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

// The List tab's grid as the window lays it out.
struct TListGrid {
    TListGrid() {
        Grid.resize(178, 178);
        Grid.SetColCount(3);
        Grid.SetDefaultColWidth(80);
        Grid.SetColWidth(1, 49);
        Grid.SetDefaultRowHeight(18);
        Grid.show();
        QApplication::processEvents();
    }
    // Header row, one row per word and the blank row at the end, as a refresh writes them.
    void Fill(const TTangoList& words) {
        Grid.BeginUpdate();
        Grid.SetRowCount(words.Count() + 2);
        Grid.SetCells(0, 0, "Name");
        Grid.SetCells(1, 0, "Kana");
        Grid.SetCells(2, 0, "Hinsi");
        if (const std::shared_ptr<const TFileBytes> file = words.BiggestFile())
            Grid.ShareBytes(file->View(), file);
        Grid.SetColumns(0, 1, words.Names(), words.Kanas(), words.Hinsis());
        for (int c = 0; c < 3; ++c)
            Grid.SetCells(c, words.Count() + 1, std::string());
        Grid.EndUpdate();
        QApplication::processEvents();
    }
    void PressHeader(int col) {
        QHeaderView* header = Grid.horizontalHeader();
        const QPointF at(header->sectionViewportPosition(col) + 5, 5);
        QMouseEvent press(QEvent::MouseButtonPress, at, header->viewport()->mapToGlobal(at),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, header->viewport()->mapToGlobal(at),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(header->viewport(), &press);
        QApplication::sendEvent(header->viewport(), &release);
        QApplication::processEvents();
    }

    TStrSortGrid Grid;
};

void BM_FillGrid(benchmark::State& state) {
    App();
    const TTangoList& words = BenchFirstWords(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = std::make_unique<TListGrid>();
        state.ResumeTiming();
        grid->Fill(words);
        state.PauseTiming();
        grid.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = words.Count();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FillGrid)->Apply(BenchListSizes)->Unit(benchmark::kMillisecond)->UseRealTime();

// Filling again a grid whose rows were sorted, as a refresh of the List tab does: the rows show
// the words in the list's order again, wherever their cells lie.
void BM_FillGridAfterSort(benchmark::State& state) {
    App();
    const TTangoList& words = BenchFirstWords(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = std::make_unique<TListGrid>();
        grid->Fill(words);
        grid->PressHeader(0);
        state.ResumeTiming();
        grid->Fill(words);
        state.PauseTiming();
        grid.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FillGridAfterSort)->Apply(BenchListSizes)->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Memory taken by a grid holding the whole list: glibc's count of allocated bytes, those of
// blocks it maps on their own included.
void BM_GridMemory(benchmark::State& state) {
    App();
    const TTangoList& words = BenchWords();
    double heapMB = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const struct mallinfo2 before = mallinfo2();
        auto grid = std::make_unique<TListGrid>();
        grid->Fill(words);
        const struct mallinfo2 after = mallinfo2();
        heapMB = (static_cast<double>(after.uordblks + after.hblkhd) -
                  static_cast<double>(before.uordblks + before.hblkhd)) / (1024.0 * 1024.0);
        benchmark::DoNotOptimize(grid.get());
    }
    state.counters["heap_MB"] = heapMB;
}
BENCHMARK(BM_GridMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// A later header press on a filled grid. The pressed column alternates, so every sort starts
// from the order of the other column, never from an already sorted one. Both columns have been
// pressed once before, untimed: the first press of a column is BM_FirstSortByHeader's.
void BM_SortByHeader(benchmark::State& state) {
    App();
    TListGrid grid;
    grid.Fill(BenchFirstWords(static_cast<int>(state.range(0))));
    grid.PressHeader(1);
    grid.PressHeader(0);
    int col = 1;
    for (auto _ : state) {
        grid.PressHeader(col);
        col = 1 - col;
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SortByHeader)->Apply(BenchListSizes)->Complexity(benchmark::oNLogN)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// The first header press on a grid just filled, when whatever the sort keeps between presses
// is not there yet.
void BM_FirstSortByHeader(benchmark::State& state) {
    App();
    const TTangoList& words = BenchFirstWords(static_cast<int>(state.range(0)));
    std::unique_ptr<TListGrid> grid;
    for (auto _ : state) {
        state.PauseTiming();
        grid = std::make_unique<TListGrid>(); // the grid before goes, untimed
        grid->Fill(words);
        state.ResumeTiming();
        grid->PressHeader(0);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FirstSortByHeader)->Apply(BenchListSizes)->Complexity(benchmark::oNLogN)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// Dragging the thumb across the list: each step moves the view and paints it.
void BM_ScrollAndPaint(benchmark::State& state) {
    App();
    TListGrid grid;
    grid.Fill(BenchWords());
    QScrollBar* bar = grid.Grid.verticalScrollBar();
    TRandom random(7);
    for (auto _ : state) {
        bar->setValue(random.Random(bar->maximum() + 1));
        grid.Grid.viewport()->repaint();
    }
}
BENCHMARK(BM_ScrollAndPaint)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
