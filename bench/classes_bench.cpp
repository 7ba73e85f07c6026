/*
 * Times commands of the roster and results windows on a year group of made-up students. A
 * benchmark builds a YearGroup, brings its windows to the state that the command needs and hands
 * just the last click to time_command, so the preparation is not measured. Import and save build a
 * new group for each pass; the others keep one group and repeat only the untimed steps that the
 * next click depends on.
 */
#include "support/school.h"
#include "timing.h"

namespace {

// A batch of nine subjects with the roster open, and a workbook of its students in classes of fifty.
struct YearGroup : Workplace {
    explicit YearGroup(const benchmark::State &state) : size(static_cast<int>(state.range(0))) {
        add_batch(*this, {"高一", nine_subjects});
        roster.open();
    }

    void import() {
        files = {list};
        roster.click("cb_4");
    }
    // Leaves the students saved as well as imported, for the benchmarks that reopen the roster or
    // read the results.
    void fill() {
        import();
        roster.click("cb_5");
    }

    // Has to stay above list, whose initializer reads it: members are initialised in the order of
    // their declaration.
    const int size;
    const QString list = list_file(made_up_students(size, 9, size / 50));
    const Driver roster{"w_drdc"}, results{"w_vorq"};
};

void roster_import(benchmark::State &state) {
    for (auto _ : state) {
        YearGroup year(state);
        time_command(state, year, "数据导入完成!", [&] { year.import(); });
    }
}

void roster_save(benchmark::State &state) {
    for (auto _ : state) {
        YearGroup year(state);
        year.import();
        time_command(state, year, "存盘成功！", [&] { year.roster.click("cb_5"); });
    }
}

void roster_open(benchmark::State &state) {
    YearGroup year(state);
    year.fill();
    for (auto _ : state) {
        // The roster is already open here, from the constructor or from the previous pass.
        year.roster.close();
        time_command(state, year, "", [&] { year.roster.open(); });
    }
}

void roster_button(benchmark::State &state, const char *button) {
    YearGroup year(state);
    year.fill();
    for (auto _ : state) {
        // Starts the pass from a reopened roster, not from the grid that the last click sorted or
        // emptied.
        year.roster.close();
        year.roster.open();
        time_command(state, year, "", [&] { year.roster.click(button); });
    }
}

void distribution(benchmark::State &state) {
    YearGroup year(state);
    year.fill();
    const Driver conditions("w_kephxz");
    for (auto _ : state) {
        year.roster.click("cb_9");
        conditions.type("sle_1", QString::number(year.size / 50));
        time_command(state, year, "编班完成!", [&] { conditions.click("cb_1"); });
    }
}

void results_button(benchmark::State &state, const char *button) {
    YearGroup year(state);
    year.fill();
    year.results.open();
    for (auto _ : state) time_command(state, year, "", [&] { year.results.click(button); });
}

void results_query(benchmark::State &state) {
    YearGroup year(state);
    year.fill();
    year.results.open();
    for (auto _ : state) {
        year.results.click("cb_5");
        year.results.pick("dw_6", "高一");
        time_command(state, year, "", [&] { year.results.click("cb_9"); });
    }
}

void results_export(benchmark::State &state) {
    YearGroup year(state);
    year.fill();
    year.results.open();
    for (auto _ : state) {
        // The import left its own workbook in files, so the export target has to replace it before
        // the click.
        year.files = {year.path("结果.xls")};
        time_command(state, year, "文件导出完成!", [&] { year.results.fire("cb_10"); });
    }
}

BENCHMARK(roster_import)->Apply(at_both_sizes);
BENCHMARK(roster_save)->Apply(at_both_sizes);
BENCHMARK(roster_open)->Apply(at_both_sizes);
BENCHMARK_CAPTURE(roster_button, sort, "cb_7")->Apply(at_both_sizes);
BENCHMARK_CAPTURE(roster_button, delete_all, "cb_8")->Apply(at_both_sizes);
// Adds a third size to the usual two: 1,500 students, for whom 1500 / 50 = 30 is typed into the
// conditions.
BENCHMARK(distribution)->Arg(1'500)->Apply(at_both_sizes);
BENCHMARK_CAPTURE(results_button, students, "cb_1")->Apply(at_both_sizes);
BENCHMARK_CAPTURE(results_button, by_class, "cb_8")->Apply(at_both_sizes);
BENCHMARK_CAPTURE(results_button, balance, "cb_4")->Apply(at_both_sizes);
BENCHMARK_CAPTURE(results_button, ethnic_groups, "cb_3")->Apply(at_both_sizes);
BENCHMARK_CAPTURE(results_button, political_statuses, "cb_2")->Apply(at_both_sizes);
BENCHMARK(results_query)->Apply(at_both_sizes);
BENCHMARK(results_export)->Apply(at_both_sizes);

} // namespace
