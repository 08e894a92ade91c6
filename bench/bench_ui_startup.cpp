// Start-up: from nothing to the shown window, without a word file and with a big one named on
// the command line. Two measures of each:
//   BM_WindowStartUp  builds, shows and destroys the window inside one running application;
//   BM_WholeProcess   runs this program again as a child that starts the application, shows the
//                     window and exits, timed from outside (loading Qt included).
//
// The big word file is the one LOPKIN_BENCH_WORDS names (lopkin-import builds it from the IPA
// dictionary, about 217,500 words); without it 217,500 made-up words (BenchWords.h).

#include <QApplication>
#include <QFile>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BenchWords.h"
#include "app/UTango.h"
#include "words/TTangoList.h"

extern char** environ;

namespace {

const char ChildFlag[] = "--start-and-quit";

void WaitUntilShown(TForm1& form) {
    form.show();
    while (!(form.windowHandle() && form.windowHandle()->isExposed()))
        QApplication::processEvents();
    QApplication::processEvents();
}

QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_ui_startup";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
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
    App();
    for (auto _ : state) {
        TForm1 form(arguments);
        WaitUntilShown(form);
        benchmark::DoNotOptimize(form.TangoList.Count());
    }
}
BENCHMARK(BM_WindowStartUp)->ArgName("words")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_WholeProcess(benchmark::State& state) {
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string flag = ChildFlag;
    std::string file = BenchWordFile().string();
    std::vector<char*> argv = {self.data(), flag.data()};
    if (state.range(0) != 0)
        argv.push_back(file.data());
    argv.push_back(nullptr);
    // The child's own processor time, which a busy machine does not inflate as it does the
    // wall-clock time.
    double childCpuSeconds = 0;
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
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the child failed");
            break;
        }
    }
    state.counters["child_cpu_ms"] =
        benchmark::Counter(childCpuSeconds * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeProcess)->ArgName("words")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The child: what the program does up to its first shown window, then it ends.
int StartAndQuit(int argc, char** argv) {
    QApplication application(argc, argv);
    TForm1 form(application.arguments().mid(2));
    WaitUntilShown(form);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 2 && std::string(argv[1]) == ChildFlag)
        return StartAndQuit(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
