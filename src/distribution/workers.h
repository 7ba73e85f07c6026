#pragma once

#include "data/student_grid.h"
#include "distribution/student.h"
#include "platform/ui/panel.h"

// The distribution's share of the roster window: the run, and the workers and grids that nobody sees.
class DistributionWorkers {
public:
    // Adds them to the window, whose roster, status line and unlocking worker they use.
    DistributionWorkers(Panel &window, const Batch &batch, Grid &roster, Label &status, Worker &unlock);

private:
    void distribute();
    bool balance();
    bool reassign(const std::function<void(std::vector<Student> &)> &rule, const QString &status_text = {});
    void finish(const QString &note = {});

    void load_gender(Grid &grid, const QString &gender) const;
    void load_class(Grid &grid, const StudentFilter &filter, const QString &sort) const;

    Panel &window;
    const Batch &batch;
    Grid &roster;
    Label &status;
    Worker &unlock;

    Grid &dw_2 = window.work_grid("dw_2");   // the boys
    Grid &dw_4 = window.work_grid("dw_4");   // the girls
    Grid &dw_8 = window.work_grid("dw_8");   // the class in maxbj
    Grid &dw_9 = window.work_grid("dw_9");   // the class in minbj
    Grid &dw_10 = window.work_grid("dw_10"); // the class in sortbj
    Grid &dw_11 = window.work_grid("dw_11"); // the classes' statistics
    Grid &dw_12 = window.work_grid("dw_12"); // and their aggregates
};
