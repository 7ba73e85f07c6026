/*
 * Writes workbooks with Book and has other programs read them, so that a mistake shared by this
 * writer and its own reader does not go unnoticed. save puts the bytes in a temporary file and has
 * a script check them; save_and_read also loads the sheets that tabs and rows then look at, so
 * those two need it called first. formats and as_libreoffice_sees_it work on the saved file
 * itself. The limits test uses the project's own reader, and the sheet name tests save nothing.
 */
#include "platform/workbook/reader.h"
#include "platform/workbook/writer.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using namespace workbook;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

std::string python(const QString &script, const QStringList &arguments) {
    QProcess process;
    // With -B Python writes no bytecode files beside the scripts.
    process.start(PYTHON, QStringList{"-B", TEST_FOLDER "/" + script} + arguments);
    // -1 waits without limit; the default of 30 seconds could be too short for a conversion.
    process.waitForFinished(-1);
    // A script that fails marks the test as failed, but its output is still returned and the test
    // goes on.
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput().toStdString();
}

// Without white space, equal arrays give equal strings, so rows can be compared as text.
std::string compact(const QJsonArray &array) {
    return QJsonDocument(array).toJson(QJsonDocument::Compact).toStdString();
}

// Matches a callable that throws Error with the reason somewhere in its message.
auto refuses(const char *reason) {
    return ThrowsMessage<Error>(HasSubstr(reason));
}

class Writing : public testing::Test {
protected:
    // Every saved file is held to the format's rules.
    void save(const Book &book) const {
        QFile file(saved);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(book.bytes());
        // Closing flushes what is still buffered; the script opens the file on its own and needs
        // it whole.
        file.close();
        python("check_xls.py", {saved});
    }

    void save_and_read(const Book &book) {
        save(book);
        const std::string json = python("../support/read_xls.py", {saved});
        sheets = QJsonDocument::fromJson(json.c_str()).object()["sheets"].toArray();
    }

    // The names in order, the active one marked.
    std::string tabs() const {
        QStringList names;
        for (const QJsonValue sheet : sheets) names << sheet["name"].toString() + (sheet["active"].toBool() ? "*" : "");
        return names.join(u' ').toStdString();
    }

    // Tabs count from 0 here, while rows and columns in Sheet::set count from 1.
    std::string rows(int tab) const { return compact(sheets[tab]["rows"].toArray()); }
    std::string formats() const { return python("formatted_template.py", {"describe", saved}); }

    QString formatted_template() const {
        const QString path = folder.filePath("formatted.xls");
        python("formatted_template.py", {"make", path});
        return path;
    }

    QString school_template(const QString &ending) const {
        python("office.py", {TEST_FOLDER "/school.fods", ending, folder.path()});
        return folder.filePath("school." + ending);
    }

