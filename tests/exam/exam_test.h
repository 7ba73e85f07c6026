#pragma once

#include "support/window_test.h"

#include <QScrollArea>
#include <QScrollBar>

// Two batches, 期中 and 期末, with the same four students in two rooms. Tests work on 期末; 期中 must stay as it is.
class ExamTest : public WindowTest {
protected:
    ExamTest() {
        store("INSERT INTO exam_dxm VALUES ('期中', '1'), ('期末', '2')");
        store("INSERT INTO exam (考试对象名, 考号, 学号, 姓名, 性别, 考场号, 座号, 成绩) SELECT exam_dxm, students.* "
              "FROM exam_dxm, (VALUES ('K4', 430102000001, '甲', '男', 1, 1, 60), ('K3', 2, '乙', '女', 1, 2, 85.5), "
              "('K2', 3, '丙', '男', 2, 1, 70), ('K10', 4, '丁', '女', 2, 2, NULL)) AS students ORDER BY exam_date");
        bystanders = other_batch();
    }
    ~ExamTest() override { EXPECT_EQ(other_batch(), bystanders); }

    std::string places() {
        return stored("SELECT 姓名, 考场号, 座号 FROM exam WHERE 考试对象名 = '期末' ORDER BY rowid");
    }

    const std::string as_arranged = "甲|1|1; 乙|1|2; 丙|2|1; 丁|2|2";
    const Driver list{"w_exam"}, batches{"w_newksdx"}, query{"w_queryexam"}, order{"w_ksdcxx"};

private:
    std::string other_batch() { return stored("SELECT * FROM exam WHERE 考试对象名 = '期中'"); }

    std::string bystanders;
};
