/*
 * Times the import, numbering, saving, seating and export of made-up examinees. The preparing
 * methods of Examination build on one another, each running the stage before it, so a benchmark
 * calls the one that stops just short of the click it measures. That click goes through
 * time_command with the Examination itself as the workplace, whose notices decide whether the pass
 * counts.
 */
#include "timing.h"

namespace {

constexpr int room_size = 30;

// The list window on an empty batch, and a workbook with its examinees.
class Examination : public Workplace {
public:
    explicit Examination(benchmark::State &state) : count(static_cast<int>(state.range())), state(state) {
        std::vector<Record> rows;
        for (int i = 0; i < count; ++i) {
            // Computed from i alone, so that every run gets the same rows. For i = 1 the number
            // ends in 001, 7 % 13 = 7 is not below 7 and gives 女, and the last column is 37 / 10.0
            // = 3.7. Seven of every thirteen in a row are 男, and the last column repeats only
            // after 7,500 rows.
            rows.push_back({430'102'000'000 + i, Value(), "学生" + QString::number(i), i * 7 % 13 < 7 ? "男" : "女",
                            Value(), Value(), "长沙市", "芙蓉区", "学校" + QString::number(i % 20), i % 40 + 1,
                            i * 37 % 7500 / 10.0});
        }
        files = {list_file(rows)};
        // Stored before the window opens, so that the batch is there to be picked.
        store("INSERT INTO exam_dxm VALUES ('期末', '')");
        list.open().pick("dw_3", "期末");
    }

    void import_and_prepare_numbers() const {
        list.click("cb_7");
        list.click("cb_11");
        list.type("sle_4", "2026");
        list.type("sle_6", "5");
    }
    void import_and_number() const {
        import_and_prepare_numbers();
        list.click("cb_12");
    }
    // Fills in one limit only: the size of a room, or the number of rooms, rounded up so that
    // nobody is left over. For 1,000 examinees that is 999 / 30 + 1 = 34 rooms, the last one
    // partly filled.
    void save_and_prepare_arrangement(const QString &balance, bool by_size) const {
        import_and_number();
        list.click("cb_3");
        list.click("cb_5");
        list.click(balance);
        list.type(by_size ? "sle_2" : "sle_1", QString::number(by_size ? room_size : (count - 1) / room_size + 1));
    }
    void time(const Driver &window, const QString &button, const std::string &notice) {
        time_command(state, *this, notice, [&] { window.click(button); });
    }

    const Driver list{"w_exam"};

private:
    int count;
    benchmark::State &state;
};

void exam_import(benchmark::State &state) {
    for (auto _ : state) {
        Examination exam(state);
        exam.time(exam.list, "cb_7", "数据导入成功!");
    }
}

void exam_numbering(benchmark::State &state) {
    Examination exam(state);
    exam.import_and_prepare_numbers();
    // Only the first pass meets a freshly imported list; later ones number the same list again.
    for (auto _ : state) exam.time(exam.list, "cb_12", "");
}

void exam_save(benchmark::State &state) {
    for (auto _ : state) {
        Examination exam(state);
        exam.import_and_number();
        exam.time(exam.list, "cb_3", "存盘成功！");
    }
}

// Afresh each time: a second run would find most examinees in their seats already.
void exam_arrangement(benchmark::State &state, const char *balance, bool by_size) {
    for (auto _ : state) {
        Examination exam(state);
        exam.save_and_prepare_arrangement(balance, by_size);
        exam.time(exam.list, "cb_9", "考场安排成功！");
    }
}

void exam_export(benchmark::State &state) {
    Examination exam(state);
    exam.save_and_prepare_arrangement("cbx_1", true);
    exam.list.click("cb_9");
    exam.list.click("cb_16");
    for (auto _ : state) {
        Driver("w_queryexam").click("cb_10");
        // Replaces the import workbook that the constructor put into files.
        exam.files = {exam.path("安排.xls")};
        exam.time(Driver("w_ksdcxx"), "cb_1", "文件导出完成!");
    }
}

} // namespace

BENCHMARK(exam_import)->Apply(at_both_sizes);
BENCHMARK(exam_numbering)->Apply(at_both_sizes);
BENCHMARK(exam_save)->Apply(at_both_sizes);
BENCHMARK_CAPTURE(exam_arrangement, genders_by_count, "cbx_1", false)->Apply(at_both_sizes);
BENCHMARK_CAPTURE(exam_arrangement, genders_by_size, "cbx_1", true)->Apply(at_both_sizes);
BENCHMARK_CAPTURE(exam_arrangement, scores_by_count, "cbx_2", false)->Apply(at_both_sizes);
BENCHMARK_CAPTURE(exam_arrangement, scores_by_size, "cbx_2", true)->Apply(at_both_sizes);
BENCHMARK(exam_export)->Apply(at_both_sizes);
