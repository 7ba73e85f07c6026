#include "timing.h"

#include <QProcess>

namespace {

// From starting the real program until it paints its first window, in a folder with as many passwords in the clear
// as the argument says, each of which takes a tenth of a second to hash.
void login_window(benchmark::State &state) {
    Workplace folder;
    for (auto _ : state) {
        folder.store("DELETE FROM userinfo WHERE u_id > 1");
        for (qint64 user = 2; user < state.range(0) + 2; ++user)
            folder.store("INSERT INTO userinfo VALUES (?, ?, 0, ?)", {"用户" + QString::number(user), "口令", user});
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_LOGGING_RULES", "qt.widgets.painting=true");
        environment.insert("QT_FORCE_STDERR_LOGGING", "1");
        program.setProcessEnvironment(environment);
        program.setReadChannel(QProcess::StandardError);
        time_command(state, folder, "", [&] {
            program.start(PROGRAM, {});
            for (QByteArray log; !log.contains("Flushing"); log += program.readAll())
                if (!program.waitForReadyRead()) return state.SkipWithError("no window was painted");
        });
        program.kill();
        program.waitForFinished();
    }
}

BENCHMARK(login_window)->Arg(0)->Arg(30)->Apply(timed_by_hand);

} // namespace
