#include "data/batch.h"

#include "data/variables.h"
#include "platform/db/sql.h"

Batch batch_from(const QString &name, const Grid &subject_rows) {
    constexpr int most_subjects = 50;
    Batch batch{name};
    for (const Value &subject : subject_rows.values("x_kmnew"))
        if (!subject.is_empty()) batch.subjects += subject.text();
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
    return {vorq.dxm, vorq.kemc};
}
