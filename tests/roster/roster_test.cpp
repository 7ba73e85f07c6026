/*
 * Drives the roster window through its controls and checks the messages, the cells on screen and
 * the stored rows. The fixture stores two batches and opens the window on 高一 before a test body
 * runs. Dialogs take their file names from files, and said() hands over the messages since its
 * last call, so a bare said() discards those of the steps before it. Numbers in a message that
 * begins with 主键 are keys, not positions: the students of 高一 have the keys 2 to 4, so row 0 is
 * reported as 2.
 */
#include "support/window_test.h"

namespace {

class Roster : public WindowTest {
protected:
    Roster() {
        add_batch(*this, {"高二", {"数学"}});
        // The number 112 recurs in 高一, and saves there still succeed: a number has to be unique
        // within its batch, not in the whole table.
        add_students(*this, {"学号", "性别", "班级"}, {{112, "男", 1}});
        add_batch(*this, {"高一", {"语文", "数学"}});
        // No scores are stored beside these totals, so a total that turns into 0 has been
        // calculated anew. The apostrophe in O'Neil would break a statement built from unquoted
        // text.
        add_students(*this, {"学号", "姓名", "性别", "班级", "总分"},
                     {{112, "张三", "男", 1, 100}, {205, "李四", "女", 2, 150}, {312, "O'Neil", "男", 2, 170}});
        // The roster takes the batch that is current now, here the one added last, and stays with
        // it.
        roster.open();
    }

    void import(const QString &file) {
        files = {file};
        roster.click("cb_4");
    }
    void type_student(const QString &number) {
        roster.click("cb_2");
        const int row = roster.grid("dw_1").count() - 1;
        roster.type_cell("dw_1", row, "学号", number);
        roster.type_cell("dw_1", row, "姓名", "新生");
        // The last cell is left in its editor, without Return, so the click that follows also has
        // to take over text that is still being typed.
        roster.start_typing("dw_1", row, "性别", "女");
    }
    void query(const QString &number, const QString &name, const QString &in_class) {
        const Driver conditions("w_allinfoquerytj");
        conditions.open().type("sle_1", number);
        conditions.type("sle_2", name);
        conditions.type("sle_3", in_class);
        conditions.click("cb_1");
    }
    // Stops once the partner is chosen; cb_14, which asks for confirmation and stores the
    // exchange, is left to the test. mover is a row of dw_1, partner a row of dw_6, which lists
    // the class clicked in dw_5.
    void begin_exchange(int mover, int partner) {
        roster.click_cell("dw_1", mover, "姓名");
        roster.click("cb_11");
        roster.click_cell("dw_5", 0);
        roster.click_cell("dw_6", partner);
        said();
    }
    // Covers both batches, so the first entry is the student of 高二 and has to stay 1 throughout.
    std::string classes() { return stored("SELECT 班级 FROM allnewinfo"); }

