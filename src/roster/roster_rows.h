#pragma once

// What is done to the rows of a roster grid as a whole.

#include "data/batch.h"
#include "roster/row_checks.h"

std::vector<RosterRow> rows_to_check(const Grid &roster);
// The first fault of the batch's students as they would be stored once the roster's changes were sent, as read now:
// rows that another copy of the program has changed since the roster read them are checked as it left them. The
// fault's rows are the roster's.
std::optional<RowFault> first_fault_after_save(const Grid &roster, const Batch &batch);

// Both give each new row a key that no stored or unsaved row has. A typed row is returned.
int append_typed_student(Grid &roster, const Batch &batch);
// A second copy of the program may have stored students since the new rows got their keys: these get others, so that
// a fault names each row by a key of its own, and the save stores none twice.
void renew_taken_keys(Grid &roster);
// The records are in the order of the roster's columns.
void append_students(Grid &roster, std::vector<Record> students);

enum class RowCheck { again, none };

// Sends the changes. Throws Error if the batch has been renamed or deleted, or given other subjects, since its roster
// was opened, and, unless told not to, with the fault's text if the rows would then have one: another copy of the
// program may have stored students since they were checked, and within the transaction none can.
void send_roster(Grid &roster, const Batch &batch, RowCheck check = RowCheck::again);
