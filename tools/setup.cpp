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

#include <algorithm>
#include <array>
#include <csignal>
#include <iostream>
#include <iterator>

// Neither Qt nor the standard library can switch off a terminal's echo.
#include <signal.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Kept for the signal handlers, which have no other way to them.
termios echoing_terminal{}, silent_terminal{};

extern "C" void restore_echo_and_end(int signal) {
    tcsetattr(STDIN_FILENO, TCSANOW, &echoing_terminal);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// The shell needs its echo while the program is stopped; the prompt still waits when it goes on.
extern "C" void restore_echo_and_stop(int signal) {
    tcsetattr(STDIN_FILENO, TCSANOW, &echoing_terminal);
    std::signal(signal, SIG_DFL);
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, signal);
    sigprocmask(SIG_UNBLOCK, &stopping, nullptr); // else the stop waits until this handler returns
    std::raise(signal);
    std::signal(signal, restore_echo_and_stop);
    tcsetattr(STDIN_FILENO, TCSANOW, &silent_terminal);
}

// Echo is off while it lives, and comes back however the program ends or stops: a Ctrl-C or a Ctrl-Z at the prompt
// must not leave the terminal blind.
class Unechoed {
public:
    Unechoed() : is_terminal(tcgetattr(STDIN_FILENO, &echoing_terminal) == 0) {
        if (!is_terminal) return;
        for (const int signal : ending_signals) std::signal(signal, restore_echo_and_end);
        std::signal(SIGTSTP, restore_echo_and_stop);
        silent_terminal = echoing_terminal;
        silent_terminal.c_lflag &= ~ECHO;
        tcsetattr(STDIN_FILENO, TCSANOW, &silent_terminal);
    }
    ~Unechoed() {
        if (!is_terminal) return;
        tcsetattr(STDIN_FILENO, TCSANOW, &echoing_terminal);
        for (const int signal : ending_signals) std::signal(signal, SIG_DFL);
        std::signal(SIGTSTP, SIG_DFL);
    }
    Unechoed(const Unechoed &) = delete;
    Unechoed &operator=(const Unechoed &) = delete;

private:
    static constexpr std::array ending_signals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};
    const bool is_terminal;
};

QByteArray read_unechoed(const char *prompt) {
    std::string line;
    {
        const Unechoed unechoed;
        std::cerr << prompt;
        std::getline(std::cin, line);
    }
    std::cerr << '\n';
    return QByteArray::fromStdString(line);
}

// A file or a pipe brings the whole password, so that a second line is refused as it is in the variable.
QByteArray read_all_input() {
    return QByteArray::fromStdString({std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()});
}

QByteArray ask_for_password() {
    if (!isatty(STDIN_FILENO)) return read_all_input();
    const QByteArray password = read_unechoed("请为用户 admin 设置密码：");
    if (read_unechoed("请再输入一次：") != password) throw Error("两次输入的密码不一样。");
    return password;
}

// What a file or a variable brings at the end of its last line.
QString without_line_end(QString text) {
    if (text.endsWith('\n')) text.chop(1);
    if (text.endsWith('\r')) text.chop(1);
    return text;
}

// A tab, a line break or a NUL cannot be typed into the login's field.
bool has_control_character(const QString &text) {
    return std::ranges::any_of(text, [](QChar character) { return character.category() == QChar::Other_Control; });
}

QString admin_password() {
    constexpr const char *variable = "VORQ_ADMIN_PASSWORD";
    const QByteArray typed = qEnvironmentVariableIsSet(variable) ? qgetenv(variable) : ask_for_password();
    const QString untypable = "登录时无法输入，所以没有建立数据文件夹。";
    // Decoded leniently, other bytes would become replacement characters, and the login could never match them.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString password = without_line_end(utf8(typed));
    if (utf8.hasError())
        throw Error("密码不是 UTF-8 编码的文字（也许来自 GBK 编码的终端或文件），" + untypable + "请改用 UTF-8 再试。");
    if (has_control_character(password))
        throw Error("密码里有制表符、换行或别的控制字符，" + untypable + "请去掉它们再试。");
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
