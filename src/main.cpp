/*
 * Starts the program: opens the data folder, shows the login window and runs the event loop. The
 * application object comes first because a failure to open the data is shown in a box.
 */
#include "app/windows.h"
#include "data/clear_passwords.h"
#include "data/data_folder.h"
#include "data/variables.h"
#include "platform/ui/appearance.h"
#include "platform/ui/window.h"

#include <QApplication>

int main(int, char **argv) {
    // QApplication keeps a reference to this variable, which therefore has to outlive it.
    int argc = 1; // the command line has no say
    QApplication application(argc, argv);
    set_up_appearance(application);
    QApplication::setWindowIcon(QIcon(QDir::current().absoluteFilePath("logo.ico")));
    std::optional<QString> notice;
    try {
        notice = open_data_folder(QDir::current());
    } catch (const Error &error) {
        warn("不能连接数据库2", error.text());
        return EXIT_FAILURE;
    }
    if (notice) warn("提示信息", *notice);
    Desktop windows(sqlca, window_table());
    windows.open("w_login");
    const ClearPasswords hashing(sqlca);
    return QApplication::exec();
}
