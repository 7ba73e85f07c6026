#pragma once

// The grid definitions that more than one folder uses.

#include "platform/grid/definition.h"

// The class-assignment batches, newest first.
Definition d_newdxm();
// The subject rows of one batch. Argument: its name.
Definition d_kmxz();

// What a batch picker (d_dxmshow) offers.
QStringList batch_names();
