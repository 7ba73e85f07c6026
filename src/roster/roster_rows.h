#pragma once

// What is done to the rows of a roster grid as a whole.

#include "data/batch.h"
#include "roster/row_checks.h"

std::vector<RosterRow> rows_to_check(const Grid &roster);
// The batch's other students, as they would be stored once the roster's changes were sent.
std::vector<UnlistedStudent> unlisted_students(const Grid &roster, const Batch &batch);

// Both give each new row a key that no stored or unsaved row has. A typed row is returned.
int append_typed_student(Grid &roster, const Batch &batch);
// The records are in the order of the roster's columns.
void append_students(Grid &roster, std::vector<Record> students);

// Sends the changes. Throws Error if the batch has been renamed or deleted, or given other subjects, since its roster
// was opened.
void send_roster(Grid &roster, const Batch &batch);
