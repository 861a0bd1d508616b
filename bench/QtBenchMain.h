#pragma once
// The main of a benchmark program that needs a Qt application: on the offscreen platform unless
// QT_QPA_PLATFORM names another, with C number formatting; `prepare` runs before the benchmarks.
#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdlib>
#include <functional>

template <class Application>
int RunQtBenchmarks(int& argc, char** argv, const std::function<void()>& prepare = {})
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Application app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    if (prepare) {
        prepare();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
