// Entry point of the benchmarks that make widgets: one QApplication (off-screen
// unless QT_QPA_PLATFORM says otherwise) around Google Benchmark's own run.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

namespace bench {

inline int qt_ile_calistir(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qt_argc = 1;
    QApplication uygulama(qt_argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
