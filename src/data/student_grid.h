#pragma once

// Grids that are built at run time, because their columns depend on a batch's subjects.

#include "data/batch.h"

// The titles of the boxes for a query that the database refuses and for a grid that cannot be made of it.
struct BuildTitles {
    QString query = "错误信息1!";
    QString creation = "错误信息2!";
    QString query_text; // if given, shown in place of the database's words
};

// Gives the grid a new definition, or says why not and leaves it as it was.
bool build_grid(Grid &grid, Definition definition, const BuildTitles &titles = {});

// Some of a batch's students.
struct StudentFilter {
    QString condition; // with a ? for each argument; empty for all students
    Record arguments;
};

StudentFilter in_class(qint64 number);
// Turns what was typed into a query's three fields into xh, name and querybj. An empty class field gives `any_class`.
void set_student_query(const QString &number, const QString &name, const QString &in_class, qint64 any_class);
// The students who match xh, name and querybj.
StudentFilter student_query();

// Builds a grid of these columns of the batch's students and fills it.
bool build_student_list(Grid &grid, const Batch &batch, Definition definition, const StudentFilter &filter = {});

// The student grid: the fixed columns and then the batch's scores, all editable and written back.
Definition student_definition(const Batch &batch, const QString &sort = {});
// Where its first score stands, counted from 1 as phkm and maxkmmc do.
int first_subject_column();
bool build_student_grid(Grid &grid, const Batch &batch, const StudentFilter &filter = {}, const QString &sort = {});
