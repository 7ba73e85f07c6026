/*
 * Runs a step in a forked child, with root's rights dropped on request, and makes paths read-only
 * by means that bind root too. The child sends its string back through a pipe; the parent reads to
 * the end before it waits, so a result larger than the pipe's buffer cannot block both. Tests not
 * run by root skip the switch of user.
 */
#include "support/file_access.h"

#include <QFileInfo>
#include <QProcess>

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char *const ordinary_user = "nobody";

void become_ordinary_user() {
    const passwd *user = getpwnam(ordinary_user);
    // Groups and group id go before setuid, which takes away the right to change them.
    if (!user || setgroups(0, nullptr) != 0 || setgid(user->pw_gid) != 0 || setuid(user->pw_uid) != 0) _exit(2);
}

std::string run_in_child(const std::function<std::string()> &step, bool as_ordinary_user) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        if (as_ordinary_user && runs_as_superuser()) become_ordinary_user();
        const std::string result = step();
        for (size_t written = 0; written < result.size();) {
            const ssize_t part = write(ends[1], result.data() + written, result.size() - written);
            if (part <= 0) _exit(3);
            written += static_cast<size_t>(part);
        }
        // Skips the destructors and exit handlers of what was copied from the parent.
        _exit(0);
    }
    // While the parent held this end too, read would never report the end.
    close(ends[1]);
    std::string result;
    char buffer[4096];
    for (ssize_t part; (part = read(ends[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<size_t>(part));
    close(ends[0]);
    int status = 0;
    // A failed fork leaves -1, which waitpid would take for any child, so that is tested first.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the child process failed");
    return result;
}

} // namespace

bool runs_as_superuser() {
    return geteuid() == 0;
}

bool set_read_only(const QString &path, bool read_only) {
    if (!runs_as_superuser()) {
        // A folder needs its execute bit, or the files in it cannot be reached.
        const auto entered = QFileInfo(path).isDir() ? QFile::ExeOwner : QFile::Permissions();
        return QFile::setPermissions(path, QFile::ReadOwner | entered |
                                               (read_only ? QFile::Permissions() : QFile::WriteOwner));
    }
    return QProcess::execute("chattr", {read_only ? "+i" : "-i", path}) == 0;
}

void hand_over(const QString &path) {
    if (runs_as_superuser() && QProcess::execute("chown", {"-R", QString(ordinary_user) + ":", path}) != 0)
        throw std::runtime_error("cannot hand the folder over");
}

std::string in_child_process(const std::function<std::string()> &step) {
    return run_in_child(step, false);
}

std::string as_ordinary_user(const std::function<std::string()> &step) {
    return run_in_child(step, true);
}
