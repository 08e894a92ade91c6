// A word whose name is 10 MB, as a word file may hold: repainting the List tab's grid and the
// search tab's result list with that word on screen (offscreen, the real window). Each draws
// only the beginning of the name that fits; drawing all of it took 11 s and 17 s a repaint.

#include "BenchApp.h"
#include "app/UTango.h"
#include "core/search/TFindLines.h"
#include "core/text/Cp932Codec.h"
#include "gui/search/TFindList.h"
#include "gui/widgets/TStrSortGrid.h"

#include <QApplication>
#include <QTabWidget>
#include <QTimer>

#include <benchmark/benchmark.h>
#include "Control.h"
#include "gui/notebook/TWordNotebook.h"

namespace {

// "猫" and "a" in turn, 10 MB of them.
std::string TenMegabyteName() {
    const std::string piece = Utf8ToCp932("猫a").Bytes;
    std::string name;
    name.reserve(10 << 20);
    while (name.size() + piece.size() <= (10u << 20))
        name += piece;
    return name;
}

// The window on `page`, its list holding a few ordinary words and the long one.
std::unique_ptr<TForm1> FormWithLongName(const char* page) {
    BenchApp();
    auto form = std::make_unique<TForm1>(QStringList());
    Control<QTimer>(form.get(), "Timer1")->stop();
    Control<QTimer>(form.get(), "Timer2")->stop();
    form->Notebook().AddWord(Utf8ToCp932("犬").Bytes, Utf8ToCp932("ｲﾇ").Bytes, Utf8ToCp932("名詞").Bytes);
    form->Notebook().AddWord(TenMegabyteName(), Utf8ToCp932("ﾈｺ").Bytes, Utf8ToCp932("名詞").Bytes);
    form->Notebook().AddWord(Utf8ToCp932("猿").Bytes, Utf8ToCp932("ｻﾙ").Bytes, Utf8ToCp932("名詞").Bytes);
    form->Notebook().Refresh();
    Control<QTabWidget>(form.get(), "PC")->setCurrentWidget(Control<QWidget>(form.get(), page));
    form->show();
    QApplication::processEvents();
    return form;
}

void BM_RepaintListGridWithLongName(benchmark::State& state) {
    auto form = FormWithLongName("TabSheet1");
    for (auto _ : state)
        Control<TStrSortGrid>(form.get(), "ListGrid")->viewport()->repaint();
}
BENCHMARK(BM_RepaintListGridWithLongName)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RepaintFindListWithLongName(benchmark::State& state) {
    auto form = FormWithLongName("TabSheet3");
    TFindLines lines;
    for (int i = 0; i < form->Notebook().Words().Count(); ++i)
        lines.AddWord(i, form->Notebook().Words().Names()[static_cast<size_t>(i)]);
    Control<TFindList>(form.get(), "FindList")->SetLines(std::move(lines));
    QApplication::processEvents();
    for (auto _ : state)
        Control<TFindList>(form.get(), "FindList")->viewport()->repaint();
}
BENCHMARK(BM_RepaintFindListWithLongName)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
