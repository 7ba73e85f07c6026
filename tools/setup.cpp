// vorq-setup DIR: makes a data folder, or adds what is missing to one and brings its manual up to date. It replaces no
// other file.

#include "data/data_folder.h"
#include "data/password.h"
#include "platform/value/error.h"
#include "platform/value/text.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QSaveFile>
#include <QStringDecoder>

#include <iostream>

// Neither Qt nor the standard library can switch off a terminal's echo.
#include <termios.h>
#include <unistd.h>

namespace {

QByteArray read_unechoed(const char *prompt) {
    termios echoing{};
    const bool is_terminal = tcgetattr(STDIN_FILENO, &echoing) == 0;
    termios silent = echoing;
    silent.c_lflag &= ~ECHO;
    if (is_terminal) tcsetattr(STDIN_FILENO, TCSANOW, &silent);
    std::cerr << prompt;
    std::string line;
    std::getline(std::cin, line);
    std::cerr << '\n';
    if (is_terminal) tcsetattr(STDIN_FILENO, TCSANOW, &echoing);
    return QByteArray::fromStdString(line);
}

QByteArray ask_for_password() {
    const QByteArray password = read_unechoed("请为用户 admin 设置密码：");
    if (isatty(STDIN_FILENO) && read_unechoed("请再输入一次：") != password) throw Error("两次输入的密码不一样。");
    return password;
}

QString admin_password() {
    constexpr const char *variable = "VORQ_ADMIN_PASSWORD";
    const QByteArray typed = qEnvironmentVariableIsSet(variable) ? qgetenv(variable) : ask_for_password();
    // Decoded leniently, other bytes would become replacement characters, and the login could never match them.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString password = utf8(typed);
    if (utf8.hasError())
        throw Error(
            "密码不是 UTF-8 编码的文字（也许来自 GBK 编码的终端或文件），登录时无法输入，所以没有建立数据文件夹。"
            "请改用 UTF-8 再试。");
    if (trim_blanks(password).isEmpty())
        throw Error(QString("密码不能为空。请输入密码，或把它放在 %1 中。").arg(variable));
    return password;
}

void copy_asset(const QString &source, const QString &target) {
    QFile from(source);
    QSaveFile to(target);
    const bool copied = QFileInfo(target).dir().mkpath(".") && from.open(QIODevice::ReadOnly) &&
                        to.open(QIODevice::WriteOnly) && to.write(from.readAll()) >= 0 && to.flush() && to.commit();
    if (!copied) throw Error("无法写入文件：" + target);
}

QByteArray content(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The manual and its pictures describe this version of the program; the other files may be the school's own.
bool is_outdated(const QString &relative, const QString &source, const QString &target) {
    if (!QFileInfo::exists(target)) return true;
    return relative.startsWith(QFileInfo(manual_file).path() + '/') && content(target) != content(source);
}

void update_assets(const QDir &folder) {
    const QDir assets(":/assets");
    for (QDirIterator files(assets.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString source = files.next(), relative = assets.relativeFilePath(source);
        const QString target = folder.absoluteFilePath(relative);
        if (is_outdated(relative, source, target)) copy_asset(source, target);
    }
}

QString set_up(const QDir &folder) {
    if (folder.exists(database_file)) {
        update_assets(folder);
        return "数据库已经存在，没有改动：" + folder.absoluteFilePath(database_file);
    }
    const QString hash = hash_password(admin_password());
    update_assets(folder);
    create_database(folder, hash); // last: a folder with a database is complete
    return "数据文件夹已建好：" + folder.absolutePath();
}

} // namespace

int main(int argc, char **argv) {
    const QCoreApplication application(argc, argv);
    const QString folder = QCoreApplication::arguments().value(1);
    if (argc != 2 || folder.isEmpty() || folder.startsWith('-')) {
        std::cerr << "用法：vorq-setup 数据文件夹\n";
        return 2;
    }
    try {
        std::cout << set_up(folder).toStdString() << '\n';
    } catch (const Error &error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
