#pragma once

#include "distribution/class_sums.h"

// The classes of a batch while students are exchanged between them. An exchange costs only its two classes.
class ClassLists {
public:
    // Changes the classes of these students. Those without a class take no part.
    explicit ClassLists(std::vector<Student> &students);

    const Classes &sums() const { return classes; }
    // The class's students as of the last `settle`: by gender and then from the highest total down.
    const std::vector<Student *> &list(qint64 class_number) { return lists[class_number]; }
    // Stands for who is in which class.
    quint64 fingerprint() const { return assignment; }

    // Doing it again undoes it.
    void exchange(Student &one, Student &other);
    // Moves two exchanged students to their places in their new lists.
    void settle(Student &one, Student &other);

private:
    void count(const Student &student, int sign);

    const Student *first;
    Classes classes;
    std::map<qint64, std::vector<Student *>> lists;
    quint64 assignment = 0;
};
