#pragma once

#include "platform/db/column_type.h"
#include "platform/value/error.h"

#include <memory>
#include <set>
#include <vector>

struct DatabaseError : Error {
    using Error::Error;
};

// Something that has sent changes and must learn whether they lasted.
class TransactionMember {
public:
    virtual void transaction_ended(bool committed) = 0;

protected:
    ~TransactionMember() = default;
};

// One connection with one transaction, which the first write begins. Every failure throws DatabaseError.
class Database {
public:
    Database();
    ~Database();

    // Opens a file that exists; it is never created.
    void connect(const QString &path);
    void disconnect();
    QString path() const;

    std::vector<Record> select(const QString &sql, const Record &arguments = {});
    // The first column of the first row, or null.
    Value select_value(const QString &sql, const Record &arguments = {});
    bool finds_row(const QString &sql, const Record &arguments) { return !select(sql, arguments).empty(); }
    // The types of a query's columns, without running it.
    std::vector<ColumnType> describe(const QString &sql);

    // Returns the number of rows written.
    int execute(const QString &sql, const Record &arguments = {});
    qint64 last_row_id() const;

    // Column names ignore ASCII case.
    bool has_column(const QString &table, const QString &column);
    void add_column(const QString &table, const QString &column, ColumnType type);
    // The name under which the table's rows can be told apart whatever they hold.
    QString row_id_name(const QString &table);

    // Takes the write lock ahead of the first write, so that what is read from now on stays true. A file that was
    // read-only when it was opened is opened again first, so that a save succeeds once the file is writable.
    void begin();
    // Begins a transaction that takes no write lock, unless one is open: all that is read until commit or rollback is
    // of one state of the file, and nothing can be written. It holds off other copies' commits, so it ends before a
    // box waits. True if it began one.
    bool begin_reading();
    bool is_reading() const { return reading; }
    void commit();
    void rollback();
    void join(TransactionMember &member) { members.insert(&member); }
    void leave(TransactionMember &member) { members.erase(&member); }

private:
    struct Connection;
    Connection &connected() const;
    void end_transaction(bool committed);

    std::unique_ptr<Connection> connection;
    std::set<TransactionMember *> members;
    bool reading = false;
};

// A read transaction for as long as it lives, if none was open.
class Reading {
public:
    explicit Reading(Database &database) : database(database), began(database.begin_reading()) {}
    ~Reading() {
        if (began) database.rollback();
    }
    Reading(const Reading &) = delete;
    Reading &operator=(const Reading &) = delete;

private:
    Database &database;
    bool began;
};
