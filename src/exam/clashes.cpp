#include "exam/clashes.h"

#include "platform/grid/claims.h"

namespace exam {
namespace {

// What the examinee must share with nobody, each as the notice that a second holder causes. The first weighs most.
QStringList claims(const Examinee &examinee) {
    QStringList notices;
    if (!examinee.exam_number.isEmpty())
        notices += "考号" + examinee.exam_number + "重复，你可以手动修改或者重新生成！";
    if (examinee.room && examinee.seat.value_or(0) != 0)
        notices += "第" + QString::number(*examinee.room) + "考场的" + QString::number(*examinee.seat) +
                   "座号相同不能保存，请修改在保存！";
    if (examinee.student_number.value_or(0) != 0)
        notices += "学号" + QString::number(*examinee.student_number) + "重复，你可以手动修改在保存！";
    return notices;
}

} // namespace

std::optional<Clash> first_clash(const std::vector<Prospect> &examinees) {
    std::vector<RowClaims> rows;
    for (const auto &[examinee, is_checked] : examinees) rows.push_back({claims(examinee), is_checked});
    const auto shared = first_shared_claim(rows);
    if (!shared) return {};
    return Clash{shared->first_row, shared->second_row, shared->claim};
}

} // namespace exam
