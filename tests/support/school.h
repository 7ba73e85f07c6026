#pragma once

// Class-assignment data to start from.

#include "data/batch.h"
#include "support/workplace.h"

// Stores the batch as the newest one, with its subjects in the catalogue, and makes it current.
void add_batch(Workplace &program, const Batch &batch);
// Stores students of the current batch. They get keys, and 民族 and 姓名 where these are not among the columns.
void add_students(Workplace &program, const QStringList &columns, const std::vector<Record> &rows);

inline const QStringList nine_subjects = {"语文", "数学", "英语", "物理", "化学", "生物", "政治", "历史", "地理"};
// Rows of a roster workbook with every column filled, in classes 1 to `classes`; the same on every call.
std::vector<Record> made_up_students(int count, int subjects, int classes);
