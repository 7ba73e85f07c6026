#include "data/batch.h"

#include "data/definitions.h"
#include "data/variables.h"
#include "platform/db/sql.h"

namespace {

// Null for a name that no batch has. The window without a register keeps its batches in the subject rows alone.
Value stored_stamp(const QString &name) {
    return sqlca.select_value("SELECT ifnull(n_date, '') FROM new_bbdx WHERE n_dxm = ?1 UNION ALL "
                              "SELECT ifnull(x_date, '') FROM xkm_km WHERE x_dxm = ?1",
                              {name});
}

QStringList stored_subjects(const QString &name) {
    Grid subject_rows(sqlca, d_kmxz());
    subject_rows.retrieve({name});
    return subjects_in(subject_rows);
}

} // namespace

QStringList subjects_in(const Grid &subject_rows) {
    QStringList subjects = subject_rows.texts("x_kmnew");
    subjects.removeAll(QString());
    return subjects;
}

Batch batch_from(const QString &name, const Grid &subject_rows) {
    constexpr int most_subjects = 50;
    Batch batch{name, subjects_in(subject_rows)};
    if (batch.subjects.size() > most_subjects)
        throw Error(QString("一个对象最多只能选择%1个科目，请减少科目！").arg(most_subjects));
    return batch;
}

Batch read_batch(const QString &name, Grid &subject_rows) {
    subject_rows.retrieve({name});
    return batch_from(name, subject_rows);
}

void make_current(const Batch &batch) {
    vorq.dxm = batch.name;
    vorq.kemc = batch.subjects;
    vorq.kms = static_cast<int>(batch.subjects.size());
    vorq.btsql.clear();
    vorq.tjsql.clear();
    for (const QString &subject : batch.subjects) {
        vorq.btsql += "," + quoted(subject);
        vorq.tjsql += " ,sum(" + quoted(subject) + ")/count(班级)";
    }
}

Batch current_batch() {
    return {vorq.dxm, vorq.kemc, stored_stamp(vorq.dxm)};
}

bool is_stored_batch_name(const QString &name) {
    return !stored_stamp(name).is_null();
}

bool is_taken_batch_name(const QString &name, const Value &stored_name) {
    if (stored_name.is_null()) return is_stored_batch_name(name);
    return stored_name != name &&
           (is_stored_batch_name(name) || sqlca.finds_row("SELECT 1 FROM allnewinfo WHERE 对象名 = ? LIMIT 1", {name}));
}

void require_stored(const QString &name, const Value &stamp) {
    if (stamp.is_null() || stored_stamp(name) != stamp) throw Error("对象“" + name + "”已被改名或删除。");
}

void require_registered(const Batch &batch) {
    require_stored(batch.name, batch.stamp);
    // Its scores and totals would no longer be the ones that are stored. Their order counts for nothing here.
    QStringList stored = stored_subjects(batch.name), held = batch.subjects;
    stored.sort();
    held.sort();
    if (stored != held) throw Error("对象“" + batch.name + "”的科目已被修改，请重新打开编班界面。");
}