    const Driver roster{"w_drdc"};
};

TEST_F(Roster, TheTemplateHasItsOwnBatchsSubjects) {
    // The roster is already open, so the template must still end in 语文 and 数学 of 高一, not in 数学
    // alone.
    make_current({"高二", {"数学"}});
    files = {path("模板")};
    roster.click("cb_1");
    EXPECT_EQ(said(), "文件头模板导出完成!");
    EXPECT_EQ(offered_name, "高一(excel文件模板)");
    EXPECT_EQ(
        ForeignReading(path("模板.xls")).rows("Sheet1"),
        "'学号*'|'姓名*'|'性别*'|'出生年月(格式:yyyy/mm/dd 年/月/日)'|'家庭地址'|'监护人'|'监护人联系方式'|'民族'|"
        "'政治面貌'|'籍贯'|'是否走读'|'来源学校'|'班级'|'总分'|'语文'|'数学'");
}

TEST_F(Roster, AnImportAppendsUnsavedRowsAndOnlyReadsTheFile) {
    const Value none;
    // Headings take sheet row 1, so these are rows 2 to 5 in the messages. The total of 999 is
    // there to be ignored: 85.1 + 90.2 gives the 175.3 stored below.
    const QString file = list_file({
        {"430102200808081234", "王五", "男", QDate(2008, 8, 8), "文昌路", "王父", 13900001111, "回族", "团员", "长沙",
         "是", "一中", 3, 999, 85.1, "90.2"},
        {7, "赵六", "女", "2009-1-2", none, none, none, none, none, none, none, none, "三班", none, "缺考", 60},
        {"A8", "钱七", "女", "不详"},
        {"null", "below the list"},
    });
    const QByteArray content = file_content(file);
    import(file);
    // The four unrecognised cells are 三班, 缺考, A8 and 不详. A8 leaves the number blank without ending
    // the list, whereas the text null counts as no number and ends it.
    EXPECT_EQ(boxes.back().reason, "第5行没有学号，导入到此为止；这一行及以下还有1行数据没有导入。\n"
                                   "有4个单元格无法识别，已按空白单元格导入；第一个在第3行“班级”列。");
    EXPECT_EQ(stored("SELECT count(*) FROM allnewinfo"), "4");
    EXPECT_EQ(file_content(file), content);
    roster.click("cb_5");
    EXPECT_THAT(roster.highlighted("dw_1"), ElementsAre(5));
    roster.type_cell("dw_1", 5, "学号", "8");
    roster.click("cb_5");
    EXPECT_EQ(said(), "数据导入完成! / 主键是10行学号为空，请校正！ / 存盘成功！");
    // The table holds 数学 before 语文, the reverse of the file, so 90.2|85.1 shows that each score
    // reached its own column. Blank scores are stored as 0 and a blank 民族 as 空.
    EXPECT_EQ(stored("SELECT * FROM allnewinfo WHERE 主键 > 4"),
              "8|430102200808081234|王五|高一|男|2008-08-08|文昌路|王父|13900001111|回族|团员|长沙|是|一中|3|175.3|||||"
              "90.2|85.1; "
              "9|7|赵六|高一|女|2009-01-02||||空||||||60|||||60|0; 10|8|钱七|高一|女|||||空||||||0|||||0|0");
}

TEST_F(Roster, AnImportTellsOfFormulasWithoutAResultAndOfTheRowsBelowTheEndOfTheList) {
    const QJsonValue none;
    QJsonArray first_class{1001, "=CONCATENATE(\"李\",\"明\")", "男"};
    // Columns 4 to 14 stay blank so that the next two cells fall under 语文 and 数学.
    for (int column = 4; column <= 14; ++column) first_class.append(none);
    first_class.append("=80+5");
    first_class.append(90);
    import(openpyxl_file({
        QJsonArray{"学号*", "姓名*", "性别*"},
        first_class,
        QJsonArray{"=\"10\"&\"02\"", "王芳", "女"},
        QJsonArray{none, none, none}, // formatting alone
        QJsonArray{"  "},
        QJsonArray{2001, "张三", "男"},
        QJsonArray{2002, "李四", "女"},
        QJsonArray{none, none, none, none, none, none, none, none, none, none, none, none, none, "=O9+P9"}, // 总分
        QJsonArray{none, none, none, none, none, none, none, none, none, none, none, none, none, none, none, none,
                   "beyond the subjects"},
    }));
    EXPECT_EQ(said(), "数据导入完成!");
    // Row 3 has a formula for its number and does not end the list; the blank row 4 does. Below it
    // just 2001 and 2002 count as data, not the rows that hold spaces, a lone formula or a cell
    // beyond the subjects. The three unrecognised cells are the name and 语文 in row 2 and the
    // number in row 3.
    EXPECT_EQ(boxes.back().reason, "第4行没有学号，导入到此为止；这一行及以下还有2行数据没有导入。\n"
                                   "有3个单元格无法识别，已按空白单元格导入；第一个在第2行“姓名”列。");
    EXPECT_EQ(roster.rows("dw_1", {"学号", "姓名", "语文", "数学", "总分"}),
              "112|张三|||100; 205|李四|||150; 312|O'Neil|||170; 1001||0|90|90; |王芳|0|0|0");
}

// openpyxl stores no result for a formula, and XlsxWriter stores 0 in a workbook that asks to be calculated on opening.
TEST_F(Roster, FormulasWithoutAResultNeitherFillRowsNorPassForTheirPlaceholder) {
    const QJsonValue none;
    QJsonArray rows{QJsonArray{"学号*", "姓名*", "性别*"}};
    for (int row = 2; row <= 20; ++row) {
        QJsonArray cells = row <= 4 ? QJsonArray{1000 + row, row == 3 ? "=\"王\"&\"芳\"" : "学生", "女"} : QJsonArray{};
        while (cells.size() < 11) cells.append(none);
        cells.append(QString("=IF(A%1=\"\",\"\",\"一小\")").arg(row)); // 来源学校, filled down
        rows.append(cells);
    }
    for (const bool by_xlsxwriter : {false, true}) {
        import(by_xlsxwriter ? xlsxwriter_file(rows) : openpyxl_file(rows));
        EXPECT_EQ(said(), "数据导入完成!");
        // Three formulas in 来源学校 and the name in row 3 make four. Rows 5 to 20, with nothing but
        // the formula, are not reported as data left out.
        EXPECT_EQ(boxes.back().reason, "有4个单元格无法识别，已按空白单元格导入；第一个在第2行“来源学校”列。");
    }
    EXPECT_EQ(roster.rows("dw_1", {"学号", "姓名", "来源学校"}),
              "112|张三|; 205|李四|; 312|O'Neil|; 1002|学生|; 1003||; 1004|学生|; 1002|学生|; 1003||; 1004|学生|");
}

// XlsxWriter pads an array formula's range below its first cell with 0, in a workbook that asks to be calculated on
// opening.
TEST_F(Roster, EveryCellOfAnArrayFormulaIsAFormulaWithoutAResult) {
    const QJsonValue none;
    QJsonArray rows{QJsonArray{"学号*", "姓名*", "性别*"}};
    for (int number = 1002; number <= 1004; ++number) {
        QJsonArray cells{number, "学生", "女"};
        while (cells.size() < 12) cells.append(none);
        if (number == 1002) {
            // This array covers rows 2 to 4 and the next one rows 2 to 9, five of them below the
            // list. Three cells of each fall on students, which makes the six reported.
            cells[4] = array_formula("=\"路\"&A2:A4", 3, true);            // 家庭地址
            cells[11] = array_formula("=IF(A2:A9=\"\",\"\",\"一小\")", 8); // 来源学校, below the list
        }
        rows.append(cells);
    }
    import(xlsxwriter_file(rows));
    EXPECT_EQ(said(), "数据导入完成!");
    EXPECT_EQ(boxes.back().reason, "有6个单元格无法识别，已按空白单元格导入；第一个在第2行“家庭地址”列。");
    EXPECT_EQ(roster.rows("dw_1", {"学号", "家庭地址", "来源学校"}), "112||; 205||; 312||; 1002||; 1003||; 1004||");
}

TEST_F(Roster, AnUnreadableWorkbookChangesNothing) {
    write_file(path("名单.xls"), "学号,姓名");
    import(path("名单.xls"));
    EXPECT_THAT(said(), testing::StartsWith("数据导入失败！\n"));
    EXPECT_EQ(roster.text("st_1"), "");
    EXPECT_FALSE(roster.grid("dw_1").has_changes());
}

TEST_F(Roster, NewRowsNeverShareAKey) {
    // Keys are shared by the whole table, so the highest one is put in the other batch, where the
    // roster does not list it.
    store("UPDATE allnewinfo SET 主键 = 40000 WHERE 对象名 = '高二'");
    import(list_file({{ 1, "甲", "男" }}));
    EXPECT_EQ(boxes.back().reason, "");
    roster.click("cb_3");
    roster.click("cb_3");
    import(list_file({{ 2, "乙", "男" }}));
    type_student("3");
    type_student("4");
    EXPECT_EQ(as_text(roster.grid("dw_1"), {"主键"}), "4; 40004; 40005; 40006; 40007");
    // On screen 40005 belongs to the student with the number 2. The save still stores the four new
    // rows, so a key given to an unsaved row is not final.
    store("INSERT INTO allnewinfo (主键) VALUES (40005)"); // by a second copy of the program
    roster.click("cb_5");
    EXPECT_EQ(stored("SELECT 学号 FROM allnewinfo WHERE 对象名 = '高一'"), "312; 1; 2; 3; 4");
}

TEST_F(Roster, FieldRulesWarnButKeepTheValueAndWrongTypesAreRefused) {
    const char *cases[][4] = {
        {"性别", "M", "性别只能输入男/女！", "M"},
        {"性别", "", "性别不能为空，且只能输入男/女！", ""},
        {"姓名", "", "姓名不能为空！", ""},
        {"是否走读", "no", "是否走读只能输入是/否！", "no"},
        {"是否走读", "", "", ""},
        {"政治面貌", "学生", "政治面貌只能输入群众，少先队员，团员，预备党员，党员！", "学生"},
        {"政治面貌", "团员", "", "团员"},
        {"学号", "99999999999999999999", "学号不空只能输入数字！", "112"},
        {"出生年月", "2008/13/1", "出生年月的格式只能yyyy/mm/mm！如2008/8/8", ""},
        {"出生年月", "2008/8/8", "", "2008/08/08"},
    };
    // An empty notice means that no message appeared. Twenty nines exceed 64 bits and month 13 is
    // no date, so those cells keep their old content, while text that merely breaks a rule, such
    // as M, stays in the cell.
    for (const auto &[column, typed, notice, kept] : cases) {
        roster.type_cell("dw_1", 0, column, typed);
        EXPECT_EQ(said(), notice);
        EXPECT_EQ(roster.grid("dw_1").text(0, column), kept);
    }
}

TEST_F(Roster, AValueThatIsTooLongIsPointedAtAndTheNextSaveSendsEverything) {
    roster.click("cb_3");
    roster.type_cell("dw_1", 1, "监护人", QString(21, u'长'));
    type_student("9");
    roster.click("cb_5");
    EXPECT_EQ(said(), "存盘失败！");
    // This message counts rows by their place on screen, from 1: 312 has the key 4 but is second
    // once 112 is removed.
    EXPECT_EQ(boxes.back().reason, "第2行的“监护人”太长，最多只能有20个字。");
    EXPECT_THAT(roster.highlighted("dw_1"), ElementsAre(1));
    roster.type_cell("dw_1", 1, "监护人", "短");
    roster.click("cb_5");
    // The removal of 112 and the new row are sent again too, not just the corrected cell.
    EXPECT_EQ(stored("SELECT 学号, 监护人 FROM allnewinfo WHERE 对象名 = '高一'"), "205|; 312|短; 9|");
}

TEST_F(Roster, StaysWithItsBatchAndRefusesToSaveOnceThatIsGone) {
    make_current({"高二", {"数学"}});
    // cb_8 empties the roster. The result below shows that 高二 keeps its student although it is the
    // current batch.
    roster.click("cb_8");
    type_student("9");
    roster.click("cb_5");
    EXPECT_EQ(stored("SELECT 对象名, 学号 FROM allnewinfo"), "高二|112; 高一|9");
    roster.click("cb_18");
    EXPECT_THAT(Driver("w_vorq").headings("dw_1"), HasSubstr("语文|数学"));

    store("UPDATE new_bbdx SET n_dxm = '改名' WHERE n_dxm = '高一'");
    store("UPDATE xkm_km SET x_dxm = '改名' WHERE x_dxm = '高一'");
    type_student("10");
    roster.click("cb_5");
    store("UPDATE new_bbdx SET n_dxm = '高一' WHERE n_dxm = '高二'"); // another batch takes the name
    roster.click("cb_5");
    // These are the saves before the rename, after it, and after the name is in use again: a
    // matching name alone does not let a save through.
    EXPECT_EQ(said(), "存盘成功！ / 存盘失败！ / 存盘失败！");
}

TEST_F(Roster, ARepeatedNumberIsFoundAmongTheStudentsThatAQueryLeftOut) {
    store("UPDATE allnewinfo SET 学号 = 205 WHERE 学号 = 312"); // an old repeat, of two students left out
    query("", "", "1");
    roster.type_cell("dw_1", 0, "学号", "205");
    roster.click("cb_5");
    EXPECT_THAT(roster.highlighted("dw_1"), ElementsAre(0));
    roster.type_cell("dw_1", 0, "学号", "113");
    roster.click("cb_5");
    // The first save names the first stored match, key 3. The second passes although 205 is still
    // stored twice, because an old repeat among unlisted students does not block it.
    EXPECT_EQ(said(), "主键是2行与3行学号相同！ / 存盘成功！");
    EXPECT_EQ(stored("SELECT 学号 FROM allnewinfo WHERE 对象名 = '高一'"), "113; 205; 205");
}

// The second copy's rows are committed while this copy's save waits for the lock, after its first check.
TEST_F(Roster, ASaveChecksTheNumbersAgainstWhatAnotherCopyStoredMeanwhile) {
    type_student("9");
    // Stored before the save, under the key that the typed row has taken.
    store("INSERT INTO allnewinfo (主键, 学号, 姓名, 对象名, 性别, 民族) VALUES (5, 9, '别人', '高一', '男', '空')");
    roster.click("cb_5");
    // The typed row had the key 5, which is now taken, so it has moved on to 6.
    EXPECT_EQ(said(), "主键是6行与5行学号相同！");
    store("DELETE FROM allnewinfo WHERE 主键 = 5");

    store_during_next_save("INSERT INTO allnewinfo (主键, 学号, 姓名, 对象名, 性别, 民族) "
                           "VALUES (50, 9, '新生', '高一', '女', '空')");
    roster.click("cb_5");
    EXPECT_EQ(said(), "存盘失败！");
    // The first check found nothing, so the repeat is reported as the reason of a failed save. The
    // typed row now has the key after the 50 just stored.
    EXPECT_EQ(boxes.back().reason, "主键是51行与50行学号相同！");

    roster.type_cell("dw_1", 3, "学号", "10");
    store_during_next_save("UPDATE allnewinfo SET 学号 = 10 WHERE 姓名 = '张三'"); // a row that the roster lists
    roster.click("cb_5");
    EXPECT_EQ(said(), "存盘失败！");
    // The roster still shows 112 for key 2, so the check has to go by the stored 10 rather than by
    // the number on screen.
    EXPECT_EQ(boxes.back().reason, "主键是2行与51行学号相同！");
    EXPECT_EQ(stored("SELECT 学号 FROM allnewinfo WHERE 对象名 = '高一'"), "10; 205; 312; 9");

    roster.type_cell("dw_1", 3, "学号", "11");
    roster.click("cb_5");
    EXPECT_EQ(said(), "存盘成功！");
    // 张三 keeps the 10 from the other copy: the save does not write back the stale 112 of a row
    // that was not edited here.
    EXPECT_EQ(stored("SELECT 学号 FROM allnewinfo WHERE 对象名 = '高一'"), "10; 205; 312; 9; 11");
}

TEST_F(Roster, TheKeyboardMovesTheCursorAndLeavesAFaultyRowHighlighted) {
    roster.type_cell("dw_1", 1, "学号", "112");
    roster.click("cb_5");
    EXPECT_EQ(said(), "主键是2行与3行学号相同！");
    // press() sends keys to whatever has the focus, so the table must have it first.
    roster.control<QTableView>("dw_1").setFocus();
    for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_Up, Qt::Key_Down}) roster.press(key);
    EXPECT_EQ(roster.grid("dw_1").current(), 2);
    EXPECT_THAT(roster.highlighted("dw_1"), ElementsAre(0, 1));
    roster.click_cell("dw_1", 2, "姓名");
    EXPECT_THAT(roster.highlighted("dw_1"), ElementsAre(2));
}

