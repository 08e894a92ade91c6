#pragma once
// The one application object of a window benchmark: offscreen, as the window tests run, so a
// benchmark needs no display and measures no window manager. Made at first use and never
// destroyed, since Google Benchmark runs every benchmark of a program in the same process.

#include <QApplication>

#include <cerrno>

inline QApplication& BenchApp() {
    static int argc = 1;
    static char* argv[] = {program_invocation_name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}
