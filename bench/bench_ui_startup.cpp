// Start-up: from nothing to the shown window, without a word file and with a big one named on
// the command line. Two measures of each:
//   BM_WindowStartUp  builds, shows and destroys the window inside one running application;
//   BM_WholeProcess   runs this program again as a child that starts the application, shows the
//                     window and exits, timed from outside (loading Qt included);
//                     BM_WholeProcessWithWords does so with a quarter, half and all of the big
//                     list and reports the child's peak resident memory too.
//
// The big word file is the one LOPKIN_BENCH_WORDS names (lopkin-import builds it from the IPA
// dictionary, about 217,500 words); without it 217,500 made-up words (BenchWords.h).

#include <QApplication>
#include <QFile>
#include <QWindow>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <iostream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BenchApp.h"
#include "BenchWords.h"
#include "app/UTango.h"
#include "core/words/TTangoList.h"
#include "gui/notebook/TWordNotebook.h"

extern char** environ;

namespace {

const char ChildFlag[] = "--start-and-quit";
// Where the child writes the most memory it held, in kB.
const char PeakFileVariable[] = "LOPKIN_BENCH_PEAK_FILE";

// The peak resident memory of this process since its exec (VmHWM). The kernel's own count for
// a waited child (ru_maxrss) is no use here: a child spawned from this big process carries the
// parent's resident pages in that count from before its exec.
long PeakSinceExecKB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long kb = 0;
    while (status >> key) {
        if (key == "VmHWM:") {
            status >> kb;
            break;
        }
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return kb;
}

void WaitUntilShown(TForm1& form) {
    form.show();
    while (!(form.windowHandle() && form.windowHandle()->isExposed()))
        QApplication::processEvents();
    QApplication::processEvents();
}

// words: 0 no file, 1 the big word file, 2 two thousand small word files.
QStringList Arguments(int64_t words) {
    QStringList arguments;
    if (words == 1)
        arguments.append(QFile::decodeName(BenchWordFile().c_str()));
    if (words == 2)
        for (const std::filesystem::path& file : BenchSmallWordFiles(2000))
            arguments.append(QFile::decodeName(file.c_str()));
    return arguments;
}

void BM_WindowStartUp(benchmark::State& state) {
    const QStringList arguments = Arguments(state.range(0));
    BenchApp();
    for (auto _ : state) {
        TForm1 form(arguments);
        WaitUntilShown(form);
        benchmark::DoNotOptimize(form.Notebook().Words().Count());
    }
}
BENCHMARK(BM_WindowStartUp)->ArgName("words")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Runs this program as a child that shows the window (with `file` when one is named) and
// exits, once per iteration.
void TimeWholeProcess(benchmark::State& state, std::string file) {
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string flag = ChildFlag;
    std::vector<char*> argv = {self.data(), flag.data()};
    if (!file.empty())
        argv.push_back(file.data());
    argv.push_back(nullptr);
    // The child's own processor time, which a busy machine does not inflate as it does the
    // wall-clock time, and the most memory it held at once.
    double childCpuSeconds = 0;
    long childRssKB = 0;
    const std::string peakFile =
        (std::filesystem::temp_directory_path() / ("lopkin-bench-peak-" + std::to_string(::getpid()))).string();
    ::setenv(PeakFileVariable, peakFile.c_str(), 1);
    for (auto _ : state) {
        pid_t child = 0;
        if (posix_spawn(&child, self.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the child");
            break;
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        childCpuSeconds += usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 +
                           usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
        long peakKB = 0;
        std::ifstream(peakFile) >> peakKB;
        childRssKB = std::max(childRssKB, peakKB);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the child failed");
            break;
        }
    }
    state.counters["child_cpu_ms"] =
        benchmark::Counter(childCpuSeconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["child_rss_MB"] = static_cast<double>(childRssKB) / 1024.0;
    ::unsetenv(PeakFileVariable);
    std::filesystem::remove(peakFile);
}

// The empty window.
void BM_WholeProcess(benchmark::State& state) { TimeWholeProcess(state, std::string()); }
BENCHMARK(BM_WholeProcess)->ArgName("words")->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with a quarter, half and all of the big list. Registered from main, after the child
// has gone its own way: a child must not load the big list to learn the benchmarks' sizes.
void BM_WholeProcessWithWords(benchmark::State& state) {
    TimeWholeProcess(state, BenchWordFileOf(static_cast<int>(state.range(0))).string());
    state.SetComplexityN(state.range(0));
}

// The child: what the program does up to its first shown window, then it ends.
int StartAndQuit(int argc, char** argv) {
    QApplication application(argc, argv);
    TForm1 form(application.arguments().mid(2));
    WaitUntilShown(form);
    if (const char* peakFile = std::getenv(PeakFileVariable))
        std::ofstream(peakFile) << PeakSinceExecKB();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 2 && std::string(argv[1]) == ChildFlag)
        return StartAndQuit(argc, argv);
    benchmark::RegisterBenchmark("BM_WholeProcessWithWords", BM_WholeProcessWithWords)
        ->Apply(BenchListSizes)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
