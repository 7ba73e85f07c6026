#pragma once

#include "platform/grid/grid.h"

// The ethnic groups met so far.
Definition d_mznew();

// Sees to it that the group has its row in the list, a grid of d_mznew, and its column in bj_mz_new. The two are
// stored together or not at all; a failure is shown. Throws Error if the group is new while a read transaction is open.
// A data folder that is read-only stores nothing, and the group is left unregistered.
bool register_ethnic_group(Grid &list, const QString &group);

// The columns of the ethnicity statistics, from bj_mz_new: 班级, one for each of the groups and 空族.
Definition ethnicity_layout(const QStringList &groups);
