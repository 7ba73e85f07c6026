/*
 * Runs SQL on one SQLite file, keeps prepared statements for reuse, and turns SQLite's exceptions
 * into DatabaseError with a text for the user. execute opens a transaction if none is open, and
 * its changes last only after commit. begin_reading opens a transaction for reading, during which
 * begin refuses to write. commit and rollback both finish in end_transaction, which lifts that
 * refusal and tells the registered members the outcome.
 */
#include "platform/db/database.h"

#include "platform/db/sql.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <QScopeGuard>

#include <unordered_map>
#include <utility>

namespace {

// How long SQLite waits for another program's lock before it reports SQLITE_BUSY.
constexpr int busy_timeout_ms = 1000;

QString explanation(const SQLite::Exception &failure) {
    switch (failure.getErrorCode()) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "数据库正被另一个程序使用，请关闭该程序或稍后再试。";
    case SQLITE_FULL: return "磁盘已满，请腾出空间后再试。";
    case SQLITE_READONLY: return "数据库文件或它所在的文件夹是只读的。";
    case SQLITE_CANTOPEN: return "无法打开数据库文件，请检查它和它所在文件夹的访问权限。";
    case SQLITE_IOERR: return "读写数据库文件时出错，请检查磁盘。";
    case SQLITE_CORRUPT: return "数据库文件已损坏，请用备份恢复。";
    case SQLITE_NOTADB: return "该文件不是 SQLite 数据库（本程序不能打开 Access 文件）。";
    default: return QString::fromUtf8(failure.what());
    }
}

// Translates SQLite::Exception only; a DatabaseError thrown inside the call, as by connected(),
// passes through unchanged.
auto checked(const auto &call) {
    try {
        return call();
    } catch (const SQLite::Exception &failure) {
        throw DatabaseError(explanation(failure));
    }
}

void bind_value(SQLite::Statement &statement, int position, const Value &value) {
    if (const auto *text = value.get_if<QString>()) return statement.bind(position, text->toStdString());
    if (const auto *whole = value.get_if<qint64>()) return statement.bind(position, static_cast<int64_t>(*whole));
    if (const auto *number = value.get_if<double>()) return statement.bind(position, *number);
    // SQLite has no date type, so a date is stored as text such as 2008-08-08, which also sorts by
    // date.
    if (const auto *date = value.get_if<QDate>())
        return statement.bind(position, date->toString(Qt::ISODate).toStdString());
    // Whatever is none of these kinds is bound as null.
    statement.bind(position);
}

Value read_value(const SQLite::Column &column) {
    switch (column.getType()) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return column.getInt64();
    case SQLITE_FLOAT: return column.getDouble();
    // The text is fetched before its size, because fetching may convert the value and so change
    // the number of bytes.
    default: const char *text = column.getText(); return QString::fromUtf8(text, column.getBytes());
    }
}

} // namespace

struct Database::Connection {
    SQLite::Database file;
    // Declared after file, so that the statements are destroyed before the database they belong
    // to.
    std::unordered_map<QString, SQLite::Statement> statements;

