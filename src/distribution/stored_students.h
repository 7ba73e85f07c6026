#pragma once

#include "data/batch.h"
#include "distribution/student.h"

// All students of a batch, read once, in the order in which they are stored.
class StoredStudents {
public:
    explicit StoredStudents(const Batch &batch);

    // Sends the classes that have changed.
    void send_classes();

    std::vector<Student> students;

private:
    Grid rows;
};
