#include "support/workplace.h"

#include <benchmark/benchmark.h>

#include <QApplication>

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    const auto application = make_application();
    benchmark::RunSpecifiedBenchmarks();
}