TEST_F(Roster, RefusesToSaveOnceItsBatchsSubjectsHaveChanged) {
    // The same subjects stored in another order are no change.
    store("UPDATE xkm_km SET rowid = -rowid WHERE x_dxm = '高一'");
    roster.type_cell("dw_1", 0, "数学", "70");
    roster.click("cb_5");
    EXPECT_EQ(said(), "存盘成功！");

    const Driver batches("w_newbbdx");
    batches.open().click_cell("dw_3", 0); // unticks 数学 of 高一
    // cb_4 stores the batch and gives the first 存盘成功！ expected below; the failure is the roster's.
    batches.click("cb_4");
    roster.type_cell("dw_1", 0, "语文", "80");
    roster.click("cb_5");
    EXPECT_EQ(said(), "存盘成功！ / 存盘失败！");
    EXPECT_EQ(boxes.back().reason, "对象“高一”的科目已被修改，请重新打开编班界面。");
    EXPECT_EQ(stored("SELECT count(语文) FROM allnewinfo"), "0");
}

TEST_F(Roster, NeitherQueriesNorExportsATemplateNorImportsOnceItsBatchsSubjectsHaveChanged) {
    const Driver batches("w_newbbdx");
    batches.open().click_cell("dw_3", 0); // unticks 数学 of 高一
    batches.click("cb_4");
    said();
    const std::string before = roster.headings("dw_1") + "; " + roster.rows("dw_1");
    query("", "", "");
    files = {path("模板")};
    roster.click("cb_1");
    import(list_file({{ 1, "新生", "男" }}));
    EXPECT_EQ(files.size(), 1U) << "no file dialog";
    const std::string refusal = "对象“高一”的科目已被修改，请重新打开编班界面。";
    EXPECT_EQ(said(), refusal + " / " + refusal + " / " + refusal);
    EXPECT_EQ(roster.headings("dw_1") + "; " + roster.rows("dw_1"), before);
    EXPECT_EQ(stray_files(), "名单.xls") << "and no template";
}

