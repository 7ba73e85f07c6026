/*
 * Edits the subject list in w_kmdefine and checks what a save leaves in two places: the rows of
 * kcinfo and the score columns of allnewinfo. Both have to change together or not at all, so the
 * refusals look at both. Names and numbers are compared within the window first and again inside
 * the save, where a subject stored by another copy comes to light.
 */
#include "support/window_test.h"

namespace {

class Subjects : public WindowTest {
protected:
    // cb_1 appends an empty row with the next number, and the name goes into that last row.
    // Nothing is stored before cb_3.
    void add(const QString &name) {
        subjects.click("cb_1");
        subjects.type_cell("dw_1", subjects.grid("dw_1").count() - 1, "k_mc", name);
    }
    std::string catalogue() { return stored("SELECT k_id, k_mc FROM kcinfo"); }
    // cid counts from 0, so this passes over the first twenty columns and gives an empty text
    // while no subject has a column.
    std::string score_columns() { return stored("SELECT name FROM pragma_table_info('allnewinfo') WHERE cid >= 20"); }

    const Driver subjects = Driver("w_kmdefine").open();
};

// The name holds a quote, a bracket and a comment sign, so it works as a column name only when
// quoted with its own quote doubled. Deleting the subject keeps its column: the score 85.1 is
// there again once the name is added anew, though its number is now 2.
TEST_F(Subjects, EachGetsAScoreColumnAndFindsItAgainAfterADeletion) {
    add(R"(a"b]; --)");
    subjects.click("cb_3");
    store(R"(INSERT INTO allnewinfo ("a""b]; --") VALUES (85.1))");
    subjects.click("cb_2");
    subjects.click("cb_3");
    add("语文");
    add(R"(a"b]; --)");
    subjects.click("cb_3");
    EXPECT_EQ(said(), "存盘成功！ / 存盘成功！ / 存盘成功！");
    EXPECT_EQ(catalogue(), R"(1|语文; 2|a"b]; --)");
    EXPECT_EQ(stored(R"(SELECT "a""b]; --", 语文 FROM allnewinfo)"), "85.1|");
}

TEST_F(Subjects, ARefusedSaveStoresNothingAndPointsAtTheRow) {
    add("Math");
    subjects.click("cb_3");
    said();
    add("语文");
    add("x");
    const std::pair<QString, std::string> refused[] = {{"", "科目不是为空！"},
                                                       {"班级", "存盘失败！"},
                                                       {"均平均分", "存盘失败！"},
                                                       {"MATH", "存盘失败！"},
                                                       {QString(51, u'长'), "存盘失败！"}};
    for (const auto &[name, notice] : refused) {
        // Clears the highlight of the round before, so that the check below sees only what this
        // save has set.
        subjects.grid("dw_1").highlight({});
        subjects.start_typing("dw_1", 2, "k_mc", name);
        subjects.click("cb_3");
        EXPECT_EQ(said(), notice);
        EXPECT_THAT(subjects.highlighted("dw_1"), ElementsAre(2));
        // If the failed save had left a transaction open, this would store its changes, and the
        // next line would show them.
        sqlca.commit();
        EXPECT_EQ(catalogue() + " " + score_columns(), "1|Math Math");
    }
}

// The rows start as 1 a, 2 b and 3 b. As 1 b the last one repeats the number of the first and the
// name of the second, and only the number is told. As 1 a it repeats both from the same row, and
// both are told.
TEST_F(Subjects, RepeatedNumbersAndNamesAreRefused) {
    for (const char *name : {"a", "b", "b"}) add(name);
    subjects.click("cb_3");
    EXPECT_EQ(said(), "添加科目重复，请校正！");
    subjects.type_cell("dw_1", 2, "k_id", "1");
    subjects.click("cb_3");
    EXPECT_EQ(said(), "编号不能重复，请校正！");
    subjects.type_cell("dw_1", 2, "k_mc", "a");
    subjects.click("cb_3");
    EXPECT_EQ(said(), "编号不能重复，请校正！ / 添加科目重复，请校正！");
    EXPECT_EQ(catalogue() + score_columns(), "");
}

// As if a second copy of the program stored a subject while this one saved its own, numbered 1.
TEST_F(Subjects, ASubjectStoredMeanwhileIsComparedInsideTheSave) {
    struct Case {
        int other_number;
        QString other_name, name;
        std::string reason;
    };
    const Case cases[] = {
        {7, "物理", "物理", "添加科目重复，请校正！"},
        {7, "Art", "art", "“art”与“Art”只有大小写不同。"},
        {1, "化学", "物理", "编号不能重复，请校正！"},
    };
    for (const auto &[other_number, other_name, name, reason] : cases) {
        add(name);
        store_during_next_save("INSERT INTO kcinfo (k_id, k_mc) VALUES (?, ?)", {other_number, other_name});
        subjects.click("cb_3");
        EXPECT_EQ(said(), "存盘失败！") << reason;
        EXPECT_EQ(boxes.back().reason, reason);
        EXPECT_THAT(subjects.highlighted("dw_1"), ElementsAre(0));
        EXPECT_EQ(catalogue() + " / " + score_columns(),
                  std::to_string(other_number) + "|" + other_name.toStdString() + " / ");
        store("DELETE FROM kcinfo");
        // Opened anew on the emptied list, so that the next subject gets the number 1 again.
        subjects.close();
        subjects.open();
    }
}

TEST_F(Subjects, ASubjectInUseIsChangedOrDeletedOnlyAfterAQuestion) {
    store("INSERT INTO xkm_km (x_dxm, x_kmnew) VALUES ('高一', '语文')");
    add("语文");
    subjects.click("cb_3");
    said();
    subjects.type_cell("dw_1", 0, "k_id", "5");
    EXPECT_EQ(said(), "") << "the first change never asks";
    // One answer for each of the next two questions. Later questions, without a prepared answer,
    // are agreed to.
    answers = {false, false};
    subjects.type_cell("dw_1", 0, "k_mc", "国文");
    subjects.click("cb_2");
    EXPECT_EQ(said(), "科目已经被修改,如果修改则其对象的科目将不存在。是否修改？ / "
                      "语文科目已经被对象引用,如果删除将会丢失其对象的科目数据。是否删除？");
    EXPECT_TRUE(boxes.back().cancel_is_default);
    // The refused change puts back the whole row as stored, so the typed number 5 is gone too.
    EXPECT_EQ(subjects.rows("dw_1"), "1|语文");
    subjects.click("cb_2");
    EXPECT_EQ(subjects.rows("dw_1"), "");
}

} // namespace
