#pragma once

#include "data/batch.h"
#include "distribution/spread.h"

// Fills both grids with one row for each class of the batch, and sets bjs. False, after a message, if the statistics
// grid cannot be built.
bool show_class_statistics(Grid &statistics, Grid &aggregates, const Batch &batch);

// Where the subjects' averages stand in a grid of aggregates.
enum class SubjectColumns { after_totals, before_totals };
void show_aggregates(Grid &aggregates, const Batch &batch, const Classes &classes, SubjectColumns place);

// Searches the subjects' columns of any grid, and leaves the answer in zdcj, maxkm, maxbj and minbj.
void search_widest_spread(const Grid &grid, const QStringList &subjects);
// Without a spread only zdcj changes, to 0.
void publish_spread(const std::optional<Spread> &spread, const QStringList &subjects);
