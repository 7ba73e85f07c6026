#include "excel/list_import.h"

#include "platform/ui/boxes.h"
#include "platform/value/error.h"

namespace {

int filled_rows_from(const workbook::Cells &cells, int row, const excel::ReadColumns &is_read) {
    int count = 0;
    for (int counted = 0; const auto &[position, cell] : cells.from_row(row)) {
        // A formula without a result shows nothing either.
        if (position.row == counted || !is_read(position.column) || cell.is_blank() ||
            cell.kind == workbook::Kind::uncalculated)
            continue;
        counted = position.row;
        ++count;
    }
    return count;
}

// A row that ends the list unnoticed would drop all the students below it, such as a whole class after a blank row.
QString unread_rows_note(const workbook::Cells &cells, int end_of_list, const excel::ReadColumns &is_read) {
    const int unread = filled_rows_from(cells, end_of_list, is_read);
    if (unread == 0) return {};
    return QString("第%1行没有学号，导入到此为止；这一行及以下还有%2行数据没有导入。")
        .arg(QString::number(end_of_list), QString::number(unread));
}

} // namespace

std::optional<QString> excel::choose_list() {
    return choose_file_to_open("选择文件 ");
}

std::optional<workbook::Cells> excel::read_list(const QString &path, Label *status) {
    try {
        const Announcement announced(status, "正在导入数据...");
        return workbook::read_first_sheet(path);
    } catch (const Error &error) {
        warn("提示", "数据导入失败！\n" + error.text());
        return {};
    }
}

QString excel::import_notes(const workbook::Cells &cells, int end_of_list, const ReadColumns &is_read,
                            const UnreadableCells &unreadable) {
    QStringList notes{unread_rows_note(cells, end_of_list, is_read), unreadable.summary()};
    notes.removeAll(QString());
    return notes.join(u'\n');
}
