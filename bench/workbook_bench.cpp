#include "platform/workbook/reader.h"
#include "platform/workbook/writer.h"

#include <QTemporaryFile>

#include <benchmark/benchmark.h>

namespace {

constexpr int students = 10'000, columns = 23, classes = 100;

// As in a student list: a number, a date, four texts of the student's own, eight that recur, and nine scores.
Value student_cell(int student, int column) {
    if (column == 1) return 430'102'000'000 + student;
    if (column == 2) return QDate(2008, 1, 1).addDays(student % 365);
    if (column <= 6) return "学生" + QString::number(student * 10 + column);
    if (column <= 14) return "学校" + QString::number(student % 20);
    return student * column % 1000 / 10.0;
}

void write_student(workbook::Sheet &sheet, int row, int student) {
    for (int column = 1; column <= columns; ++column) sheet.set(row, column, student_cell(student, column));
}

// Each student once on a class sheet, and once on the list in front.
QByteArray results_workbook() {
    workbook::Book book(TEMPLATE_XLS);
    for (int number = 0; number < classes; ++number) {
        workbook::Sheet &sheet = book.add_sheet(QString::number(number + 1) + "班");
        for (int row = 0; row < students / classes; ++row) write_student(sheet, row + 1, row * classes + number);
    }
    workbook::Sheet &list = book.add_sheet("学生列表");
    for (int student = 0; student < students; ++student) write_student(list, student + 1, student);
    return book.bytes();
}

void workbook_write_460000_cells(benchmark::State &state) {
    for (auto _ : state) benchmark::DoNotOptimize(results_workbook());
}

void workbook_read_230000_cells(benchmark::State &state) {
    QTemporaryFile file;
    if (!file.open() || file.write(results_workbook()) < 0 || !file.flush()) return state.SkipWithError("no file");
    for (auto _ : state) benchmark::DoNotOptimize(workbook::read_first_sheet(file.fileName()));
}

} // namespace

BENCHMARK(workbook_write_460000_cells)->Unit(benchmark::kMillisecond);
BENCHMARK(workbook_read_230000_cells)->Unit(benchmark::kMillisecond);
