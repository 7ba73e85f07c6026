#pragma once

#include "data/variables.h"

#include <map>

// For each class, in ascending order, how many of its students hold each value of one column.
using HeadCounts = std::map<Value, std::map<Value, qint64>>;

HeadCounts count_heads(const QString &batch, const QString &column);
void count_as(HeadCounts &counts, const Value &written, const Value &meant);

// One row for each class: the class, and then its head count of each of the values.
std::vector<Record> head_count_rows(const HeadCounts &counts, const QStringList &values);
// Each value with its head count over all classes, the largest first. Students without a value count as none.
std::vector<mzstru> largest_first(const HeadCounts &counts);
