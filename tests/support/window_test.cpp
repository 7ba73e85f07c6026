/*
 * Checks workbooks with tools outside the program: Python scripts read and write the files, and
 * JSON carries the cells. A ForeignReading runs its script once, in the constructor, and answers
 * later questions from the sheets it kept. A script that fails becomes an Error with its error
 * output. The main function creates the Qt application before the tests run.
 */
#include "support/window_test.h"

#include <QApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

// The text 5 shows as '5' and the number as 5. A date comes as an object and shows without quotes;
// null gives an empty value.
Value foreign_cell(const QJsonValue &cell) {
    if (cell.isString()) return "'" + cell.toString() + "'";
    if (cell.isObject()) return cell["date"].toString();
    return cell.isDouble() ? Value(cell.toDouble()) : Value();
}

} // namespace

ForeignReading::ForeignReading(const QString &path) {
    QProcess reader;
    reader.start(PYTHON, {SUPPORT "/read_xls.py", path});
    if (!reader.waitForFinished() || reader.exitCode() != 0) throw Error(reader.readAllStandardError());
    sheets = QJsonDocument::fromJson(reader.readAllStandardOutput())["sheets"].toArray();
}

std::string ForeignReading::tabs() const {
    Record names;
    for (const QJsonValue sheet : sheets) names += (sheet["active"].toBool() ? "*" : "") + sheet["name"].toString();
    return as_text({names});
}

std::string ForeignReading::rows(const QString &name) const {
    std::vector<Record> read;
    for (const QJsonValue sheet : sheets) {
        if (sheet["name"] != name) continue;
        for (const QJsonValue row : sheet["rows"].toArray()) {
            // Empty cells are cut from the row's end only: 1, null, 2, null becomes 1, null, 2.
            Record &cells = read.emplace_back();
            for (const QJsonValue cell : row.toArray()) cells += foreign_cell(cell);
            while (!cells.isEmpty() && cells.last().is_null()) cells.removeLast();
        }
    }
    return as_text(read);
}

std::string WindowTest::stray_files() const {
    // Hidden files are listed too, so a leftover whose name starts with a dot also shows.
    QStringList names = QDir(path(".")).entryList(QDir::Files | QDir::Hidden);
    names.removeAll("duv.mdb");
    return names.join('|').toStdString();
}

// The path is the same on each call, so use one workbook before asking for the next.
QString WindowTest::written_xlsx(const QJsonArray &rows, const QStringList &writer_name) const {
    const QString file = path("名单.xlsx");
    QProcess writer;
    writer.start(PYTHON,
                 QStringList{SUPPORT "/write_xlsx.py", file, QJsonDocument(rows).toJson(QJsonDocument::Compact)} +
                     writer_name);
    if (!writer.waitForFinished() || writer.exitCode() != 0) throw Error(writer.readAllStandardError());
    return file;
}

int main(int argc, char **argv) {
    testing::InitGoogleMock(&argc, argv);
    const auto application = make_application();
    return RUN_ALL_TESTS();
}
