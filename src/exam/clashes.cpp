#include "exam/clashes.h"

#include <QHash>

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

std::optional<Clash> first_clash(const Examinees &examinees) {
    std::optional<Clash> earliest;
    QHash<QString, int> first_holders;
    for (int row = 0; row < std::ssize(examinees); ++row) {
        for (const QString &claim : claims(examinees[row])) {
            const int holder = first_holders.value(claim, row);
            if (holder == row)
                first_holders.insert(claim, row);
            else if (!earliest || holder < earliest->first_row)
                earliest = Clash{holder, row, claim};
        }
    }
    return earliest;
}

} // namespace exam
