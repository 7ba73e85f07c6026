#pragma once

#include "platform/workbook/records.h"

namespace workbook {

// Keeps references right when `count` sheets go in before the tab at `place`, counted from 0. Formulas and charts
// refer to sheets only through records of the globals, so those are all that changes.
class Insertion {
public:
    Insertion(const Records &globals, std::size_t place, std::size_t count);

    // Appends a record of the globals, renumbered if it refers to sheets.
    void copy(Bytes &stream, const Record &record) const;

private:
    Bytes sheet_ids(Bytes body) const;
    Bytes sheet_references(Bytes body) const;
    Bytes linked_book(const Record &record) const;
    Bytes defined_name(const Record &record) const;

    std::size_t place;
    std::size_t count;
    std::vector<bool> is_own_book; // for each workbook that formulas refer to
};

} // namespace workbook
