/*
 * Drives the results window and its copy over two small batches, and compares dw_1 and the
 * exported workbooks with expected texts. An export takes the file name set beforehand, opens the
 * dialog w_dcxx with cb_14 and starts there with cb_1. New ethnic groups are first registered as a
 * row in mzlist and a column in bj_mz_new, then everything is read in one state. The tests with a
 * second copy or a refused write aim at the steps between.
 */
#include "data/data_folder.h"
#include "support/file_access.h"
#include "support/window_test.h"

#include <QScopeGuard>

namespace {

class Results : public WindowTest {
protected:
    Results() {
        const Value none;
        add_batch(*this, {"高一", {"语文", "数学"}});
        // The gaps are deliberate: 甲 and 丁 have no 数学, 戊 has no class, and the group of 丁 is
        // stored as 空, without the ending 族.
        add_students(*this, {"学号", "姓名", "班级", "性别", "民族", "政治面貌", "出生年月", "总分", "语文", "数学"},
                     {{13, "丙", 1, "男", "汉族", "团员", QDate(2010, 3, 4), 152.1, 72.1, 80},
                      {12, "乙", 1, "女", "回族", "群众", none, 162.2, 72.2, 90},
                      {11, "甲", 1, "女", "汉族", "团员", none, 72, 72, none},
                      {24, "丁", 3, "男", "空", "学生", none, 100, 100, none},
                      {35, "戊", none, "男", "汉族", "党员", none, 20, 10, 10}});
        add_batch(*this, {"高二", {"英语"}});
        add_students(*this, {"学号", "班级", "英语"}, {{1, 7, 50}});
        vorq.dxm = "高一"; // as a click in the register leaves it: with another batch's subjects
    }

    void export_to(const QString &file, const QString &order = "rb_1") {
        files = {path(file)};
        results.click("cb_14");
        Driver("w_dcxx").click(order);
        Driver("w_dcxx").click("cb_1");
    }
    // A query works on the fields that cb_5 brings up, and cb_9 runs it. An empty number or class
    // does not restrict it.
    void query(const QString &batch, const QString &number = {}, const QString &in_class = {}) {
        results.click("cb_5");
        results.pick("dw_6", batch);
        results.type("sle_2", number);
        results.type("sle_4", in_class);
        results.click("cb_9");
    }
    static std::string shown(const Driver &window) { return window.headings("dw_1") + "; " + window.rows("dw_1"); }

