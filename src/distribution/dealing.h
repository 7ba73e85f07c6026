#pragma once

#include "data/chance.h"
#include "distribution/student.h"

constexpr int most_classes = 500;

// Gives every boy and then every girl one of the classes 1 to `classes`. Each gender is dealt from the highest total
// down, in blocks of one student for each class: the first block in a drawn order, every later one starting with the
// class that fared worst in the first. Boys left over fill the classes from 1 up, girls from the last one down.
void deal(std::vector<Student> &students, int classes, const Draw &draw);