TEST_F(Roster, ASubjectWithoutAColumnIsReportedAtOpening) {
    roster.close();
    make_current({"高一", {"体育"}});
    Driver("test").open().click("cb_1");
    EXPECT_EQ(said(), "no such column: 体育");
    EXPECT_EQ(boxes.back().title, "错误信息1!");
    // The click throws if the roster is not open, so it also shows that the window opened despite
    // the error.
    roster.click("cb_6");
    EXPECT_TRUE(Driver("w_newbbdx").is_open());
}

TEST_F(Roster, TheQueryNarrowsTheRoster) {
    // Stored behind the open roster, so finding 512 shows that a query reads the database again.
    // 412 has no class and is missing from the results. 4464 is 70000 - 65536, which 70000 would
    // become in 16 bits.
    add_students(*this, {"学号", "班级"}, {{412, Value()}, {512, 4464}});
    // The number matches as a part of 学号, after trimming: 12 finds 112, 312 and 512, but 012 finds
    // nothing. Text such as abc sets no condition, while a class that is too large matches nobody;
    // the last one is 2 to the power of 64 plus 1 and would wrap round to class 1. The rows follow
    // the falling totals 170, 150 and 100, with the blank one last.
    const char *cases[][4] = {
        {"", "", "", "312; 205; 112; 512"},
        {" 12 ", "", "abc", "312; 112; 512"},
        {"012", "", "", ""},
        {"abc", "'", "-2", "312"},
        {"0", " 四 ", " 2 ", "205"},
        {"", "", "70000", ""},
        {"", "", "18446744073709551617", ""},
    };
    for (const auto &[number, name, in_class, found] : cases) {
        query(number, name, in_class);
        EXPECT_EQ(roster.rows("dw_1", {"学号"}), found) << number << name << in_class;
    }
    roster.close();
    query("", "", "");
    EXPECT_EQ(said(), "编班界面已经关闭，不能查询！");
}