    std::string as_libreoffice_sees_it() const {
        python("office.py", {saved, "fods", folder.path()});
        QFile file(folder.filePath("saved.fods"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    }

    // Has to stay above saved, whose initializer takes its path from it. The folder and its files
    // go when the fixture does.
    const QTemporaryDir folder;
    const QString saved = folder.filePath("saved.xls");
    QJsonArray sheets; // as xlrd reads them
};

} // namespace

TEST_F(Writing, ValuesKeepTheirKindAndAreReadable) {
    Book book(TEMPLATE_XLS);
    Sheet &sheet = book.add_sheet("1班");
    const Value values[] = {"0012",
                            "=1+1",
                            {},
                            "",
                            85.1,
                            -3,
                            QDate(2008, 8, 8),
                            QDate(1899, 1, 2),
                            2008000012,
                            999999999999999,
                            430102200808081234};
    // Filled from right to left, to show that cells need not be set in the order in which the file
    // holds them.
    for (int column = std::ssize(values); column >= 1; --column) sheet.set(1, column, values[column - 1]);
    save_and_read(book);
    // An empty text reads back as no cell, like a null. The date of 1899 lies before the format's
    // calendar and the 18-digit number exceeds a double's precision, so both are written as text;
    // 15 digits still fit a number.
    EXPECT_EQ(rows(0), R"([["0012","=1+1",null,null,85.1,-3,{"date":"2008-08-08"},"1899/01/02",)"
                       R"(2008000012,999999999999999,"430102200808081234"]])");
    EXPECT_THAT(formats(), testing::EndsWith("F1 plain General 8\n"
                                             "G1 plain yyyy\\/mm\\/dd 12\n"
                                             "H1 plain General 12\n"
                                             "I1 plain General 12\n"
                                             "J1 plain 0 17\n"
                                             "K1 plain General 20\n"));
}

TEST_F(Writing, TextsSurviveEveryKindOfRecordBoundary) {
    Book book(TEMPLATE_XLS);
    // 𠮷 takes two UTF-16 units. The leading a shifts the third text by one unit, so that in one of
    // the two long runs a boundary at a given offset falls inside a pair.
    QStringList texts{QString(32'767, u'长'), QString("𠮷").repeated(9000), "a" + QString("𠮷").repeated(9000)};
    // Zero to six repeats of three units before a number vary the lengths, so that record
    // boundaries fall at many different places.
    for (int i = 0; i < 20'000; ++i) texts << QString("𠮷学").repeated(i % 7) + QString::number(i % 15'000);
    QJsonArray expected;
    for (const QString &text : texts) {
        expected.append(QJsonArray{text});
        // The array has just grown by one, so its size is the row number, counted from 1.
        book.first_sheet().set(expected.size(), 1, text);
    }
    save_and_read(book);
    // Compared outside EXPECT_EQ so that a failure does not print more than 20,000 rows.
    EXPECT_TRUE(rows(0) == compact(expected));

    Book again(saved); // now the template's own table is a long one
    again.add_sheet("新").set(1, 1, "末");
    save_and_read(again);
    EXPECT_EQ(rows(0), R"([["末"]])");
    EXPECT_TRUE(rows(1) == compact(expected));
}

TEST_F(Writing, AddedSheetsStandBeforeTheActiveOne) {
    Book book(formatted_template());
    Sheet &second = book.add_sheet("2班");
    book.add_sheet("1班").set(1, 1, "甲");
    // Written after another sheet was added, so the reference from the first add_sheet has to stay
    // valid.
    second.set(1, 2, "乙");
    save_and_read(book);
    // 2班 goes in before Notes and becomes the active sheet, so 1班, added later, stands before 2班
    // and is active in the end.
    EXPECT_EQ(tabs(), "Form 1班* 2班 Notes");
    EXPECT_EQ(rows(1) + rows(2) + rows(3), R"([["甲"]][[null,"乙"]][["旧"]])");
}

TEST_F(Writing, CellsOfTheTemplateKeepTheirFormats) {
    Book book(formatted_template());
    Sheet &sheet = book.first_sheet();
    // The null clears D1 but leaves its bold format. The date in E1 keeps d.m.yy where B1 has
    // yyyy/mm/dd, and the 1 in F1 keeps its percent format.
    const Value values[] = {1.5, QDate(2008, 8, 8), 430102200808, {}, QDate(2008, 8, 9), 1};
    for (int column = 1; const Value &value : values) sheet.set(1, column++, value);
    sheet.set(2, 1, 2008000012);
    sheet.set(2, 6, 2);
    save_and_read(book);
    EXPECT_EQ(rows(0), R"([[1.5,{"date":"2008-08-08"},430102200808,null,{"date":"2008-08-09"},1],)"
                       R"([2008000012,null,null,null,null,2]])");
    EXPECT_EQ(formats(), "A1 bold 0.00 12\n"
                         "B1 bold yyyy\\/mm\\/dd 30\n"
                         "C1 bold 0 14\n"
                         "D1 bold General 8\n"
                         "E1 bold d.m.yy 12\n"
                         "F1 bold 0% 11\n"
                         "A2 bold General 12\n"
                         "F2 bold 0.0 11\n");
}

TEST_F(Writing, ASchoolsTemplateSurvives) {
    Book book(school_template("xls"));
    book.first_sheet().set(2, 1, "学号"); // the cell that holds the formula of the two below it
    // B6 belongs to an array formula, which cannot be changed in part. The book stays usable after
    // the refusal.
    EXPECT_THAT([&] { book.first_sheet().set(6, 2, 1); }, refuses("数组公式"));
    book.add_sheet("2班");
    book.add_sheet("1班").set(1, 1, "张三");
    save_and_read(book);
    const std::string document = as_libreoffice_sees_it();
    // Looks in LibreOffice's XML for the new texts and for what the template brought along:
    // formulas, an array formula, formatted text, ranges and a picture.
    for (const char *kept :
         {"张三", "学号", "of:=[$数据.A1]*2", "of:=[.B3]+7", "of:=[.B4]+7", "第21", "of:={1;2}", ">Middle</text:span>",
          R"(table:cell-range-address="$数据.$A$1")", R"(table:print-ranges="数据.A1:数据.C9")", "<draw:image"})
        EXPECT_NE(document.find(kept), std::string::npos) << kept;
}

TEST_F(Writing, ATemplateHasToBeAnXls) {
    EXPECT_THAT([&] { Book(school_template("xlsx")); }, refuses("模板必须是"));
}

TEST_F(Writing, TheFormatsLimitsAreReachedAndNotPassed) {
    Book book(TEMPLATE_XLS);
    // Starts at 1 because the template already has a sheet; the loop fills the book exactly and
    // the next sheet is one too many.
    for (int room = 1; room < max_sheets; ++room) book.add_sheet(QString("第%1考场").arg(room));
    EXPECT_THAT([&] { book.add_sheet("总明细"); }, refuses("个工作表"));
    Sheet &sheet = book.first_sheet();
    sheet.set(65'536, 1, "下");
    sheet.set(1, 256, "右");
    EXPECT_THAT([&] { sheet.set(65'537, 1, 1); }, refuses("65536 行"));
    EXPECT_THAT([&] { sheet.set(1, 257, 1); }, refuses("256 列"));
    EXPECT_THAT([&] { sheet.set(1, 1, QString(32'768, u'长')); }, refuses("32767"));
    // Saved after the refusals, so the file also shows that they left nothing behind: A1, where
    // the overlong text was refused, reads back empty.
    save(book);
    const Cells cells = read_first_sheet(saved);
    EXPECT_EQ(cells.last_row(), 65'536);
    EXPECT_EQ(cells.at(1, 256).value, "右");
    EXPECT_EQ(cells.at(1, 1).kind, Kind::empty);
}

TEST(SheetNames, ThoseThatExcelRefusesAreErrors) {
    Book book(TEMPLATE_XLS);
    // 31 characters is the longest name accepted. It also serves the last entry below, which is
    // refused as a duplicate and not for its length.
    book.add_sheet(QString(31, u'班'));
    // SHEET1 counts as taken although the case differs from the name in the template.
    const std::pair<QString, const char *> refused[] = {
        {"", "不能为空"}, {QString(32, u'班'), "31"}, {"1/2", "不能含有"},    {"a\n", "不能含有"},
        {"'a", "单引号"}, {"history", "保留"},        {"SHEET1", "已被使用"}, {QString(31, u'班'), "已被使用"}};
    for (const auto &entry : refused) EXPECT_THAT([&] { book.add_sheet(entry.first); }, refuses(entry.second));
}

TEST(SheetNames, AreMadeToFit) {
    // The ending takes 3 of the 31 units and leaves 28 for the stem. In the last entry 27 and the
    // two units of 𠮷 make 29; cutting at 28 would split the character, so it is dropped whole.
    const std::pair<QString, QString> fitted[] = {{"期中", "期中"},
                                                  {"'08/09[上]", "_08_09_上_"},
                                                  {QString(40, u'考'), QString(28, u'考')},
                                                  {QString(27, u'考') + "𠮷", QString(27, u'考')}};
    for (const auto &[stem, kept] : fitted) EXPECT_EQ(fit_sheet_name(stem, "总明细"), kept + "总明细");
}
