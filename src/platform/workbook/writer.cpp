#include "platform/workbook/writer.h"

#include "platform/workbook/blank_sheet.h"
#include "platform/workbook/draft.h"

#include <QSet>

namespace workbook {
namespace {

const Container &as_template(const Container &container) {
    require(!container.is_zip(), "模板必须是 Excel 97-2003 工作簿(.xls)，请先用 Excel 或 WPS 将它另存为该格式。");
    return container;
}

// Tabs that lead to the same records would multiply them in the saved file.
void check_sheets_are_apart(const XlsFile &file) {
    std::size_t size = 0;
    for (std::size_t tab = 0; tab < file.tabs.size(); ++tab) {
        for (const Record &record : file.sheet(tab)) size += record.raw.size();
        require(size <= file.stream.size());
    }
}

} // namespace

struct Book::State {
    explicit State(const QString &path) : container(path) {}

    const Container container;
    Draft draft{as_template(container)};
    const Bytes blank = blank_sheet(draft.file);
    QSet<QString> folded_names;
};

Book::Book(const QString &path) : state(std::make_unique<State>(path)) {
    check_sheets_are_apart(state->draft.file);
    for (const Tab &tab : state->draft.file.tabs) state->folded_names.insert(tab.name.toCaseFolded());
}

Book::~Book() = default;

Sheet &Book::first_sheet() {
    Draft &draft = state->draft;
    if (!draft.added.empty() && draft.place <= draft.file.first_worksheet) return draft.added.front().sheet;
    if (!draft.first_worksheet)
        draft.first_worksheet.emplace(draft.file.sheet(draft.file.first_worksheet), draft.strings, draft.styles);
    return *draft.first_worksheet;
}

Sheet &Book::add_sheet(const QString &name) {
    Draft &draft = state->draft;
    check_sheet_name(name);
    if (state->folded_names.contains(name.toCaseFolded())) throw Error(QString("工作表名称“%1”已被使用。").arg(name));
    if (draft.file.tabs.size() + draft.added.size() >= max_sheets)
        throw Error(QString("一个工作簿最多只能有 %1 个工作表。").arg(max_sheets));
    state->folded_names.insert(name.toCaseFolded());
    return draft.added.emplace_front(name, read_substream(state->blank), draft.strings, draft.styles).sheet;
}

QByteArray Book::bytes() const {
    return state->container.with_stream(workbook_stream, assemble(state->draft));
}

} // namespace workbook
