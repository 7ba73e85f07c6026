/*
 * Edits a Grid over a small table and compares the table with what the edits should have made of
 * it. Changes wait in the grid until update sends them, and the transaction then decides: a commit
 * makes them final, a rollback makes them pending again. Rows are found again by their rowid and
 * checked by their key. The test of first_shared_claim needs no table.
 */
#include "platform/grid/claims.h"
#include "support/window_test.h"

namespace {

class GridTest : public WindowTest {
protected:
    GridTest() {
        // SQLite does not enforce the length in VARCHAR(3), so the CHECK has to refuse longer
        // names.
        store("CREATE TABLE t (k INTEGER, name VARCHAR(3) CHECK (length(name) <= 3), score REAL, born DATE)");
        grid.create({.table = "t", .columns = columns_named({"k", "name", "score", "born"}), .key = {"k"}});
    }

    void save() {
        grid.update();
        sqlca.commit();
    }
    std::string table() { return stored("SELECT k, name FROM t ORDER BY _rowid_"); }

    Grid grid{sqlca};
};

TEST_F(GridTest, WritesToExactlyTheRowThatWasReadEvenWithNullOrEqualKeys) {
    // The first two rows are equal in every column, as are the last two, so no condition on values
    // could pick out one of them.
    store("INSERT INTO t (k, name) VALUES (NULL, 'a'), (NULL, 'a'), (7, 'b'), (7, 'b')");
    grid.retrieve();
    grid.set(1, "name", "x");
    grid.set_current(2);
    grid.remove_current();
    // The removal has moved the last row up from 3 to 2.
    grid.set(2, "k", 8);
    save();
    EXPECT_EQ(table(), "|a; |x; 8|b");
    EXPECT_FALSE(grid.has_changes());
}

TEST_F(GridTest, WritesOnlyTheChangedColumns) {
    store("INSERT INTO t (k, name, score) VALUES (1, 'a', 1)");
    grid.retrieve();
    // The grid still holds the score 1. Writing the whole row would undo this change.
    store("UPDATE t SET score = 2");
    grid.set(0, "name", "x");
    save();
    EXPECT_EQ(stored("SELECT name, score FROM t"), "x|2");
}

TEST_F(GridTest, ARollbackMakesEverythingSentPendingAgain) {
    store("INSERT INTO t (k, name) VALUES (1, 'a'), (2, 'b')");
    grid.retrieve();
    grid.remove_current();
    grid.set(0, "name", "x");
    grid.append({3, "c"});
    grid.append(); // never given a value, so never stored
    grid.update();
    EXPECT_FALSE(grid.has_changes());
    // The row 3|c has been inserted but not committed, so this edit is an update of it. After the
    // rollback the row is gone from the table and must be inserted anew, with y.
    grid.set(1, "name", "y");
    grid.update();
    sqlca.rollback();
    EXPECT_EQ(table(), "1|a; 2|b");
    EXPECT_TRUE(grid.has_changes());
    save();
    EXPECT_EQ(table(), "2|x; 3|y");
}

TEST_F(GridTest, ARowThatHasGoneFailsTheUpdateEvenIfAnotherTookItsRowId) {
    store("INSERT INTO t (k, name) VALUES (1, 'a')");
    grid.retrieve();
    store("DELETE FROM t");
    // SQLite gives the new row the rowid that has become free. The key is 2 where 1 was read, and
    // that tells the grid that its row is gone.
    store("INSERT INTO t (k, name) VALUES (2, 'b')");
    grid.set(0, "name", "x");
    EXPECT_THROW(grid.update(), DatabaseError);
    grid.remove_current();
    EXPECT_THROW(grid.update(), DatabaseError);
    sqlca.rollback();
    EXPECT_EQ(table(), "2|b");
}

TEST_F(GridTest, ADistinctRowStandsForAllRowsWithItsKey) {
    store("INSERT INTO t (k, name) VALUES (1, 'a'), (2, 'a'), (3, 'b'), (4, 'b')");
    grid.create({.table = "t", .columns = columns_named({"name"}), .distinct = true, .key = {"name"}});
    grid.retrieve();
    // The two names are swapped. Sent one after the other by name alone, the first update would
    // make all four rows b and the second would make them all a.
    grid.set(0, "name", "b");
    grid.set(1, "name", "a");
    save();
    EXPECT_EQ(table(), "1|b; 2|b; 3|a; 4|a");
    grid.set(1, "name", "x");
    grid.remove_current();
    save();
    EXPECT_EQ(table(), "3|x; 4|x");
}

TEST_F(GridTest, AfterAnUpdateTheTableWouldHoldTheListedRowsAsTheyStandAndTheUnlistedOnes) {
    store("INSERT INTO t (k, name) VALUES (1, 'a'), (2, 'b'), (3, 'c'), (4, 'd'), (5, 'x')");
    grid.create({.table = "t", .columns = columns_named({"k", "name"}), .where = "k IN (2, 3)", .key = {"k"}});
    grid.retrieve();
    grid.set(1, "name", "z");
    grid.remove_current();
    grid.append({6, "e"});
    grid.append();                    // empty, so never stored
    // The changed row is at 30 now and no longer meets the grid's own condition, but it is still
    // recognised.
    store("UPDATE t SET k = k * 10"); // elsewhere: the update will not write k
    std::vector<std::string> seen;
    // Row 3 combines the edited name with the k now stored, which gives 30|z. The removed row is
    // missing, and 5 is left out by the condition. Unlisted rows carry no grid row and are not
    // marked as written.
    for (const auto &[values, row, is_written] : grid.after_update("name <> 'x'", {}))
        seen.push_back(as_text({values}) + (row ? " at " + std::to_string(*row) : "") + (is_written ? " written" : ""));
    EXPECT_THAT(seen, ElementsAre("30|z at 0 written", "6|e at 1 written", "10|a", "40|d"));
}

TEST(SharedClaims, OnlyClashesInWhichARowIsCheckedCount) {
    const auto first = [](const std::vector<RowClaims> &rows) {
        const auto clash = first_shared_claim(rows);
        if (!clash) return std::string("-");
        return std::to_string(clash->first_row) + " " + std::to_string(clash->second_row) + " " +
               clash->claim.toStdString();
    };
    // The flag says whether a row is checked. A clash between two unchecked rows is passed over,
    // and the lowest first row wins, so 0 and 3 come before 1 and 2. Of several shared claims, the
    // one listed first in the first row is named.
    EXPECT_EQ(first({{{"a"}, false}, {{"a"}, false}}), "-");
    EXPECT_EQ(first({{{"a"}, false}, {{"a"}, false}, {{"a"}, true}}), "0 2 a");
    EXPECT_EQ(first({{{"a"}, true}, {{"a"}, false}, {{"a"}, false}}), "0 1 a");
    EXPECT_EQ(first({{{"a", "b"}, false}, {{"c"}, true}, {{"b", "a"}, true}}), "0 2 a");
    EXPECT_EQ(first({{{"a"}, false}, {{"b"}, true}, {{"b"}, false}, {{"a"}, true}}), "0 3 a");
    EXPECT_EQ(first({{{"a"}, true}, {{"b"}, true}, {{"b"}, false}}), "1 2 b");
}

TEST_F(GridTest, ValuesComeBackExactlyAndALongTextIsRefusedNotCut) {
    // The long number has more digits than a double can keep. The first character of the name
    // takes two UTF-16 units, so the name has three characters but four units and must still fit.
    grid.append({"430102200808081234", "𠮷田丸", 85.1, "2008-8-8"});
    // Only the name of four characters stops the update, and the message counts rows from 1. The
    // other three values do not suit their columns and come back as null.
    grid.append({12.5, "四个汉字", "缺考", "昨天"});
    EXPECT_THAT([this] { grid.update(); }, testing::ThrowsMessage<DatabaseError>(HasSubstr("第2行的“name”")));
    sqlca.rollback();
    grid.set(1, "name", 12);
    save();
    grid.retrieve();
    EXPECT_EQ(as_text(grid, {"k", "name", "score", "born"}), "430102200808081234|𠮷田丸|85.1|2008/08/08; |12||");
    EXPECT_EQ(*grid.at(0, "score").get_if<double>(), 85.1);
}

TEST_F(GridTest, SortsAreStablePutNullLowestAndOutliveARetrieve) {
    store("INSERT INTO t (k, name, score) VALUES (1, '男', 5), (2, '女', NULL), (3, '女', 9), (4, '男', 5)");
    grid.retrieve();
    grid.set_current(3);
    grid.highlight({3});
    // Ascending by score the rows are 2, 1, 4, 3: the null first, and the equal scores in their
    // old order. The current and the highlighted row move along from 3 to 2.
    grid.sort("score A");
    EXPECT_EQ(grid.current(), 2);
    EXPECT_THAT(grid.highlighted(), ElementsAre(2));
    // 女 sorts before 男. Descending, the null comes after 9, which gives 3 and 2, and then 1 and 4
    // with equal scores.
    grid.sort("name A, score D ");
    grid.retrieve();
    EXPECT_EQ(as_text(grid, {"k"}), "3; 2; 1; 4");
}

TEST_F(GridTest, AnyNameCanBeAColumnAndAMissingOneIsAnError) {
    const QStringList names = {R"(a"b]; --)", "rowid", "_ROWID_", "?"};
    for (const QString &name : names) sqlca.add_column("t", name, {ColumnType::number});
    sqlca.commit();
    // rowid and _ROWID_ are ordinary columns now and hide two of SQLite's three names for the row
    // id. The last one has to stay free, or the grid could not address a row.
    EXPECT_THROW(sqlca.add_column("t", "oid", {}), DatabaseError);
    sqlca.rollback();

    grid.create({.table = "t", .columns = columns_named(QStringList{"k"} + names), .key = {"k"}});
    grid.append({1, 5, 5, 5, 5});
    // The rows are equal, so the edit below reaches just one of them only if the true row id is
    // used.
    grid.append({1, 5, 5, 5, 5});
    save();
    grid.set(1, names[0], 6);
    save();
    grid.retrieve();
    EXPECT_EQ(as_text(grid, names), "5|5|5|5; 6|5|5|5");

    EXPECT_THROW(grid.create({.table = "t", .columns = columns_named({"nosuch"})}), DatabaseError);
    EXPECT_THROW(grid.create({.table = "t", .columns = columns_named({"k", "k"})}), Error);
    // A create that fails leaves the grid with its former columns and rows.
    EXPECT_EQ(grid.count(), 2);
}

} // namespace