TEST_F(Roster, TwoStudentsExchangeClassesOrNeitherDoes) {
    begin_exchange(0, 1);
    EXPECT_EQ(roster.rows("dw_6", {"姓名"}), "O'Neil; 李四");
    EXPECT_EQ(roster.rows("dw_7", {"姓名"}), "张三");
    // Refuses the write to 205 but not the one to 112, so unchanged classes show that neither half
    // was kept.
    refuse("UPDATE ON allnewinfo", "old.学号 = 205");
    roster.click("cb_14");
    EXPECT_EQ(said(), "是否确定对1班张三与2班李四互换？ / 调班失败！");
    EXPECT_EQ(roster.rows("dw_1", {"班级"}), "1; 2; 2");
    EXPECT_EQ(classes(), "1; 1; 2; 2");
    allow_writes();
    // The choice outlives the failure, so a retry needs no new selection.
    roster.click("cb_14");
    EXPECT_EQ(roster.rows("dw_1", {"班级"}), "2; 1; 2");
    EXPECT_EQ(classes(), "1; 2; 1; 2");

    roster.click("cb_11");
    roster.click_cell("dw_5", 0);
    said();
    roster.click("cb_14");
    EXPECT_EQ(said(), "请选择与之调班同学！") << "the last partner is not remembered";
}

