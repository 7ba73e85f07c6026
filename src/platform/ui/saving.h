#pragma once

#include "platform/grid/grid.h"
#include "platform/ui/boxes.h"
#include "platform/ui/commands.h"

struct SaveTexts {
    QString title = "提示信息";
    QString success = "存盘成功！";
    QString failure = "存盘失败！";
    decltype(&warn) box = warn; // the kind that tells of both
};

// Runs `write` as one transaction. If it throws Error, or the commit fails, nothing of it stays: the failure is shown
// with its reason and the result is false.
bool commit_or_report(Database &database, const Handler &write, const SaveTexts &texts = {});
// The same, and tells of the success once it is on disk.
bool save_and_report(Database &database, const Handler &write, const SaveTexts &texts = {});
// The same for a change that the program makes in these grids: they are sent after it, and put back after a failure.
bool change_and_report(Database &database, std::initializer_list<Grid *> grids, const Handler &change,
                       const SaveTexts &texts);
