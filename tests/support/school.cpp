/*
 * Fills the test database with a batch and its students, and makes up roster rows. Writes go
 * through the workplace's second connection. Subjects become columns of allnewinfo, so add_batch
 * has to run before add_students stores marks in them.
 */
#include "support/school.h"

#include "data/vocabulary.h"
#include "platform/db/sql.h"

#include <random>

void add_batch(Workplace &program, const Batch &batch) {
    Database &database = program.other;
    // The first batch gets a stamp ending in 10, the next 11. Starting at 10 keeps two digits, so
    // up to 90 stamps sort as text in the order they were made.
    const Value stamp = database.select_value("SELECT '2020-01-01-00-00-' || (10 + count(*)) || ' ' FROM new_bbdx");
    database.execute("INSERT INTO new_bbdx (n_dxm, n_date) VALUES (?, ?)", {batch.name, stamp});
    for (const QString &subject : batch.subjects) {
        database.execute("INSERT INTO xkm_km (x_dxm, x_kmnew, x_date) VALUES (?, ?, ?)", {batch.name, subject, stamp});
        // Batches share subject columns, so a known subject gets neither a second column nor a
        // second number.
        if (database.has_column("allnewinfo", subject)) continue;
        database.execute("INSERT INTO kcinfo SELECT count(*) + 1, ? FROM kcinfo", {subject});
        database.add_column("allnewinfo", subject, {ColumnType::number});
    }
    database.commit();
    make_current(batch);
}

void add_students(Workplace &program, const QStringList &columns, const std::vector<Record> &rows) {
    const QString insert = "INSERT INTO allnewinfo (对象名, " + quoted_list(columns) + ") VALUES (?" +
                           QString(", ?").repeated(columns.size()) + ")";
    for (const Record &row : rows) program.other.execute(insert, Record{vorq.dxm} + row);
    // The rows just inserted are those still without a key. One with 学号 7 and no name becomes 生7.
    program.store(
        "UPDATE allnewinfo SET 主键 = _rowid_, 民族 = coalesce(民族, '空'), 姓名 = coalesce(姓名, '生' || 学号) "
        "WHERE 主键 IS NULL");
}

std::vector<Record> made_up_students(int count, int subjects, int classes) {
    const QString surnames = "赵钱孙李周吴郑王冯陈", given = "子涵欣怡浩然宇轩诗雨梓萱";
    const QStringList groups = {"汉族", "汉族", "汉族", "回族", "苗族", "壮族", no_ethnic_group};
    // The fixed seed is what makes the rows repeat.
    std::mt19937 random(1);
    const auto one_of = [&](const auto &choices) { return QString(choices[random() % choices.size()]); };

    std::vector<Record> rows;
    for (int i = 0; i < count; ++i) {
        const QString surname = one_of(surnames), name = surname + one_of(given) + one_of(given);
        // Classes are dealt in turn: with 3 classes, the first four students get 1, 2, 3, 1. So
        // classes must not be 0.
        Record row{2026000001 + i,
                   name,
                   random() % 2 ? boy_gender : girl_gender,
                   QDate(2010, 1, 1).addDays(i % 365),
                   QString("文昌路%1号").arg(i + 1),
                   surname + "先生",
                   QString::number(13900000000 + i),
                   one_of(groups),
                   one_of(political_statuses),
                   "湖南长沙",
                   "是",
                   "第一中学",
                   1 + i % classes,
                   Value()};
        // Shared by a student's subjects, so that good marks go together. Marks come in halves,
        // from (40 + 0 + 0) / 2 = 20 to (40 + 99 + 59) / 2 = 99.
        const int ability = static_cast<int>(random() % 100);
        for (int subject = 0; subject < subjects; ++subject)
            row += (40 + ability + static_cast<int>(random() % 60)) / 2.0;
        rows.push_back(row);
    }
    return rows;
}