TEST_F(Roster, AnExchangeChecksAndTotalsTheEditsThatItStores) {
    const auto students = [this] {
        return stored("SELECT 学号, 班级, 总分, 语文 FROM allnewinfo WHERE 对象名 = '高一'");
    };
    const std::string before = students();
    roster.type_cell("dw_1", 2, "语文", "80");
    roster.type_cell("dw_1", 1, "学号", "112");
    roster.click_cell("dw_1", 0, "姓名");
    roster.click("cb_11");
    EXPECT_EQ(said(), "主键是2行与3行学号相同！");
    EXPECT_EQ(students(), before);
    roster.type_cell("dw_1", 1, "学号", "205");
    begin_exchange(0, 1);
    roster.click("cb_14");
    // The pending score of the third student is stored along with the classes. Totals are
    // calculated again: 80 for that score, and 0 where the fixture's 100 and 150 had no scores
    // behind them.
    EXPECT_EQ(students(), "112|2|0|; 205|1|0|; 312|2|80|80");
}

TEST_F(Roster, AnExchangeChecksItsEditsAgainstWhatAnotherCopyStoredMeanwhile) {
    roster.type_cell("dw_1", 2, "学号", "99");
    begin_exchange(0, 1);
    store_during_next_save("INSERT INTO allnewinfo (主键, 学号, 对象名) VALUES (50, 99, '高一')");
    roster.click("cb_14");
    EXPECT_EQ(said(), "是否确定对1班张三与2班李四互换？ / 调班失败！");
    EXPECT_EQ(boxes.back().reason, "主键是4行与50行学号相同！");
    // The last entry is blank because the other copy's row has no class.
    EXPECT_EQ(classes(), "1; 1; 2; 2; ");
}

