/*
 * Edits batches in dw_1, saves them with cb_3 and compares the stored batches and examinees with
 * what should be there, as one text. Rows meant to be on show are stored before the window opens,
 * since it reads the register at that point. Changes of a second copy come afterwards, through
 * store before the save begins or through store_during_next_save while it waits. A call of said
 * also clears what was said, so an expectation covers the messages since the call before.
 */
#include "exam_test.h"

namespace {

// The rows are 乙 and 甲, whose stamps are equal, and then 期末 and 期中.
class ExamRegister : public ExamTest {
protected:
    ExamRegister() {
        // Equal stamps mean that a stamp alone cannot tell these two rows apart.
        store("INSERT INTO exam_dxm VALUES ('乙', '3'), ('甲', '3')");
        store("INSERT INTO exam (考试对象名, 姓名) VALUES ('甲', 'a'), ('乙', 'b')");
        batches.open();
    }

    // The row is looked up by the name it shows now, so a batch that was renamed before is
    // addressed by its latest name.
    void rename(const QString &from, const QString &to) { batches.type_cell("dw_1", row_of(from), "exam_dxm", to); }
    void remove(const QString &name) {
        // cb_2 deletes the current row, so the click on the cell has to come first.
        batches.click_cell("dw_1", row_of(name));
        batches.click("cb_2");
    }
    // The register's own rows, and the batches of the examinees a and b.
    std::string save() {
        // The first two rowids belong to 期末 and 期中, and a and b are the examinees without a 学号.
        // Sorting makes the text independent of the order of writing.
        batches.click("cb_3");
        return stored("SELECT exam_dxm FROM exam_dxm WHERE rowid > 2 ORDER BY 1") + " with " +
               stored("SELECT 姓名, 考试对象名 FROM exam WHERE 学号 IS NULL ORDER BY 1");
    }
    // value() throws for a name that is not on show, so a mistyped name cannot edit another row.
    int row_of(const QString &name) { return batches.grid("dw_1").find("exam_dxm", name).value(); }
};

TEST_F(ExamRegister, ExamineesFollowTheirBatchThroughEveryRename) {
    // Together the three renames swap the names by way of 丙. Examinees moved one rename at a time
    // in the table could end up merged, so a must arrive at 乙 and b at 甲.
    rename("甲", "丙");
    rename("乙", "甲");
    rename("丙", "乙");
    // 丙 is the name that the last renamed row had before its edit.
    EXPECT_EQ(vorq.ksdx, "丙");
    EXPECT_EQ(save(), "乙; 甲 with a|乙; b|甲");
    rename("甲", "丙");
    // A changed stamp and a rename go into the same save. One of the two equal stamps becomes 9
    // and the other stays 3, so just one row was written.
    batches.type_cell("dw_1", 0, "exam_date", "9");
    EXPECT_EQ(save(), "丙; 乙 with a|乙; b|丙");
    EXPECT_EQ(stored("SELECT exam_date FROM exam_dxm ORDER BY 1"), "1; 2; 3; 9");
}

TEST_F(ExamRegister, ExamineesAreNeitherMergedNorLeftWithoutAName) {
    rename("甲", "乙");
    EXPECT_EQ(save(), "乙; 甲 with a|甲; b|乙");
    // The refused name is still in the window, so 乙 now stands there twice. The lookup finds the
    // first, which is the row of b.
    rename("乙", "");
    EXPECT_EQ(save(), "乙; 甲 with a|甲; b|乙");
    EXPECT_EQ(said(), "考试对象“乙”与“甲”都已经有数据，名称不能相同！ / 考试对象“乙”已经有数据，名称不能为空！");

    store("INSERT INTO exam (考试对象名) VALUES ('无主')");
    // The emptied name is held as a null, and Value() finds that row.
    batches.type_cell("dw_1", *batches.grid("dw_1").find("exam_dxm", Value()), "exam_dxm", "无主");
    batches.click("cb_3");
    EXPECT_THAT(said(), HasSubstr("名称不能相同！")) << "nor with examinees whose name no batch has";
}

TEST_F(ExamRegister, ExamineesWhoseNameNoBatchHasAreJoinedByNoNewBatch) {
    store("INSERT INTO exam (考试对象名, 姓名) VALUES ('无主', 'c')");
    // The new row is inserted at the top, which is why it is addressed as row 0.
    batches.click("cb_1");
    batches.type_cell("dw_1", 0, "exam_dxm", "无主");
    EXPECT_EQ(save(), "乙; 甲 with a|甲; b|乙; c|无主");
    EXPECT_EQ(said(), "考试对象“无主”已经有数据，不能再有同名的考试对象！");
}

TEST_F(ExamRegister, ADeletedBatchTakesItsOwnExamineesAlong) {
    // Only the first question is answered with no. 甲 therefore stays and can be renamed, and the
    // second question, which names it 丙, is answered with yes.
    answers = {false};
    remove("甲");
    rename("甲", "丙");
    remove("丙");
    EXPECT_EQ(said(), "此对象已经有数据，是否删除对象 '甲'? / 此对象已经有数据，是否删除对象 '丙'?");
    // b moves to the name that a had in the table. The deletion must take a and spare b, although
    // both are stored under 甲 at some time.
    rename("乙", "甲");
    batches.click("cb_1");
    batches.click("cb_2");
    EXPECT_EQ(said(), "") << "a new batch has no examinees, whichever was clicked last";
    EXPECT_EQ(save(), "甲 with b|甲");
}

// A second copy stores examinees under the batch after it was deleted here without a question: once before the save
// begins, and once while it waits for the lock.
TEST_F(ExamRegister, ABatchDeletedWithoutAQuestionTakesNoExamineesAlongThatCameSince) {
    store("INSERT INTO exam_dxm VALUES ('空', '4')");
    const std::string notice = "考试对象“空”已经有数据，请重新打开本窗口再删除。";
    for (const bool waits : {false, true}) {
        // Removes the examinee that the round before left, so that 空 is empty again when the
        // window reads it and its deletion raises no question.
        store("DELETE FROM exam WHERE 考试对象名 = '空'");
        batches.close();
        batches.open();
        remove("空");
        if (waits) {
            store_during_next_save("INSERT INTO exam (考试对象名, 姓名) VALUES ('空', 'c')");
        } else {
            store("INSERT INTO exam (考试对象名, 姓名) VALUES ('空', 'c')");
        }
        EXPECT_EQ(save(), "乙; 甲; 空 with a|甲; b|乙; c|空");
        // A refusal before the save begins is a message of its own. One found under the lock comes
        // as the reason of a failed save.
        EXPECT_EQ(boxes.back().text + " " + boxes.back().reason, waits ? "存盘失败！ " + notice : notice + " ");
    }
    said();
    batches.close();
    batches.open();
    // The reopened window knows of c, so it asks, and after a yes the examinee goes with the
    // batch.
    remove("空");
    EXPECT_EQ(save(), "乙; 甲 with a|甲; b|乙");
    EXPECT_EQ(said(), "此对象已经有数据，是否删除对象 '空'? / 存盘成功！");
}

TEST_F(ExamRegister, AStoredNamesakeKeepsTheExaminees) {
    for (const bool deletes : {true, false}) {
        // The register now has two rows named 甲. Examinees refer to a batch by name, so they stay
        // with the stored row that keeps the name when the other is deleted or renamed.
        store("INSERT INTO exam_dxm VALUES ('甲', ?)", {deletes ? "4" : "5"});
        batches.close();
        batches.open();
        EXPECT_EQ(save(), "乙; 甲; 甲 with a|甲; b|乙");
        if (deletes) {
            remove("甲");
        } else {
            rename("甲", "丙");
        }
        // After the rename 丙 sorts in front of the other rows, so only the end of the text is the
        // same in both rounds.
        EXPECT_THAT(save(), testing::EndsWith("乙; 甲 with a|甲; b|乙"));
    }
}

// While the save waits for the lock, a second copy stores the examinee c under 丙: as the batch that it stored before,
// or under a name that no batch has.
TEST_F(ExamRegister, ExamineesStoredWhileTheSaveWaitsAreJoinedByNoOtherBatch) {
    struct Case {
        // Stored before the window opens. It is null if the other copy has made no batch 丙.
        QString batch_of_the_other_copy;
        std::function<void()> edit;
        std::string reason, register_rows;
    };
    const Case cases[] = {
        {"INSERT INTO exam_dxm VALUES ('丙', '4')",
         [this] {
             batches.click("cb_1");
             batches.type_cell("dw_1", 0, "exam_dxm", "丙");
         },
         "考试对象“丙”已经有数据，不能再有同名的考试对象！", "丙; 乙; 甲"},
        {{}, [this] { rename("甲", "丙"); }, "考试对象“丙”与“甲”都已经有数据，名称不能相同！", "乙; 甲"},
    };
    for (const auto &[batch_of_the_other_copy, edit, reason, register_rows] : cases) {
        store("DELETE FROM exam_dxm WHERE exam_dxm = '丙'");
        store("DELETE FROM exam WHERE 考试对象名 = '丙'");
        if (!batch_of_the_other_copy.isEmpty()) store(batch_of_the_other_copy);
        batches.close();
        batches.open();
        // Nobody is stored under 丙 yet, so the edit itself meets no objection. The clash arises
        // while the save waits, and only a check under the lock can find it.
        edit();
        store_during_next_save("INSERT INTO exam (考试对象名, 姓名) VALUES ('丙', 'c')");
        EXPECT_EQ(save(), register_rows + " with a|甲; b|乙; c|丙");
        EXPECT_EQ(boxes.back().text + " " + boxes.back().reason, "存盘失败！ " + reason);
    }
}

// A second copy makes a new 丙 after the window read the register: before the save begins, and while it waits for
// the lock.
TEST_F(ExamRegister, ARenameIsCheckedAgainstTheNamesAsStored) {
    const std::string notice = "考试对象“丙”已经有数据，不能再有同名的考试对象！";
    for (const bool waits : {false, true}) {
        store("DELETE FROM exam_dxm WHERE exam_dxm = '丙'");
        batches.close();
        batches.open();
        rename("甲", "丙");
        // The new 丙 has no examinees, but 甲 has, and a would then belong to two batches of one
        // name.
        const QString other_copy = "INSERT INTO exam_dxm VALUES ('丙', '4')";
        if (waits) {
            store_during_next_save(other_copy);
        } else {
            store(other_copy);
        }
        EXPECT_EQ(save(), "丙; 乙; 甲 with a|甲; b|乙");
        EXPECT_EQ(boxes.back().text + " " + boxes.back().reason, waits ? "存盘失败！ " + notice : notice + " ");
    }
}

// A second copy deletes 甲 and makes it again with the same examinee, which gives it a new stamp: before the save
// begins, and while it waits for the lock.
TEST_F(ExamRegister, ADeletionLeavesTheExamineesOfANamesakeMadeMeanwhile) {
    for (const QString stamp : {"4", "5"}) {
        batches.close();
        batches.open();
        remove("甲");
        // The update leaves the rowid and the name as they were, so the stamp is all that tells
        // the new 甲 from the deleted one. The save succeeds and deletes neither the row nor a.
        const QString other_copy = "UPDATE exam_dxm SET exam_date = ? WHERE exam_dxm = '甲'";
        if (stamp == "5") {
            store_during_next_save(other_copy, {stamp});
        } else {
            store(other_copy, {stamp});
        }
        EXPECT_EQ(save(), "乙; 甲 with a|甲; b|乙");
    }
    EXPECT_EQ(said(),
              "此对象已经有数据，是否删除对象 '甲'? / 存盘成功！ / 此对象已经有数据，是否删除对象 '甲'? / 存盘成功！");
}

TEST_F(ExamRegister, NoBatchThatHasExamineesGetsANewNamesake) {
    store("INSERT INTO exam_dxm VALUES ('空', '4')");
    batches.close();
    batches.open();
    // The number is kept because two rows are named 空 after the rename, and a lookup by name could
    // find the wrong one.
    const int filled = row_of("甲");
    rename("甲", "空");
    EXPECT_EQ(save(), "乙; 甲; 空 with a|甲; b|乙");
    batches.type_cell("dw_1", filled, "exam_dxm", "甲");
    batches.click("cb_1");
    batches.type_cell("dw_1", 0, "exam_dxm", "乙");
    EXPECT_EQ(save(), "乙; 甲; 空 with a|甲; b|乙");
    // Neither batch named 空 has examinees, so the two may share the name.
    batches.type_cell("dw_1", 0, "exam_dxm", "空");
    EXPECT_EQ(save(), "乙; 甲; 空; 空 with a|甲; b|乙");
    EXPECT_EQ(said(), "考试对象“空”已经有数据，不能再有同名的考试对象！ / "
                      "考试对象“乙”已经有数据，不能再有同名的考试对象！ / 存盘成功！");
}

TEST_F(ExamRegister, AFailedSaveStoresNothingAndCanBeRepeated) {
    remove("乙");
    rename("甲", "丙");
    said();
    // Whichever of the two writes is refused, both tables must be as before, so they belong to one
    // transaction.
    for (const char *write : {"UPDATE ON exam", "UPDATE ON exam_dxm"}) {
        refuse(write);
        EXPECT_EQ(save(), "乙; 甲 with a|甲; b|乙");
        allow_writes();
    }
    // No edit is repeated here: the deletion and the rename have stayed pending through both
    // failures.
    EXPECT_EQ(save(), "丙 with a|丙");
    EXPECT_EQ(said(), "存盘失败！ / 存盘失败！ / 存盘成功！");
    EXPECT_EQ(batches.rows("dw_1"), "丙|3; 期末|2; 期中|1");
}

} // namespace
