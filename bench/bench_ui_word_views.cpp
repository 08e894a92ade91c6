// The List and Input tabs of the real window with a big word list: refreshing the grid,
// registering a word, and deleting one row (the delete, the organise pass in its slices of
// time, and the refresh it ends with). The refresh and the delete of one row also run at a
// quarter and half of the list.

#include "BenchApp.h"
#include "BenchWords.h"
#include "gui/widgets/TPushButton.h"
#include "app/UTango.h"
#include "gui/widgets/TStrSortGrid.h"
#include "gui/input/TSpinEdit.h"
#include "core/words/TSeiriPass.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <map>
#include "gui/list/TListTab.h"
#include "gui/notebook/NativePath.h"
#include "gui/notebook/TWordNotebook.h"
#include "Control.h"

namespace {

// The window, shown, with `words` opened (grid filled).
std::unique_ptr<TForm1> FormWith(const TTangoList& words) {
    BenchApp();
    auto form = std::make_unique<TForm1>(QStringList());
    Control<QTimer>(form.get(), "Timer1")->stop();
    Control<QTimer>(form.get(), "Timer2")->stop();
    form->show();
    QApplication::processEvents();
    form->Notebook().Open({PathFromNative(BenchWordFileHolding(words).native())});
    QApplication::processEvents();
    return form;
}

// The list as a user who organises it keeps it: every name once (the first `count` words).
const TTangoList& OrganisedWords(int count) {
    static std::map<int, TTangoList> organised;
    auto [it, made] = organised.try_emplace(count, BenchFirstWords(count));
    if (made) {
        TSeiriPass pass(it->second);
        while (pass.Step()) {
        }
        pass.Settle();
    }
    return it->second;
}

const TTangoList& OrganisedWords() { return OrganisedWords(BenchWords().Count()); }

void BM_RefreshListGrid(benchmark::State& state) {
    const TTangoList& words = OrganisedWords(static_cast<int>(state.range(0)));
    auto form = FormWith(words);
    for (auto _ : state) {
        state.PauseTiming();
        form->ListTab().Reset(); // the grid back to its two rows, as Open leaves it before loading
        QApplication::processEvents();
        state.ResumeTiming();
        form->Notebook().Refresh();
        QApplication::processEvents(); // the repaint the refresh asks for
    }
    state.counters["words"] = form->Notebook().Words().Count();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RefreshListGrid)->Apply(BenchListSizes)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RegisterWord(benchmark::State& state) {
    auto form = FormWith(BenchWords());
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Control<QLineEdit>(form.get(), "Edit1")->setText(QStringLiteral("登録%1").arg(n++));
        Control<QLineEdit>(form.get(), "Edit2")->setText(QStringLiteral("ﾄｳﾛｸ"));
        state.ResumeTiming();
        Control<TPushButton>(form.get(), "TorokuBtn")->click();
        QApplication::processEvents();
    }
    state.counters["words"] = form->Notebook().Words().Count();
}
BENCHMARK(BM_RegisterWord)->Unit(benchmark::kMillisecond)->UseRealTime();

// Deletes `rows` rows from the middle of the grid.
void DeleteRows(benchmark::State& state, const TTangoList& words, int rows) {
    auto form = FormWith(words);
    for (auto _ : state) {
        state.PauseTiming();
        if (form->Notebook().Words().Count() != words.Count())
            form->Notebook().Open({PathFromNative(BenchWordFileHolding(words).native())});
        const int top = Control<TStrSortGrid>(form.get(), "ListGrid")->RowCount() / 2;
        QAbstractItemModel* model = Control<TStrSortGrid>(form.get(), "ListGrid")->model();
        Control<TStrSortGrid>(form.get(), "ListGrid")->SetRow(top);
        Control<TStrSortGrid>(form.get(), "ListGrid")->selectionModel()->select(
            QItemSelection(model->index(top - 1, 0), model->index(top + rows - 2, 2)),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QApplication::processEvents();
        state.ResumeTiming();
        Control<QAction>(form.get(), "sakujo")->trigger();
        QApplication::processEvents();
    }
    state.counters["words"] = words.Count();
    state.counters["left"] = form->Notebook().Words().Count();
}

// A list that was organised before: the pass finds nothing more to remove. The refresh above
// runs on the same lists, so the two compare directly.
void BM_DeleteOneRowOrganised(benchmark::State& state) {
    DeleteRows(state, OrganisedWords(static_cast<int>(state.range(0))), 1);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DeleteOneRowOrganised)->Apply(BenchListSizes)->Unit(benchmark::kMillisecond)
    ->UseRealTime()->Iterations(3);

// The list as loaded: the pass also removes every repeated name.
void BM_DeleteOneRowAsLoaded(benchmark::State& state) {
    DeleteRows(state, BenchWords(), 1);
}
BENCHMARK(BM_DeleteOneRowAsLoaded)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// A selection of 20,000 rows: still one sweep over the list for the deletions.
void BM_DeleteManyRows(benchmark::State& state) {
    DeleteRows(state, OrganisedWords(), 20000);
}
BENCHMARK(BM_DeleteManyRows)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
