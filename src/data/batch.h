#pragma once

#include "platform/grid/grid.h"

// A class-assignment batch: the students that carry its name, judged by these subjects.
struct Batch {
    QString name;
    QStringList subjects;
    Value stamp; // tells it from a later batch of the same name; only current_batch reads it
};

// The subjects that a grid of d_kmxz names.
QStringList subjects_in(const Grid &subject_rows);
// The batch with the subjects that a grid of d_kmxz holds. Throws Error if they are more than a batch can have.
Batch batch_from(const QString &name, const Grid &subject_rows);
// The batch with its stored subjects, which are read into a grid of d_kmxz.
Batch read_batch(const QString &name, Grid &subject_rows);

// Sets dxm, kms, kemc, btsql and tjsql together.
void make_current(const Batch &batch);
Batch current_batch();
// Whether a stored batch has the name: one of the register, or one that the older batch window keeps in its subject
// rows alone.
bool is_stored_batch_name(const QString &name);
// Whether a batch may not take the name. `stored_name` is the name whose students it carries along, as stored or, for a
// new batch being renamed, taken over; null for a new batch being saved. Taken is a name that another stored batch has
// and, unless it is null, one that stored students carry, whom a rename would merge with its own; a new batch may take
// such students over.
bool is_taken_batch_name(const QString &name, const Value &stored_name);
// Throws Error if no stored batch has the name with this stamp: another copy has renamed or deleted it.
void require_stored(const QString &name, const Value &stamp);
// Throws Error if the batch has been renamed or deleted, or has been given other subjects, since it was current.
void require_registered(const Batch &batch);