    // Without OPEN_CREATE a missing file is an error rather than a new, empty database.
    // OPEN_NOMUTEX means that two threads must not use the connection at once.
    explicit Connection(const QString &path)
        : file(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX, busy_timeout_ms) {
        // Otherwise a quoted name that is no column reads as a text.
        sqlite3_db_config(file.getHandle(), SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(file.getHandle(), SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        // Also syncs the folder after the journal is deleted, so that a power failure right after
        // a commit does not undo it.
        file.exec("PRAGMA synchronous = EXTRA");
        // A negative size counts in KiB, so this is about 16 MB.
        file.exec("PRAGMA cache_size = -16000");
    }

    // Asks SQLite itself, so a transaction that it has rolled back on its own is noticed.
    bool in_transaction() const { return !sqlite3_get_autocommit(file.getHandle()); }

    // Hands the bound statement to `use` and resets it afterwards, so that it keeps no lock.
    auto run(const QString &sql, const Record &arguments, const auto &use) {
        return checked([&] {
            // Statements are kept by their SQL text for as long as the connection lasts. Values
            // belong in the arguments: written into the text, each new value would add another
            // statement.
            auto found = statements.find(sql);
            if (found == statements.end()) found = statements.try_emplace(sql, file, sql.toStdString()).first;
            SQLite::Statement &statement = found->second;
            const auto reset = qScopeGuard([&] { statement.tryReset(); });
            // A reset keeps the old bindings. Clearing them makes a parameter without an argument
            // null instead of a value from the previous run.
            statement.clearBindings();
            int position = 0;
            for (const Value &argument : arguments) bind_value(statement, ++position, argument);
            return use(statement);
        });
    }

    int run(const QString &sql, const Record &arguments = {}) {
        return run(sql, arguments, [](SQLite::Statement &statement) { return statement.exec(); });
    }
};

Database::Database() = default;
Database::~Database() = default;

void Database::connect(const QString &path) {
    // The new connection is complete before it replaces the old one, so a failed attempt leaves
    // the old one in place.
    connection = checked([&] { return std::make_unique<Connection>(path); });
}

void Database::disconnect() {
    // Comes before the connection goes, so that open changes are undone and the members are told.
    rollback();
    connection.reset();
}

Database::Connection &Database::connected() const {
    if (!connection) throw DatabaseError("没有连接数据库。");
    return *connection;
}

QString Database::path() const {
    return QString::fromStdString(connected().file.getFilename());
}

std::vector<Record> Database::select(const QString &sql, const Record &arguments) {
    return connected().run(sql, arguments, [](SQLite::Statement &statement) {
        std::vector<Record> records;
        const int width = statement.getColumnCount();
        while (statement.executeStep()) {
            Record &record = records.emplace_back();
            record.reserve(width);
            for (int column = 0; column < width; ++column) record.append(read_value(statement.getColumn(column)));
        }
        return records;
    });
}

Value Database::select_value(const QString &sql, const Record &arguments) {
    const auto records = select(sql, arguments);
    // No row and a stored null both give null; a caller that must tell them apart needs select.
    return records.empty() ? Value() : records.front().constFirst();
}

std::vector<ColumnType> Database::describe(const QString &sql) {
    return checked([&] {
        // Prepared afresh: a kept statement would not notice a column that has gone.
        const SQLite::Statement statement(connected().file, sql.toStdString());
        std::vector<ColumnType> types;
        for (int column = 0; column < statement.getColumnCount(); ++column)
            types.push_back(ColumnType::from_declaration(statement.getColumnDeclaredType(column)));
        return types;
    });
}

int Database::execute(const QString &sql, const Record &arguments) {
    // Joins a transaction that is already open, so the changes of several calls are kept or undone
    // together.
    begin();
    return connected().run(sql, arguments);
}

qint64 Database::last_row_id() const {
    return connected().file.getLastInsertRowid();
}

bool Database::has_column(const QString &table, const QString &column) {
    return finds_row("SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE", {table, column});
}

void Database::add_column(const QString &table, const QString &column, ColumnType type) {
    // The column is added inside the transaction, so if the check below throws, a rollback removes
    // it again.
    execute("ALTER TABLE " + quoted(table) + " ADD COLUMN " + type.declaration(column));
    row_id_name(table); // refuses the column that would hide the last name of the row id
}

// A real column hides the row id of the same name: a table with a column _rowid_ gets "rowid"
// here.
QString Database::row_id_name(const QString &table) {
    for (const char *name : {"_rowid_", "rowid", "oid"})
        if (!has_column(table, name)) return name;
    throw DatabaseError("_rowid_、rowid 和 oid 不能同时用作列名。");
}

void Database::begin() {
    // Has to come before the next test, which would take the reading transaction for one that can
    // be written in.
    if (reading) throw DatabaseError("读取数据期间不能写入。");
    if (connected().in_transaction()) return;
    // Opened read-only, it would fail every write.
    if (sqlite3_db_readonly(connection->file.getHandle(), "main") == 1) connect(path());
    // IMMEDIATE takes the write lock at once, so another writer is met here and not halfway
    // through the changes.
    connection->run("BEGIN IMMEDIATE");
}

bool Database::begin_reading() {
    // False tells the caller that a transaction was open already and that this call began none to
    // be ended.
    if (connected().in_transaction()) return false;
    connection->run("BEGIN");
    // The snapshot is taken by the first read, not by BEGIN.
    try {
        connection->run("SELECT count(*) FROM sqlite_schema", {},
                        [](SQLite::Statement &statement) { return statement.executeStep(); });
    } catch (const DatabaseError &) {
        // Closes the transaction that BEGIN has opened; otherwise the next begin would take it for
        // a writing one and join it.
        rollback();
        throw;
    }
    reading = true;
    return true;
}

void Database::commit() {
    // If COMMIT fails, the exception leaves before the members hear anything, and a later rollback
    // tells them that the changes were not kept.
    if (connected().in_transaction()) connection->run("COMMIT");
    end_transaction(true);
}

void Database::rollback() {
    // After a full disk SQLite has rolled back by itself; a rollback that fails is finished by the next reader.
    if (connection && connection->in_transaction()) connection->file.tryExec("ROLLBACK");
    end_transaction(false);
}

void Database::end_transaction(bool committed) {
    reading = false;
    // The list is emptied before the calls, so a member hears of one transaction only, and one
    // that registers again during its call waits for the next.
    for (TransactionMember *member : std::exchange(members, {})) member->transaction_ended(committed);
}
