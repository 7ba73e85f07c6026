#pragma once

#include "data/definitions.h"
#include "data/student_grid.h"
#include "data/variables.h"
#include "platform/ui/panel.h"
#include "results/ethnic_groups.h"
#include "results/head_counts.h"

// The lists and statistics of the results window. Each replaces what the window's grid shows, is about the batch that
// the window shows, whatever other windows have made current since, and returns false after a message if it fails.
class Reports {
public:
    // Adds its work grids to the window.
    Reports(Panel &window, GridView &shown) : window(window), shown(shown) {}

    void show_batch(const QString &name) { batch_name = name; }
    // Empty if none is shown.
    const QString &batch() const { return batch_name; }
    // Also makes the batch and its subjects the current ones.
    Batch read_subjects();

    bool show_students();
    bool show_students_by_class();
    bool show_matching_students();
    bool show_balance();
    bool show_political_statuses();
    bool show_ethnic_groups();
    // Registers the batch's ethnic groups that are new, as the statistics do; the only one of these that writes.
    bool register_ethnic_groups();
    void fill_aggregates();

    const Grid &grid() const { return shown; }

private:
    bool list_students(const StudentFilter &filter, const QString &sort);
    HeadCounts count_ethnic_groups() const;
    bool note_ethnic_groups(const std::vector<mzstru> &groups);
    bool build_ethnicity_grid(const QStringList &groups);

    Panel &window;
    GridView &shown;
    // The head count of each ethnic group.
    Grid &dw_2 = window.work_grid("dw_2", {.columns = {{"民族"}, {.name = "人数", .type = {ColumnType::whole}}}});
    Grid &dw_3 = window.work_grid("dw_3", d_mznew()); // the groups met so far
    Grid &dw_4 = window.work_grid("dw_4");            // the classes' aggregates
    Grid &dw_7 = window.work_grid("dw_7", d_kmxz());  // the batch's subject rows
    Field &sle_1 = window.unseen<Field>("sle_1");     // the query behind the ethnicity statistics
    QString batch_name;
};
