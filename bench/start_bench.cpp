#include "timing.h"

#include <QProcess>

namespace {

// From starting the real program until it paints its first window.
void login_window(benchmark::State &state) {
    Workplace folder;
    for (auto _ : state) {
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

BENCHMARK(login_window)->Apply(timed_by_hand);

} // namespace
