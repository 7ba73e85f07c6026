#include "distribution/workers.h"

#include "data/variables.h"
#include "distribution/dealing.h"
#include "distribution/statistics_grids.h"
#include "distribution/stored_students.h"
#include "distribution/subject_priority.h"
#include "platform/ui/boxes.h"
#include "platform/ui/saving.h"

DistributionWorkers::DistributionWorkers(Panel &window, const Batch &batch, Grid &roster, Label &status, Worker &unlock)
    : window(window), batch(batch), roster(roster), status(status), unlock(unlock) {
    window.worker("cb_12", "开始编班", [this] { distribute(); });
    window.worker("cb_25", "none", [this] { balance(); });
    window.worker("cb_26", "none", [this] {
        if (balance()) finish();
    });

    window.worker("boy", "none", [this] { load_gender(dw_2, boy_gender); });
    window.worker("girl", "none", [this] { load_gender(dw_4, girl_gender); });
    window.worker("cb_19", "low", [this] { load_class(dw_8, in_class(vorq.maxbj), "性别 A, 总分 D "); });
    window.worker("cb_20", "uper", [this] { load_class(dw_9, in_class(vorq.minbj), "性别 A, 总分 D "); });
    window.worker("cb_24", "sort", [this] {
        load_class(dw_10, {"班级 = ? AND 性别 LIKE ?", {vorq.sortbj, vorq.sex}}, " 总分 D");
    });
    window.worker("cb_27", "none", [this] { show_class_statistics(dw_11, dw_12, this->batch); });
    window.worker("cb_28", "none", [this] { search_widest_spread(dw_11, this->batch.subjects); });
    window.worker("cb_13", "none");
}

void DistributionWorkers::distribute() {
    if (vorq.bs <= 0) return warn("提示信息", "请设置编班条件！");
    qsizetype left_out = 0;
    const auto deal_and_exchange = [&](std::vector<Student> &students) {
        left_out = std::ranges::count_if(students, std::not_fn(is_gender), &Student::gender);
        deal(students, vorq.bs, draw_by_clock);
        publish_spread(exchange_pass(students).last, batch.subjects);
        vorq.bjs = static_cast<int>(sum_up_classes(students).size());
    };
    if (reassign(deal_and_exchange, "正在编班，请稍等！")) finish(left_out_note(left_out));
}

bool DistributionWorkers::balance() {
    const int first_column = first_subject_column();
    std::vector<int> subjects;
    for (const int column : vorq.phkm)
        if (column - first_column < batch.subjects.size()) subjects.push_back(column - first_column);

    return reassign([&](std::vector<Student> &students) {
        const auto [accepted, last] = balance_by_subjects(students, subjects, vorq.bs);
        vorq.sex = "%";
        vorq.sortbj = vorq.bs;
        if (accepted) {
            vorq.gfb = accepted->high;
            vorq.dfb = accepted->low;
        }
        if (last) {
            vorq.maxbj = last->high;
            vorq.minbj = last->low;
            vorq.maxkmmc = first_column + last->subject;
        }
    });
}

// One reading, one writing, one transaction: every student gets the new class, or none does.
bool DistributionWorkers::reassign(const std::function<void(std::vector<Student> &)> &rule,
                                   const QString &status_text) {
    const auto write = [&] {
        const Announcement announced(&status, status_text);
        require_registered(batch);
        StoredStudents stored(batch);
        rule(stored.students);
        stored.send_classes();
    };
    if (!commit_or_report(sqlca, write)) return false;
    roster.sort("班级 A");
    return true;
}

void DistributionWorkers::finish(const QString &note) {
    {
        const Announcement announced(&status, "编班完成！");
        notify("提示", "编班完成!", note);
    }
    roster.retrieve_again();
    unlock.fire();
}

void DistributionWorkers::load_gender(Grid &grid, const QString &gender) const {
    build_student_grid(grid, batch, {"性别 = ?", {gender}}, "总分 D");
}

void DistributionWorkers::load_class(Grid &grid, const StudentFilter &filter, const QString &sort) const {
    if (build_student_grid(grid, batch, filter, sort)) grid.set_current(grid.count() - 1);
}
