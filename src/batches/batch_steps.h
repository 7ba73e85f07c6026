#pragma once

// What the two batch windows do alike.

#include "platform/ui/window.h"

// The subject catalogue with a tick for each subject, which stands in for its number and is never written back.
Definition d_kminfoobjectxz();
// The students of one batch, for renaming or deleting them. Argument: its name.
Definition d_delete();

// A batch's subjects as the window read them, and those of them that its ticks could show: the catalogue that it read
// may lack some.
struct SeenSubjects {
    QStringList read, ticked;
};

// Ticks exactly the subjects that the subject rows name.
SeenSubjects show_ticks(Grid &ticks, const Grid &subject_rows);
// Inside a save of ticks: throws Error unless the batch is stored with this stamp and with the subjects that were seen,
// for the ticks take the place of all of them. A subject that had no tick is given up unseen only when the catalogue
// has none for it now, as after its deletion there.
void require_seen(const QString &batch, const Value &stamp, const SeenSubjects &seen);
bool has_tick(const Grid &ticks);
// Sends one subject row for each ticked subject in place of the batch's stored ones, and the totals that follow.
void send_ticks(const Grid &ticks, Grid &subject_rows, const Value &batch, const Value &stamp);

// Why a batch that had nothing to lose when its deletion was chosen, and so was not asked about, is not deleted now.
QString filled_since_chosen(const QString &batch);

// Unless the batch that the window read with this stamp is still stored, tells why not and is false: a namesake that
// another copy has made since is another batch.
bool is_still_stored(const QString &batch, const Value &stamp);

// After a question, makes the batch current and opens its roster in place of the window. With a stamp, only if the
// batch has it still.
void hand_over(Window &from, const QString &batch, const std::optional<Value> &stamp, const Grid &subject_rows);
