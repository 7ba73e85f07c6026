/*
 * Runs the registered benchmarks while the application object exists, then prints the peak memory
 * of the whole process.
 */
#include "support/workplace.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <iostream>
#include <sys/resource.h>

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    const auto application = make_application();
    benchmark::RunSpecifiedBenchmarks();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in kilobytes, so 204,800 prints as 200 MB.
    std::cout << "Peak memory, the benchmark's own data included: " << usage.ru_maxrss / 1024 << " MB\n";
}
