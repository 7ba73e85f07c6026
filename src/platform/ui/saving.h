#pragma once

#include "platform/db/database.h"
#include "platform/ui/commands.h"

struct SaveTexts {
    QString title = "提示信息";
    QString success = "存盘成功！";
    QString failure = "存盘失败！";
};

// Runs `write` as one transaction. If it throws Error, or the commit fails, nothing of it stays: the failure is shown
// with its reason and the result is false.
bool commit_or_report(Database &database, const Handler &write, const SaveTexts &texts = {});
// The same, and tells of the success once it is on disk.
bool save_and_report(Database &database, const Handler &write, const SaveTexts &texts = {});
