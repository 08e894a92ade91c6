// Opening a conversation log into the real window's memo (offscreen): the whole command, from
// the open dialog's answer until the memo has painted, for the shapes of log that once froze
// the window for minutes and for an ordinary long log.

#include "BenchLogs.h"
#include "TScriptedDialogs.h"
#include "app/UTango.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <QWidget>
#include "gui/widgets/TLogMemo.h"
#include "gui/info/TInfoTab.h"
#include "Control.h"

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_ui_log";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

void OpenLog(benchmark::State& state, const std::string& bytes) {
    App();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("log.txt"));
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    auto dialogs = std::make_unique<TScriptedDialogs>();
    TScriptedDialogs* answers = dialogs.get();
    TForm1 form(QStringList(), std::move(dialogs));
    Control<QTimer>(&form, "Timer1")->stop();
    Control<QTimer>(&form, "Timer2")->stop();
    Control<QTabWidget>(&form, "PC")->setCurrentWidget(Control<QWidget>(&form, "TabSheet4")); // the memo on screen
    form.show();
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        form.InfoTab().CLSBtnClick();
        QApplication::processEvents();
        answers->OpenResults << QStringList{path};
        state.ResumeTiming();
        Control<QAction>(&form, "LogOpen1")->trigger();
        QApplication::processEvents();
        Control<TLogMemo>(&form, "Memo1")->viewport()->repaint();
    }
    state.counters["blocks"] = Control<TLogMemo>(&form, "Memo1")->document()->blockCount();
    state.counters["characters"] = Control<TLogMemo>(&form, "Memo1")->document()->characterCount();
}

void BM_OpenLogColourfulParagraph(benchmark::State& state) {
    OpenLog(state, ColourfulParagraphRtf(12 * 1024, static_cast<int>(state.range(0))));
}
BENCHMARK(BM_OpenLogColourfulParagraph)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_OpenLogShortParagraphs(benchmark::State& state) {
    OpenLog(state, ShortLinesLog(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_OpenLogShortParagraphs)->Arg(400000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenLogOneLongLine(benchmark::State& state) {
    OpenLog(state, OneLongLineLog(static_cast<size_t>(state.range(0))));
}
BENCHMARK(BM_OpenLogOneLongLine)->Arg(10 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenLogFormatted(benchmark::State& state) {
    OpenLog(state, LongRtfLog(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_OpenLogFormatted)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
