#pragma once

#include "platform/grid/table_access.h"

#include <QHash>

#include <ranges>

// A column, by its name or by its position.
struct ColumnRef {
    ColumnRef(const char *name) : name(QString::fromUtf8(name)) {}
    ColumnRef(QString name) : name(std::move(name)) {}
    ColumnRef(int position) : position(position) {}

    QString name;
    std::optional<int> position;
};

// A row as the table would hold it once a grid's changes were sent.
struct ProspectiveRow {
    Record values;
    std::optional<int> row; // in the grid; none for a stored row that the grid does not list
    bool is_written;        // inserted or changed by the update
};

// Typed rows that remember how they differ from the database, with a cursor and highlights but no widget.
// Rows and columns count from 0.
class Grid : private TransactionMember {
    struct Row {
        Record values;
        std::optional<StoredRow> sent;      // as the open transaction sees it
        std::optional<StoredRow> committed; // as a rollback would leave it

        bool is_pending() const;
    };

public:
    // All that the user can change, for putting a grid back after a command has failed.
    class State {
        friend Grid;
        std::vector<Row> rows;
        std::vector<Row> deleted;
        std::optional<int> current;
        std::vector<int> highlighted;
    };

    explicit Grid(Database &database) : database(database) {}
    Grid(Database &database, Definition definition) : Grid(database) { create(std::move(definition)); }
    Grid(const Grid &) = delete;
    Grid &operator=(const Grid &) = delete;
    virtual ~Grid();

    // Replaces columns and rows. Throws DatabaseError if the table cannot supply the columns and Error if a name is
    // repeated, and then leaves the grid as it was.
    void create(Definition definition);
    const std::vector<Column> &columns() const { return definition.columns; }
    bool has_column(const QString &name) const { return positions.contains(name); }
    int position(const ColumnRef &column) const;
    bool is_editable(int column) const { return definition.editable && !columns().at(column).read_only; }

    // Replaces the rows with the stored ones, and drops all changes.
    void retrieve(const Record &arguments = {});
    void retrieve_again() { retrieve(last_arguments); }
    // Sends the changes. They count as pending again if the transaction is rolled back.
    void update();
    bool has_changes() const;
    bool is_new(int row) const { return !state.rows.at(row).sent; }
    // Inserted or changed since it was read or sent: the next update writes it.
    bool is_pending(int row) const { return state.rows.at(row).is_pending(); }
    // What tells the stored row from all others in its table; null in a new row. Not for distinct rows.
    Value row_id(int row) const { return is_new(row) ? Value() : state.rows[row].sent->row_id; }
    // The value as it was read or last sent; null in a new row.
    Value stored(int row, const ColumnRef &column) const;
    // The same for each stored row whose deletion is pending.
    Record deleted(const ColumnRef &column) const;
    // What the table would hold of the rows that `where` finds with `arguments` once the changes were sent: the rows
    // that the grid lists and would store, in its order, then the stored rows that it neither lists nor deletes. A
    // listed row is as stored now, with the columns that the grid has changed. For a grid whose rows lie within
    // `where`, such as its own condition with less of a filter. Not for distinct rows.
    std::vector<ProspectiveRow> after_update(const QString &where, const Record &arguments) const;

    int count() const { return static_cast<int>(state.rows.size()); }
    bool empty() const { return state.rows.empty(); }
    auto rows() const { return std::views::iota(0, count()); }
    const Record &record(int row) const { return state.rows.at(row).values; }
    const Value &at(int row, const ColumnRef &column) const { return record(row).at(position(column)); }
    QString text(int row, const ColumnRef &column) const { return at(row, column).text(); }
    // One column from top to bottom.
    Record values(const ColumnRef &column) const;
    QStringList texts(const ColumnRef &column) const;
    std::optional<int> find(const ColumnRef &column, const Value &value) const;

    // A value that the column's type cannot hold leaves the cell empty.
    void set(int row, const ColumnRef &column, const Value &value);
    void set_all(const ColumnRef &column, const Value &value);
    // The new row starts with `values` in its first columns. Both return its position.
    int insert(int before, const Record &values = {});
    int append(const Record &values = {});
    // The next update deletes the stored rows among them.
    void remove_current();
    void remove_all();
    // Forgets all rows and changes; nothing is deleted.
    void clear();

    // The order also applies to later retrieves. A column that the grid lacks is passed over.
    void sort(const QString &order);
    void set_sort(const QString &order) { definition.sort = order; }

    // The row with the cursor; only an empty grid has none. Moving it scrolls it into view.
    std::optional<int> current() const { return state.current; }
    void set_current(int row);
    const std::vector<int> &highlighted() const { return state.highlighted; }
    // These rows and no others.
    void highlight(std::vector<int> rows);

    State snapshot() const { return state; }
    void restore(State earlier);

    // Moves what the user is typing into its cell. False if it was refused.
    virtual bool accept_text() { return true; }

protected:
    enum class Change { columns, rows, order, cells, cursor, highlight };
    virtual void changed(Change) {}
    virtual void point_at(int row, int column);

private:
    void transaction_ended(bool committed) override;
    void send(TableAccess &table, int row);
    std::vector<int> sorted_order() const;
    void arrange(const std::vector<int> &order);

    Database &database;
    Definition definition;
    QHash<QString, int> positions;
    Record last_arguments;
    State state;
};
