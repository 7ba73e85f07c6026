/*
 * Runs writes in a transaction and tells the user how they ended, each function building on the
 * one before.
 */
#include "platform/ui/saving.h"

#include "platform/ui/boxes.h"

bool commit_or_report(Database &database, const Handler &write, const SaveTexts &texts) {
    try {
        database.begin();
        write();
        database.commit();
        return true;
    } catch (const Error &error) {
        database.rollback(); // first, so that no lock is held while the box waits
        texts.box(texts.title, texts.failure, error.text());
        return false;
    }
}

bool save_and_report(Database &database, const Handler &write, const SaveTexts &texts) {
    if (!commit_or_report(database, write, texts)) return false;
    texts.box(texts.title, texts.success, {});
    return true;
}

bool change_and_report(Database &database, std::initializer_list<Grid *> grids, const Handler &change,
                       const SaveTexts &texts) {
    std::vector<std::pair<Grid *, Grid::State>> before;
    // Taken before the change runs, since a rollback restores the database but not the grids in
    // memory.
    for (Grid *grid : grids) before.emplace_back(grid, grid->snapshot());
    const auto write = [&] {
        change();
        // Sent within the same transaction, so an Error from one grid also undoes what the others
        // sent.
        for (Grid *grid : grids) grid->update();
    };
    if (save_and_report(database, write, texts)) return true;
    for (auto &[grid, state] : before) grid->restore(std::move(state));
    return false;
}
