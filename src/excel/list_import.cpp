#include "excel/list_import.h"

#include "platform/ui/boxes.h"
#include "platform/value/error.h"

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
