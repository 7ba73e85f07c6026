#pragma once

#include "data/variables.h"
#include "support/driver.h"

#include <QDialog>
#include <QTemporaryDir>

#include <deque>
#include <thread>

class QApplication;

// The password "secret" of admin in every test folder, hashed at the least cost: a real hash takes a tenth of a second
// at each login, and one in the clear would be hashed when the folder is opened.
inline const QString secret_hash =
    "$argon2id$v=19$m=8,t=1,p=1$aPBaQHlrsJOz9W74Qr+vtA$7kp1k0JBISM8tMey+k5Xt/GrocY2HFW+HO0xXlu3HZc";

// The program's application object, without a screen unless QT_QPA_PLATFORM names one.
std::unique_ptr<QApplication> make_application();

QByteArray file_content(const QString &path);
void write_file(const QString &path, const QByteArray &content);

// The whole program in a fresh data folder, with someone who answers its message boxes and file dialogs.
class Workplace : private QObject {
public:
    struct Box {
        std::string title, text, reason;
        bool is_question = false;
        bool cancel_is_default = false;
        bool is_warning = false;
    };

    Workplace();
    ~Workplace() override;

    QString path(const QString &file) const { return folder.filePath(file); }
    // Writes a workbook whose first sheet has headings and then these rows, and returns its path.
    QString list_file(const std::vector<Record> &rows);

    // Both go through a second connection, which sees only what has been committed.
    void store(const QString &sql, const Record &arguments = {});
    std::string stored(const QString &sql, const Record &arguments = {});
    // Makes the database refuse a kind of write, such as "UPDATE ON exam", until allow_writes.
    void refuse(const QString &write, const QString &when = "1");
    void allow_writes();
    // As another copy of the program that writes at nearly the same moment: the write is made at once but committed
    // only a little later, while this copy's next save waits for the lock. So what this copy reads before its save's
    // transaction does not show it, and what it reads inside does.
    void store_during_next_save(const QString &sql, const Record &arguments = {});
    // As another copy that writes while this one is busy, such as in the middle of an export: committed at once if
    // this copy lets it, or else by the next store or stored.
    void store_if_free(const QString &sql);

    // The texts of the boxes since the last call, as "first / second".
    std::string said();

    Database other;
    std::vector<Box> boxes;
    std::deque<bool> answers;          // to the next questions; then OK
    std::deque<QString> files;         // for the next file dialogs; then Cancel
    std::string offered_name;          // what the last file dialog started with
    std::function<void()> while_shown; // runs while a box or dialog is up

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void answer(QDialog &dialog);

    void await_other_copy();

    std::thread late_commit;
    QTemporaryDir folder;
    std::optional<Desktop> windows;
    size_t boxes_told = 0;
};