TEST_F(Roster, TheExchangeRefusesAStudentWhoHasBeenMovedElsewhere) {
    // 3 - 班级 turns 1 into 2 and 2 into 1 in the database, while the roster still shows the old
    // classes. The refusal has to leave the stored ones alone.
    store("UPDATE allnewinfo SET 班级 = 3 - 班级 WHERE 姓名 IN ('张三', '李四')");
    begin_exchange(0, 0);
    roster.click("cb_14");
    EXPECT_THAT(said(), testing::EndsWith("调班失败！"));
    EXPECT_EQ(classes(), "1; 2; 1; 2");
}

TEST_F(Roster, TheExchangeFindsAPartnerWhomAQueryLeftOutOrWhoseNumberRepeats) {
    store("UPDATE allnewinfo SET 学号 = 205 WHERE 学号 = 312");
    query("", "", "");
    // O'Neil and 李四 now share 205, yet 李四 alone moves to class 1, so the number does not decide
    // who the partner is.
    begin_exchange(2, 1);
    roster.click("cb_14");
    EXPECT_EQ(classes(), "1; 2; 1; 2");

    query("", "李", "");
    // The roster lists 李四 alone, now in class 1; the partner is O'Neil.
    begin_exchange(0, 0);
    roster.click("cb_14");
    EXPECT_EQ(classes(), "1; 2; 2; 1");

    roster.type_cell("dw_1", 0, "班级", "");
    said();
    roster.click("cb_11");
    EXPECT_EQ(said(), "该同学还没有班级，不能调班！");
}

} // namespace