    const Driver results{"w_vorq"}, copy{"w_vorqtemp"};
};

TEST_F(Results, TheThreeStatisticsAreThoseOfTheBatchOnShow) {
    results.open();
    // A missing score counts as zero in an average: 数学 in class 1 is 170 / 3, cut to 56.66. 语文 is
    // 216.3 / 3 = 72.1. Over both subjects class 3 has 100 / 2 = 50.00. The row without a class
    // has its total but no averages.
    EXPECT_EQ(shown(results), "班级|男生人数|女生人数|总人数|语文|数学|均平均分|总分; |1|0|1||||20; "
                              "1|1|2|3|72.1|56.66|64.38|386.3; 3|1|0|1|100||50.00|100");
    results.click("cb_3");
    // The column is headed 空族, while the list keeps the group as stored, 空.
    EXPECT_EQ(shown(results), "班级|汉族|回族|空族; |1|0|0; 1|2|1|0; 3|0|0|1");
    EXPECT_EQ(stored("SELECT mzmc FROM mzlist"), "汉族; 回族; 空");
    results.click("cb_2");
    // 丁 is entered as 学生, which has no column here, so class 3 shows zeros throughout.
    EXPECT_EQ(shown(results), "班级|群众|少先队员|团员|预备党员|党员; |0|0|0|0|1; 1|1|0|2|0|0; 3|0|0|0|0|0");

    vorq.dxm = "高二"; // as the roster of that batch leaves it when it distributes
    results.click("cb_2");
    EXPECT_EQ(results.rows("dw_1"), "|0|0|0|0|1; 1|1|0|2|0|0; 3|0|0|0|0|0");
    export_to("结果.xls");
    EXPECT_EQ(said(), "是否导出高一全部信息到excel？ / 文件导出完成!");
    EXPECT_THAT(offered_name, testing::StartsWith("高一("));
    vorq.dxm = "高二";
    // Only opening the window again takes over the batch in vorq.dxm. The buttons and the export
    // above stayed with 高一.
    results.open(); // asked for again, as the roster's 结果查询 does
    EXPECT_EQ(results.rows("dw_1"), "7|0|1|1|50||");
}

TEST_F(Results, ListsComeInThreeOrdersAndFiltered) {
    results.open().click("cb_1");
    EXPECT_EQ(results.rows("dw_1", {"姓名"}), "甲; 乙; 丙; 丁; 戊");
    results.click("cb_8");
    // Students without a class come first, then class by class, each from the highest total down:
    // 162.2, 152.1 and 72 in class 1.
    EXPECT_EQ(results.rows("dw_1", {"姓名"}), "戊; 乙; 丙; 甲; 丁");
    EXPECT_THAT(results.headings("dw_1"), testing::EndsWith("来源学校|语文|数学|总分"));
    // The number is compared from its end: 13 ends in 3, while 35 only begins with it.
    query("高一", "3");
    EXPECT_EQ(results.rows("dw_1", {"姓名"}), "丙");
    query("高一", "", "1");
    results.click("cb_13");
    EXPECT_EQ(results.rows("dw_1", {"姓名"}), "乙; 丙; 甲");
    EXPECT_FALSE(results.control("dw_6").isVisible());
}

TEST_F(Results, ABatchMustBePickedAndHaveSubjects) {
    // Without subjects the batch counts as having no data, although it has a student.
    store("DELETE FROM xkm_km WHERE x_dxm = '高二'");
    results.open().click("cb_5");
    results.click("cb_9");
    export_to("a.xls");
    query("高二");
    EXPECT_EQ(said(), "请输入对象名 / 请选择需要导出excel的对象！ / 没有该对象名的学生数据");
    EXPECT_EQ(results.rows("dw_1"), "");

    // With no class left there are no class sheets, but the statistics and the list are still
    // exported.
    store("UPDATE allnewinfo SET 班级 = NULL");
    export_to("a.xls");
    EXPECT_EQ(ForeignReading(path("a.xls")).tabs(), "*学生列表|平衡统计|政貌统计|民族统计|Sheet1");
    store("DELETE FROM allnewinfo");
    said();
    export_to("a.xls");
    EXPECT_EQ(said(), "所选对象没数据！");
}

TEST_F(Results, AGroupsRowAndColumnAreStoredTogether) {
    store("INSERT INTO mzlist VALUES ('汉族')"); // listed, but without its column
    // A group of this name needs a column that the table already has. Adding it fails, and the
    // rows for the other new groups must not stay in mzlist.
    store("UPDATE allnewinfo SET 民族 = '班级' WHERE 民族 = '回族'");
    results.open().click("cb_3");
    EXPECT_EQ(boxes.back().title, "名族列构建失败");
    EXPECT_EQ(stored("SELECT mzmc FROM mzlist"), "汉族");

    store("DELETE FROM allnewinfo WHERE 民族 = '班级'");
    // 空 and 空族 share one column, so 丁 and the new student 99 are both counted there. The quotation
    // mark in the other names must be escaped where the name serves as a column.
    std::vector<Record> groups = {{99, 1, "空族"}};
    for (int i = 0; i < 56; ++i) groups.push_back({i, 1, QString("第%1\"族").arg(i)});
    add_students(*this, {"学号", "班级", "民族"}, groups);
    results.click("cb_3");
    EXPECT_EQ(vorq.mzs, 57);
    EXPECT_EQ(results.rows("dw_1", {"汉族", "第55\"族", "空族"}), "1|0|0; 2|1|1; 0|0|1");
}

TEST_F(Results, AGroupThatAnotherCopyRegisteredMeanwhileIsNotRegisteredAgain) {
    results.open();
    // The other copy lists 汉族 here and adds its column during the save of the window. The groups
    // have to be looked at again after the wait, or 汉族 would be listed twice.
    other.execute("INSERT INTO mzlist VALUES ('汉族')");
    store_during_next_save("ALTER TABLE bj_mz_new ADD COLUMN 汉族 NUMERIC");
    results.click("cb_3");
    EXPECT_EQ(said(), "");
    EXPECT_EQ(stored("SELECT mzmc FROM mzlist"), "汉族; 回族; 空");
    EXPECT_EQ(results.rows("dw_1"), "|1|0|0; 1|2|1|0; 3|0|0|1");
}

TEST_F(Results, AReadOnlyFolderShowsAndExportsNewGroupsWithoutStoringThem) {
    const QString folder = QFileInfo(path(database_file)).absolutePath();
    // The target folder is made before the write protection, which would prevent it afterwards.
    QDir().mkpath(path("usb"));
    // Set up before the folder is protected, so that every way out, the skip included, makes it
    // writable again.
    const auto writable = qScopeGuard([&] { set_read_only(folder, false); });
    if (!set_read_only(folder, true)) GTEST_SKIP() << "cannot make a folder read-only here";
    results.open();
    query("高一");
    results.click("cb_3");
    EXPECT_EQ(shown(results), "班级|汉族|回族|空族; |1|0|0; 1|2|1|0; 3|0|0|1");
    export_to("usb/结果.xls");
    EXPECT_EQ(said(), "是否导出高一全部信息到excel？ / 文件导出完成!");
    EXPECT_EQ(ForeignReading(path("usb/结果.xls")).rows("民族统计"),
              "'民族统计'; '班级'|'汉族'|'回族'|'空族'; |'1'|'0'|'0'; '1'|'2'|'1'|'0'; '3'|'0'|'0'|'1'");
    EXPECT_EQ(stored("SELECT count(*) FROM mzlist"), "0");
}

TEST_F(Results, TheWorkbookHoldsClassesStatisticsAndAllStudents) {
    results.open();
    export_to("结果.xls");
    EXPECT_EQ(said(), "是否导出高一全部信息到excel？ / 文件导出完成!");
    EXPECT_EQ(offered_name, "高一(总分高到低)");
    const ForeignReading book(path("结果.xls"));
    EXPECT_EQ(book.tabs(), "*学生列表|平衡统计|政貌统计|民族统计|1班|3班|Sheet1");
    // The sheet goes from the highest total down, and missing values stay empty cells.
    EXPECT_EQ(book.rows("1班"),
              "'1班'; '序号'|'学号'|'姓名'|'班级'|'性别'|'民族'|'政治面貌'|'出生年月'|'家庭地址'|'监护人'|"
              "'监护人联系方式'|'籍贯'|'是否走读'|'来源学校'|'总分'|'语文'|'数学'; "
              "1|12|'乙'|1|'女'|'回族'|'群众'||||||||162.2|72.2|90; "
              "2|13|'丙'|1|'男'|'汉族'|'团员'|2010-03-04|||||||152.1|72.1|80; "
              "3|11|'甲'|1|'女'|'汉族'|'团员'||||||||72|72");
    EXPECT_EQ(book.rows("民族统计"),
              "'民族统计'; '班级'|'汉族'|'回族'|'空族'; |'1'|'0'|'0'; '1'|'2'|'1'|'0'; '3'|'0'|'0'|'1'");
    EXPECT_THAT(book.rows("政貌统计"), testing::MatchesRegex("'高一政貌统计'; .*; 1\\|1\\|0\\|2\\|0\\|0; .*"));
    EXPECT_THAT(book.rows("平衡统计"), testing::StartsWith("'高一统计结果'; '班级'|'男生人数'|"));
    // The sheet keeps the average unrounded: 386.3 / 6, for three students with two subjects each,
    // where the window shows 64.38.
    EXPECT_THAT(book.rows("平衡统计"), HasSubstr("; 1|1|2|3|72.1|56.66|64.3833333333333|386.3; "));
    EXPECT_THAT(book.rows("学生列表"), testing::MatchesRegex("'总信息list'; .*乙.*丙.*丁.*甲.*; 5\\|35\\|'戊'.*"));

    export_to("结果.xls", "rb_2");
    // The other order goes by number: 11, 12, 13.
    EXPECT_THAT(ForeignReading(path("结果.xls")).rows("1班"), testing::MatchesRegex(".*甲.*乙.*丙.*"));
}

// A second copy redistributes the batch while the export reads it, after the statistics and before the students.
TEST_F(Results, TheWorkbookShowsOneStateOfTheClassesWhileAnotherCopyChangesThem) {
    results.open();
    auto &table = results.control<QTableView>("dw_1");
    bool changed = false;
    ::QObject::connect(table.model(), &QAbstractItemModel::modelReset, &table, [&] {
        // The export loads several tables into dw_1 in turn. Headings that begin with 学号 mark the
        // first list of students, when the statistics have been read already.
        if (changed || !results.headings("dw_1").starts_with("学号|")) return;
        changed = true;
        // 4 less the class swaps classes 1 and 3. The workbook must still have both students in
        // their old classes, and the table has the new ones afterwards.
        store_if_free("UPDATE allnewinfo SET 班级 = 4 - 班级 WHERE 姓名 IN ('乙', '丁')");
    });
    export_to("结果.xls");
    EXPECT_TRUE(changed);
    EXPECT_EQ(said(), "是否导出高一全部信息到excel？ / 文件导出完成!");
    const ForeignReading book(path("结果.xls"));
    EXPECT_THAT(book.rows("平衡统计"), HasSubstr("; 1|1|2|3|"));
    EXPECT_THAT(book.rows("1班"), HasSubstr("'乙'"));
    EXPECT_THAT(book.rows("3班"), HasSubstr("'丁'"));
    EXPECT_EQ(stored("SELECT 班级 FROM allnewinfo WHERE 姓名 IN ('乙', '丁')"), "3; 1");
}

// The groups are registered before the export reads, and another copy stores a student of a new one in between.
TEST_F(Results, AnExportDuringWhichAnotherCopyBringsANewEthnicGroupIsRefusedAsChanged) {
    results.open();
    write_file(path("结果.xls"), "old");
    // The change arrives while the groups are being registered, so 壮族 has no column when the
    // export reads. The next export registers it first and succeeds.
    store_during_next_save("UPDATE allnewinfo SET 民族 = '壮族' WHERE 姓名 = '戊'");
    export_to("结果.xls");
    EXPECT_THAT(said(), testing::EndsWith("是否覆盖？ / 文件导出失败！\n民族在导出时被别处修改了，请重新导出。"));
    EXPECT_EQ(file_content(path("结果.xls")), "old");
    EXPECT_EQ(stored("SELECT mzmc FROM mzlist"), "汉族; 回族; 空");
    export_to("结果.xls");
    EXPECT_THAT(said(), testing::EndsWith("文件导出完成!"));
    EXPECT_THAT(ForeignReading(path("结果.xls")).rows("民族统计"), HasSubstr("壮族"));
}

TEST_F(Results, AnExportStopsAtAStepThatFails) {
    write_file(path("结果.xls"), "old");
    refuse("INSERT ON mzlist");
    results.open();
    export_to("结果.xls");
    EXPECT_THAT(said(), testing::EndsWith("是否覆盖？ / 名族添加失败！"));
    EXPECT_EQ(file_content(path("结果.xls")), "old");
    // Both parts are checked at once: no file but the old one is in the folder, and the text of
    // st_2 is empty.
    EXPECT_EQ(stray_files() + results.text("st_2"), "结果.xls");
}

// A subject without its column, which no batch should have, stops the export at its first statistics. While the box
// is up, another copy of the program can save: the export reads no more.
TEST_F(Results, AnExportTellsWhyAStepFailedOnlyOnceItHasStoppedReading) {
    store("INSERT INTO xkm_km (x_dxm, x_kmnew) VALUES ('高一', '物理')");
    results.open();
    write_file(path("结果.xls"), "old");
    bool saved = false;
    while_shown = [&] {
        if (boxes.back().title != "错误信息1!") return;
        try {
            // The store throws while the export still holds its transaction, and saved then stays
            // false.
            store("UPDATE allnewinfo SET 总分 = 0 WHERE 姓名 = '甲'");
            saved = true;
        } catch (const Error &) {
        }
    };
    export_to("结果.xls");
    EXPECT_THAT(said(), testing::MatchesRegex(".*是否覆盖？ / .*物理.*"));
    EXPECT_TRUE(saved);
    EXPECT_EQ(file_content(path("结果.xls")), "old");
}

TEST_F(Results, TheCopyShowsAndExportsTheSame) {
    results.open();
    copy.open();
    for (const char *button : {"cb_1", "cb_2", "cb_3", "cb_8", "cb_4"}) {
        // Both windows get the same click before they are compared, so a difference shows at the
        // button that causes it.
        for (const Driver &window : {results, copy}) window.click(button);
        EXPECT_EQ(shown(copy), shown(results));
    }
    copy.click("cb_15");
    // 27.9 is 100 less 72.1, the averages in 语文 of class 3, in the third row, and of class 1, in
    // the second.
    EXPECT_EQ(as_text({{vorq.zdcj, vorq.maxkm, vorq.maxbj, vorq.minbj}}), "27.9|语文|3|2");

    export_to("a.xls");
    results.close();
    said();
    copy.click("cb_14");
    Driver("w_dcxx").click("cb_1");
    EXPECT_EQ(said(), "编班结果界面已经关闭，不能导出！") << "the dialog addresses the results window";
    files = {path("b.xls")};
    // cb_10 exports without the dialog, so it works although the results window is closed.
    copy.fire("cb_10");
    EXPECT_EQ(file_content(path("b.xls")), file_content(path("a.xls")));
}

} // namespace
