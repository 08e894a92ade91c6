// Opening a conversation log into the real window's memo (offscreen): the whole command, from
// the open dialog's answer until the memo has painted, for the shapes of log that once froze
// the window for minutes and for an ordinary long log; and how long the window goes without
// answering when the rabbit writes a line right after such a log is opened.

#include "BenchApp.h"
#include "BenchLogs.h"
#include "TScriptedDialogs.h"
#include "app/UTango.h"

#include <QAction>
#include <algorithm>
#include <functional>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTextBlock>
#include <QTextLayout>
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

QString WriteLogFile(const QTemporaryDir& folder, const std::string& bytes) {
    const QString path = folder.filePath(QStringLiteral("log.txt"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path;
}

// Runs `run` on the window with the Info tab and its memo on screen, its timers stopped, and
// the log in `bytes` in a file at `path` for the open dialog to answer with.
void WithLogFile(const std::string& bytes,
                 const std::function<void(TForm1& form, TScriptedDialogs& answers, const QString& path)>& run) {
    BenchApp();
    QTemporaryDir folder;
    const QString path = WriteLogFile(folder, bytes);
    auto dialogs = std::make_unique<TScriptedDialogs>();
    TScriptedDialogs* answers = dialogs.get();
    TForm1 form(QStringList(), std::move(dialogs));
    Control<QTimer>(&form, "Timer1")->stop();
    Control<QTimer>(&form, "Timer2")->stop();
    Control<QTabWidget>(&form, "PC")->setCurrentWidget(Control<QWidget>(&form, "TabSheet4"));
    form.show();
    QApplication::processEvents();
    run(form, *answers, path);
}

// Untimed: the banner back in the memo, and the open dialog's answer ready.
void BeforeOpening(benchmark::State& state, TForm1& form, TScriptedDialogs& answers, const QString& path) {
    state.PauseTiming();
    form.InfoTab().CLSBtnClick();
    QApplication::processEvents();
    answers.OpenResults << QStringList{path};
    state.ResumeTiming();
}

void OpenLog(benchmark::State& state, const std::string& bytes) {
    WithLogFile(bytes, [&](TForm1& form, TScriptedDialogs& answers, const QString& path) {
        for (auto _ : state) {
            BeforeOpening(state, form, answers, path);
            Control<QAction>(&form, "LogOpen1")->trigger();
            QApplication::processEvents();
            Control<TLogMemo>(&form, "Memo1")->viewport()->repaint();
        }
        state.counters["blocks"] = Control<TLogMemo>(&form, "Memo1")->document()->blockCount();
        state.counters["characters"] = Control<TLogMemo>(&form, "Memo1")->document()->characterCount();
    });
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

// From the open dialog's answer until the rabbit's line, caught right after the log opened,
// shows at the end of the memo and the whole log is laid out; the counters are the longest gap
// between two ticks of a 2 ms timer in that time, and the longest one after the open command
// returned, in milliseconds.
void RabbitLineAfterOpening(benchmark::State& state, const std::string& bytes) {
    WithLogFile(bytes, [&](TForm1& form, TScriptedDialogs& answers, const QString& path) {
        TLogMemo* memo = Control<TLogMemo>(&form, "Memo1");
        double longestGapMs = 0;
        double longestGapAfterOpenMs = 0;
        for (auto _ : state) {
            BeforeOpening(state, form, answers, path);
            QEventLoop loop;
            bool written = false;
            QElapsedTimer clock;
            qint64 lastTick = 0;
            qint64 longestGap = 0;
            qint64 openReturned = -1;
            qint64 longestGapAfterOpen = 0;
            QTimer heartbeat;
            heartbeat.setTimerType(Qt::PreciseTimer);
            heartbeat.setInterval(2);
            QObject::connect(&heartbeat, &QTimer::timeout, [&] {
                const qint64 now = clock.nsecsElapsed();
                longestGap = std::max(longestGap, now - lastTick);
                if (openReturned >= 0)
                    longestGapAfterOpen = std::max(longestGapAfterOpen, now - std::max(lastTick, openReturned));
                lastTick = now;
                // The caret's place is asked for only once the text before it is laid out:
                // asking lays it out.
                if (written && memo->document()->lastBlock().layout()->lineCount() > 0 &&
                    memo->viewport()->rect().contains(memo->cursorRect()))
                    loop.quit();
            });
            QTimer::singleShot(0, [&] {
                Control<QAction>(&form, "LogOpen1")->trigger();
                openReturned = clock.nsecsElapsed();
                QTimer::singleShot(0, [&] {
                    form.InfoTab().imgRabitClick();
                    written = true;
                });
            });
            clock.start();
            heartbeat.start();
            loop.exec();
            longestGapMs = std::max(longestGapMs, static_cast<double>(longestGap) / 1e6);
            longestGapAfterOpenMs = std::max(longestGapAfterOpenMs, static_cast<double>(longestGapAfterOpen) / 1e6);
        }
        state.counters["longest_gap_ms"] = longestGapMs;
        state.counters["after_open_ms"] = longestGapAfterOpenMs;
    });
}

void BM_RabbitLineAfterShortParagraphs(benchmark::State& state) {
    RabbitLineAfterOpening(state, ShortLinesLog(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_RabbitLineAfterShortParagraphs)->Arg(400000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RabbitLineAfterOneLongLine(benchmark::State& state) {
    RabbitLineAfterOpening(state, OneLongLineLog(static_cast<size_t>(state.range(0))));
}
BENCHMARK(BM_RabbitLineAfterOneLongLine)->Arg(10 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
