#pragma once

#include "platform/grid/grid.h"

// The ethnic groups met so far.
Definition d_mznew();

// Sees to it that the group has its row in the list, a grid of d_mznew, and its column in bj_mz_new. The two are
// stored together or not at all; a failure is shown. Throws Error if the group is new while a read transaction is open.
bool register_ethnic_group(Grid &list, const QString &group);
