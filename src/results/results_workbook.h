#pragma once

#include "results/reports.h"

// Exports the batch that the reports show: a sheet for each class, the three statistics and the list of all students.
void export_results(Reports &reports, Label &status);
