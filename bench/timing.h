#pragma once

#include "support/workplace.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

// Times one command as the user waits for it: from the click until its last notice is up or, if it has none, until
// the window has been painted. A command that ends with any other notice is no measurement.
inline void time_command(benchmark::State &state, Workplace &program, const std::string &notice,
                         const Handler &command) {
    program.boxes.clear();
    QElapsedTimer timer;
    qint64 elapsed = 0;
    program.while_shown = [&] { elapsed = timer.nsecsElapsed(); };
    timer.start();
    command();
    state.SetIterationTime(1e-9 * static_cast<double>(notice.empty() ? timer.nsecsElapsed() : elapsed));
    program.while_shown = {};
    const std::string last = program.boxes.empty() ? "" : program.boxes.back().text;
    if (last != notice) state.SkipWithError(("ended with: " + last).c_str());
}

inline void timed_by_hand(benchmark::internal::Benchmark *benchmark) {
    benchmark->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
}

inline void at_both_sizes(benchmark::internal::Benchmark *benchmark) {
    timed_by_hand(benchmark->Arg(1'000)->Arg(10'000));
}
