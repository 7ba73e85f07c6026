/*
 * Recognizes an examinee taken from a list in the database again, and exchanges the places of two.
 * The updates run in the transaction that execute opens, and the caller has to commit it or roll
 * it back.
 */
#include "exam/stored_examinee.h"

#include "data/variables.h"

namespace exam {
namespace {

void give_place(const StoredExaminee &taker, const StoredExaminee &giver) {
    const Record arguments{giver.room, giver.seat, taker.row_id};
    if (sqlca.execute("UPDATE exam SET 考场号 = ?, 座号 = ? WHERE rowid = ?", arguments) != 1)
        throw Error("考生的考场和座号没有写入。");
}

} // namespace

// Number and name notice a row id that has been given to someone else since.
Record identity_of(const Grid &list, int row) {
    return {list.row_id(row), list.stored(row, "学号"), list.stored(row, "姓名")};
}

std::optional<StoredExaminee> look_up(const Record &identity, const QString &batch) {
    if (identity.isEmpty()) return {};
    // IS lets a missing number or name match itself; with = such an examinee would not be found.
    const auto found = sqlca.select("SELECT rowid, 学号, 考场号, 座号 FROM exam "
                                    "WHERE rowid = ? AND 学号 IS ? AND 姓名 IS ? AND 考试对象名 = ?",
                                    identity + Record{batch});
    if (found.empty()) return {};
    const Record &row = found.front();
    return StoredExaminee{row[0], row[1], row[2], row[3]};
}

// Both places come from the records read beforehand, so the first update cannot disturb the
// second.
void exchange_places(const StoredExaminee &first, const StoredExaminee &second) {
    give_place(first, second);
    give_place(second, first);
}

} // namespace exam
