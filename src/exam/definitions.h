#pragma once

// The grids over the examinees (exam) and the examination batches (exam_dxm).

#include "platform/grid/definition.h"

namespace exam {

// What is known of an examinee, in the order of every list and sheet. In a grid the batch name follows.
QStringList examinee_columns();

// The examinee list of a batch. Argument: the batch.
Definition d_exam();
// The same rows in stored order, for the arrangement. Argument: the batch.
Definition d_examzfpx();
// Those of one gender. Arguments: the batch and the gender.
Definition d_examfilter();

// All rooms of a batch, by room and seat. Argument: the batch.
Definition d_examdetalsquery();
// One room, by seat. Arguments: the batch and the room.
Definition d_examdetalsquery1();
// One examinee, never saved. Arguments: the batch and the student number.
Definition d_examdetalsquery1res();
// The other rooms of a batch. Arguments: the batch and the room to leave out.
Definition d_examchange();

// The examination batches, newest first.
Definition d_newksdx();
// The batch names that examinees carry.
Definition d_examobject();

} // namespace exam
