#include "data/schema.h"

#include "platform/db/sql.h"

#include <algorithm>

namespace {

constexpr ColumnType whole{ColumnType::whole}, real{ColumnType::number}, date{ColumnType::date};
constexpr ColumnType two_decimals{.kind = ColumnType::number, .decimals = 2};

constexpr ColumnType text(int length) {
    return {ColumnType::text, length};
}

struct TableColumn {
    QString name;
    ColumnType type;
};

struct Table {
    QString name;
    std::vector<TableColumn> columns;
    QString batch_column; // indexed: nearly every query asks for one batch
    QString unique_column;
};

// clang-format off
const std::vector<Table> tables = {
    // Users: name, password hash, 1 if the user may maintain users, number.
    {"userinfo", {{"u_yhm", text(50)}, {"u_mm", text(255)}, {"flag", whole}, {"u_id", whole}}},
    // The subject catalogue: number, name.
    {"kcinfo", {{"k_id", whole}, {"k_mc", text(50)}}},
    // Class-assignment batches: name, unused, creation stamp.
    {"new_bbdx", {{"n_dxm", text(50)}, {"n_id", whole}, {"n_date", text(100)}}, "n_dxm"},
    // A batch's subjects: two unused numbers, batch, subject, the batch's stamp, unused.
    {"xkm_km", {{"x_xh", whole}, {"x_id", whole}, {"x_dxm", text(50)}, {"x_kmnew", text(50)}, {"x_date", text(100)},
                {"x_km", text(20)}}, "x_dxm"},
    // Students. The last four columns stay empty and only lend their types to the statistics. Each subject adds one.
    {"allnewinfo", {{"主键", whole}, {"学号", whole}, {"姓名", text(20)}, {"对象名", text(50)}, {"性别", text(4)},
                    {"出生年月", date}, {"家庭地址", text(50)}, {"监护人", text(20)}, {"监护人联系方式", text(20)},
                    {"民族", text(20)}, {"政治面貌", text(10)}, {"籍贯", text(255)}, {"是否走读", text(255)},
                    {"来源学校", text(255)}, {"班级", whole}, {"总分", two_decimals},
                    {"男生人数", whole}, {"女生人数", whole}, {"总人数", whole}, {"均平均分", real}}, "对象名", "主键"},
    // The ethnic groups met so far.
    {"mzlist", {{"mzmc", text(50)}}},
    // The layout of the ethnicity statistics, without rows. Each ethnic group adds a column.
    {"bj_mz_new", {{"班级", whole}, {"空族", whole}}},
    // Examination batches: name, creation stamp.
    {"exam_dxm", {{"exam_dxm", text(50)}, {"exam_date", text(100)}}, "exam_dxm"},
    // Examinees.
    {"exam", {{"考试对象名", text(100)}, {"考号", text(100)}, {"学号", whole}, {"姓名", text(100)}, {"性别", text(50)},
              {"考场号", whole}, {"座号", whole}, {"地（市）", text(100)}, {"县（区）", text(100)}, {"学校", text(100)},
              {"班级", whole}, {"成绩", two_decimals}}, "考试对象名"},
};
// clang-format on

const std::vector<TableColumn> &columns_of(const QString &table) {
    return std::ranges::find(tables, table, &Table::name)->columns;
}

QStringList built_in_columns(const QString &table) {
    QStringList names;
    for (const TableColumn &column : columns_of(table)) names += column.name;
    return names;
}

} // namespace

void create_tables(Database &database) {
    for (const Table &table : tables) {
        QStringList columns;
        for (const auto &[name, type] : table.columns)
            columns += type.declaration(name) + (name == table.unique_column ? " UNIQUE" : "");
        database.execute("CREATE TABLE " + quoted(table.name) + " (" + columns.join(", ") + ")");
        if (table.batch_column.isEmpty()) continue;
        database.execute("CREATE INDEX " + quoted(table.name + "_by_batch") + " ON " + quoted(table.name) + " (" +
                         quoted(table.batch_column) + ")");
    }
}

std::optional<QString> missing_table(Database &database) {
    for (const Table &table : tables)
        if (!database.has_column(table.name, table.columns.front().name)) return table.name;
    return {};
}

QStringList fixed_student_columns() {
    const QStringList all = built_in_columns("allnewinfo");
    return all.first(all.indexOf("总分") + 1);
}

ColumnType student_column_type(const QString &column) {
    const auto &columns = columns_of("allnewinfo");
    const auto found = std::ranges::find(columns, column, &TableColumn::name);
    return found == columns.end() ? real : found->type;
}

bool is_built_in_column(const QString &table, const QString &column) {
    return built_in_columns(table).contains(column);
}
