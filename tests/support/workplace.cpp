/*
 * Sets up the program in a temporary data folder and plays the person at the screen. As an event
 * filter on the application, the workplace notices a dialog being shown and queues answer, which
 * takes the next reply from answers or files and records message boxes for said. Test data goes
 * through a second connection, other; its users first call await_other_copy, so a write left
 * pending is committed before the next one.
 */
#include "support/workplace.h"

#include "app/windows.h"
#include "data/data_folder.h"
#include "excel/template_copy.h"
#include "platform/ui/appearance.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>

namespace {

template <typename T>
T take_first(std::deque<T> &queue, T otherwise) {
    if (queue.empty()) return otherwise;
    T first = queue.front();
    queue.pop_front();
    return first;
}

} // namespace

std::unique_ptr<QApplication> make_application() {
    // QApplication keeps references to these, so they have to outlive this function.
    static int argc = 1;
    static char name[] = "vorq", *argv[] = {name, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed before the application is made, so that messages from its start pass through here
    // too.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) {
        const bool is_about_no_desktop =
            message.startsWith("This plugin does not") || message.contains("XDG_RUNTIME_DIR");
        if (!is_about_no_desktop) fprintf(stderr, "%s\n", qPrintable(message));
    });
    auto application = std::make_unique<QApplication>(argc, argv);
    set_up_appearance(*application);
    return application;
}

// A file that cannot be opened reads as empty, so the two cannot be told apart.
QByteArray file_content(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write_file(const QString &path, const QByteArray &content) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) throw Error(file.errorString());
}

Workplace::Workplace() : folder(QDir::temp().filePath("编班 数据 XXXXXX")) {
    const QDir data(folder.path());
    // QFile::copy does not create the folder it copies into.
    data.mkpath(QFileInfo(template_file).path());
    QFile::copy(QDir(ASSETS).filePath(template_file), path(template_file));
    create_database(data, secret_hash);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path("settings")); // of the file dialogs
    QDir::setCurrent(data.path());

    // vorq is global and still holds what an earlier test left in it.
    vorq = {};
    open_data_folder(data);
    other.connect(path(database_file));
    windows.emplace(sqlca, window_table());
    qApp->installEventFilter(this);
}

Workplace::~Workplace() {
    // A std::thread destroyed while joinable would terminate the process. The windows then go
    // before the connection they were given, and the current directory leaves the folder before
    // QTemporaryDir removes it.
    await_other_copy();
    windows.reset();
    sqlca.disconnect();
    QDir::setCurrent(QDir::tempPath());
}

QString Workplace::list_file(const std::vector<Record> &rows) {
    workbook::Book book(vorq.longpath);
    book.first_sheet().set(1, 1, "学号");
    // Row 1 holds the heading, so the first record goes to row 2.
    for (int row = 2; const Record &values : rows) excel::write_row(book.first_sheet(), row++, values);
    write_file(path("名单.xls"), book.bytes());
    return path("名单.xls");
}

void Workplace::store(const QString &sql, const Record &arguments) {
    await_other_copy();
    other.execute(sql, arguments);
    other.commit();
}

void Workplace::store_during_next_save(const QString &sql, const Record &arguments) {
    await_other_copy();
    // Run here and not in the thread, so the write has been made when this returns. Until the join
    // in await_other_copy, the thread may still be using the connection.
    other.execute(sql, arguments);
    // Well inside the busy timeout of the save that waits meanwhile.
    late_commit = std::thread([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.commit();
    });
}

void Workplace::store_if_free(const QString &sql) {
    await_other_copy();
    other.execute(sql);
    // Only a failed commit is tolerated; an error in the statement itself reaches the test.
    try {
        other.commit();
    } catch (const DatabaseError &) {
        // this copy holds the file: the write stays pending in the other's transaction
    }
}

void Workplace::await_other_copy() {
    // Joined first, so that two threads never commit on the connection at once.
    if (late_commit.joinable()) late_commit.join();
    other.commit();
}

std::string Workplace::stored(const QString &sql, const Record &arguments) {
    await_other_copy();
    return as_text(other.select(sql, arguments));
}

// The trigger has a fixed name, so only one refusal can stand at a time. It fires for each row, so
// a write that touches no row is not refused.
void Workplace::refuse(const QString &write, const QString &when) {
    store("CREATE TRIGGER refusal BEFORE " + write + " WHEN " + when + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
}

void Workplace::allow_writes() {
    store("DROP TRIGGER refusal");
}

std::string Workplace::said() {
    std::string texts;
    // boxes_told is where the last call stopped. It is lowered if a test has emptied boxes since.
    for (boxes_told = std::min(boxes_told, boxes.size()); boxes_told < boxes.size(); ++boxes_told)
        texts += (texts.empty() ? "" : " / ") + boxes[boxes_told].text;
    return texts;
}

bool Workplace::eventFilter(QObject *watched, QEvent *event) {
    // The answer waits for the event loop, because a dialog run with exec starts its own loop only
    // after it is shown. With the dialog as context, the call is dropped if the dialog is
    // destroyed first.
    if (event->type() == QEvent::Show)
        if (auto *dialog = qobject_cast<QDialog *>(watched))
            QTimer::singleShot(0, dialog, [=, this] { answer(*dialog); });
    return false;
}

void Workplace::answer(QDialog &dialog) {
    if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
        // A Cancel button is what makes a box a question. Plain notices take nothing from answers:
        // with {false} queued, a notice gets OK and the next question Cancel.
        QAbstractButton *cancel = box->button(QMessageBox::Cancel);
        boxes.push_back({box->windowTitle().toStdString(), box->text().toStdString(),
                         box->informativeText().toStdString(), cancel != nullptr,
                         cancel && box->defaultButton() == cancel, box->icon() == QMessageBox::Warning});
        if (while_shown) while_shown();
        return (cancel && !take_first(answers, true) ? cancel : box->button(QMessageBox::Ok))->click();
    }
    // What is not a message box has to be Qt's own file dialog, whose name field has this object
    // name.
    auto &name = *dialog.findChild<QLineEdit *>("fileNameEdit");
    offered_name = name.text().toStdString();
    if (while_shown) while_shown();
    name.setText(take_first(files, QString()));
    name.text().isEmpty() ? dialog.reject() : dialog.accept();
}
