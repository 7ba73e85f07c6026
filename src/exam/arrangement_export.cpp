#include "exam/arrangement_export.h"

#include "data/variables.h"
#include "excel/template_copy.h"
#include "platform/ui/boxes.h"

namespace exam {
namespace {

void write_sheet(workbook::Sheet &sheet, const QString &title, const Grid &examinees) {
    const QStringList headings = examinee_columns();
    sheet.set(1, 1, title);
    excel::write_row(sheet, 2, headings);
    for (const int row : examinees.rows())
        excel::write_row(sheet, row + 3, examinees.record(row) | std::views::take(headings.size()));
}

// Sets maxkch to the batch's last room, and says why the rooms up to it can have no sheets.
std::optional<QString> count_rooms(const QString &batch) {
    vorq.maxkch = sqlca.select_value("SELECT max(考场号) FROM exam WHERE 考试对象名 = ?", {batch}).whole_or_zero();
    if (vorq.maxkch < 1) return "考试对象中没有考场或考场没设置!";
    if (vorq.maxkch >= workbook::max_sheets) return QString("考场号%1过大，不能导出!").arg(vorq.maxkch);
    return {};
}

} // namespace

void ArrangementExport::run(const QString &batch) {
    const auto order = order_of(vorq.ksdcflag);
    excel::copy_template({.file_name = order ? batch + order->file_suffix : QString(),
                          .checks = [&] { return is_wanted(batch); },
                          .fill = [&](workbook::Book &book) { return fill(book, batch); },
                          .completion = "文件导出完成!",
                          .status = &st_2});
}

bool ArrangementExport::is_wanted(const QString &batch) {
    if (batch.isEmpty()) {
        notify("提示", "请选择需要导出excel的考试对象！");
        return false;
    }
    // The picker offers the batches as they were when the window opened.
    if (!is_registered(batch)) {
        notify("提示", no_longer_registered(batch));
        return false;
    }
    lists.show_all_rooms_of(batch);
    if (lists.dw_1.empty()) notify("提示", "所选对象没数据！");
    return !lists.dw_1.empty() && ask("提示", "是否导入" + batch + "到excel？", Default::ok);
}

bool ArrangementExport::fill(workbook::Book &book, const QString &batch) {
    // The rooms and their examinees as one state of the database, which another copy of the program may be changing.
    const auto objection = [&] {
        const Reading reading(sqlca);
        auto found = count_rooms(batch);
        if (found) return found;
        lists.dw_1.set_sort(order_of(vorq.ksdcflag).value_or(by_room).sort);
        lists.show_all_rooms_of(batch);
        lists.dw_3.retrieve({batch, 0}); // empties it
        return found;
    }();
    if (objection) {
        notify("提示", *objection);
        return false;
    }
    add_room_sheets(book);
    const QString ending = "总明细";
    write_sheet(book.add_sheet(workbook::fit_sheet_name(batch, ending)), batch + ending, lists.dw_1);
    return true;
}

// From one reading of the batch, and the last room first, because each new sheet goes in front.
void ArrangementExport::add_room_sheets(workbook::Book &book) {
    std::map<Value, std::vector<int>> rows_by_room;
    for (const int row : lists.dw_1.rows()) rows_by_room[lists.dw_1.at(row, "考场号")].push_back(row);
    for (qint64 room = vorq.maxkch; room >= 1; --room) {
        dw_4.clear();
        for (const int row : rows_by_room[room]) dw_4.append(lists.dw_1.record(row));
        const QString name = "第" + QString::number(room) + "考场";
        write_sheet(book.add_sheet(name), name + "安排表", dw_4);
    }
}

} // namespace exam
