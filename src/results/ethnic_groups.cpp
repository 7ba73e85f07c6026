#include "results/ethnic_groups.h"

#include "data/data_folder.h"
#include "data/schema.h"
#include "data/variables.h"
#include "platform/ui/boxes.h"

namespace {

// 班级 and 空族 are columns already, but not a group's.
bool has_own_column(const QString &group) {
    return sqlca.has_column("bj_mz_new", group) && !is_built_in_column("bj_mz_new", group);
}

} // namespace

Definition d_mznew() {
    return {.table = "mzlist", .columns = {{"mzmc"}}, .key = {"mzmc"}};
}

bool register_ethnic_group(Grid &list, const QString &group) {
    // Nothing to write, so no transaction, which would end an export's reading.
    if (list.find("mzmc", group) && has_own_column(group)) return true;
    if (!data_folder_is_writable()) return true; // shown all the same, see ethnicity_layout
    // An export registers the groups before it reads, so this one was stored by another copy in between.
    if (sqlca.is_reading()) throw Error("民族在导出时被别处修改了，请重新导出。");
    bool adding_column = false;
    try {
        sqlca.begin();
        list.retrieve(); // another copy of the program may have registered the group since
        if (!list.find("mzmc", group)) list.append({group});
        list.update();
        adding_column = true;
        if (!has_own_column(group)) sqlca.add_column("bj_mz_new", group, {ColumnType::number});
        adding_column = false;
        sqlca.commit();
        return true;
    } catch (const DatabaseError &error) {
        sqlca.rollback();
        if (adding_column)
            notify("名族列构建失败", error.text());
        else
            warn("提示信息", "名族添加失败！", error.text());
        return false;
    }
}

Definition ethnicity_layout(const QStringList &groups) {
    Definition layout{.table = "bj_mz_new",
                      .columns = columns_named(QStringList{"班级"} + groups + QStringList{"空族"})};
    // A read-only folder keeps a new group from its own column; it is a count like 空族, whose column it borrows.
    for (Column &column : layout.columns)
        if (!sqlca.has_column(layout.table, column.name)) column.source = "空族";
    return layout;
}
