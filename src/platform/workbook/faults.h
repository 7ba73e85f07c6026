#pragma once

// Why a file is refused, in the user's words.

#include "platform/value/error.h"

namespace workbook::fault {

inline constexpr auto damaged = "文件已损坏，无法读取。";
inline constexpr auto encrypted = "文件已加密，请先用 Excel 或 WPS 取消密码和工作簿保护。";
inline constexpr auto foreign = "文件不是 Excel 工作簿，请先用 Excel 或 WPS 将它另存为 .xls 格式。";
inline constexpr auto too_old = "文件是 Excel 95 或更早的格式，请先将它另存为 Excel 97-2003 工作簿(.xls)。";
inline constexpr auto too_large = "文件内容过多，无法读取。";
inline constexpr auto no_worksheet = "文件中没有工作表。";

} // namespace workbook::fault

namespace workbook {

inline void require(bool holds, const char *otherwise = fault::damaged) {
    if (!holds) throw Error(otherwise);
}

} // namespace workbook
