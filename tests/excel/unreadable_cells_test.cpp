/*
 * Passes cells to UnreadableCells::read together with the type of their column, and compares the
 * value returned and the summary. A filled cell that the type cannot hold gives a null and is
 * counted, while a blank one gives a null without being counted. The object adds up over its
 * calls, so the summary is asked for after the last one.
 */
#include "excel/unreadable_cells.h"

#include <gtest/gtest.h>

namespace {

using workbook::Cell;
using workbook::Kind;

// A ColumnType made without a kind is text.
constexpr ColumnType text{}, whole{ColumnType::whole}, number{ColumnType::number}, date{ColumnType::date};

struct Case {
    Cell cell;
    ColumnType type;
    Value held;
};

// Each case on a row of its own, from row 2 on.
std::string read_all(excel::UnreadableCells &unreadable, const std::vector<Case> &cases) {
    // Collects the rows whose value differs from the expected one, so an empty result means that
    // all cases hold.
    std::string failures;
    for (int row = 2; const Case &with : cases) {
        if (!(unreadable.read(with.cell, with.type, row, "列" + QString::number(row)) == with.held))
            failures += " " + std::to_string(row);
        ++row;
    }
    return failures;
}

TEST(UnreadableCells, CountsFilledCellsThatTheirColumnCannotHold) {
    excel::UnreadableCells unreadable;
    // Nothing is converted by halves: "85分" does not become 85, nor 2.5 a whole number. All ten
    // cells count, and the summary places the first at row 2, where the numbering starts.
    EXPECT_EQ(read_all(unreadable,
                       {
                           {{Kind::text, "85分"}, number, {}},
                           {{Kind::text, "3班"}, whole, {}},
                           {{Kind::text, "8/8/2008"}, date, {}},
                           {{Kind::number, 39668.0}, date, {}},
                           {{Kind::number, 2.5}, whole, {}},
                           {{Kind::error, "#DIV/0!"}, number, {}},
                           {{Kind::error, "#N/A"}, whole, {}},
                           {{Kind::uncalculated}, text, {}}, // a formula without a stored result
                           {{Kind::uncalculated}, number, {}},
                           {workbook::boolean_cell(true), number, {}},
                       }),
              "");
    EXPECT_EQ(unreadable.summary().toStdString(), "有10个单元格无法识别，已按空白单元格导入；第一个在第2行“列2”列。");
}

TEST(UnreadableCells, PassesOverWhatIsEmptyOrReadFaithfully) {
    excel::UnreadableCells unreadable;
    // Spaces alone count as blank, and spaces around a number are ignored. A whole number becomes
    // text without decimals, so 1001.0 gives "1001". An error value is readable in a text column,
    // though not in a number column.
    EXPECT_EQ(read_all(unreadable,
                       {
                           {{}, number, {}},
                           {{Kind::text, ""}, whole, {}},
                           {{Kind::text, "  "}, number, {}},
                           {{Kind::number, 1001.0}, text, "1001"},
                           {{Kind::text, " 85.5 "}, number, 85.5},
                           {{Kind::text, "2008年8月8日"}, date, QDate(2008, 8, 8)},
                           {{Kind::date, QDate(2008, 8, 8)}, date, QDate(2008, 8, 8)},
                           {{Kind::error, "#N/A"}, text, "#N/A"}, // stored so, and shown as it is
                       }),
              "");
    EXPECT_EQ(unreadable.summary().toStdString(), "");
    // None of the eight cells above was counted, so this is the first. For a single cell the
    // summary says where it is, not where the first one is.
    unreadable.read({Kind::text, "缺考"}, number, 7, "语文");
    EXPECT_EQ(unreadable.summary().toStdString(), "有1个单元格无法识别，已按空白单元格导入；它在第7行“语文”列。");
}

} // namespace
