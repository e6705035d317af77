/*
 * Runs an external program through QProcess and hands its exit status and collected output to
 * Finished. Start checks the file, launches it and waits until it is running; the finished signal
 * later reports a run that ended by itself. Stop signals the child's whole process group and
 * blocks until the child is gone or the waits run out. The destructor and the application's quit
 * signal both go through Stop.
 */
#include "platform/child_program.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <csignal>
#include <sys/prctl.h>
#include <sys/types.h>
#include <unistd.h>

namespace plat {

namespace {

constexpr int kStartMilliseconds = 5000;
// Applied twice in Stop, after SIGTERM and again after SIGKILL, so Stop can block for about two
// seconds.
constexpr int kStopMilliseconds = 1000;

class SystemChildProgram : public ChildProgram {
public:
    SystemChildProgram() {
        // In a session of its own, and sent SIGTERM when this program ends, also when it is
        // killed and cannot stop it; a parent that ended before the signal was asked for
        // shows in the parent's pid.
        const pid_t parent = ::getpid();
        // Runs in the child between fork and exec, so it must keep to plain system calls: no
        // allocation, locks or Qt.
        process_.setChildProcessModifier([parent] {
            ::setsid();
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (::getppid() != parent) ::_exit(127);
        });
        QObject::connect(&process_, &QProcess::finished, [this](int code, QProcess::ExitStatus how) {
            // The waits inside Stop emit this signal too; the flag keeps a stopped run from being
            // reported.
            if (stopping_) return;
            ChildExit e;
            e.status = how == QProcess::NormalExit ? code : -1;
            e.out = process_.readAllStandardOutput().toStdString();
            e.err = process_.readAllStandardError().toStdString();
            if (Finished) Finished(e);
        });
        if (QCoreApplication* app = QCoreApplication::instance())
            quit_ = QObject::connect(app, &QCoreApplication::aboutToQuit, [this] { Stop(); });
    }
    ~SystemChildProgram() override {
        // The connection's lambda holds this object, so it must be gone before the object is.
        QObject::disconnect(quit_);
        Stop();
    }

    bool Start(const std::string& program, const std::vector<std::string>& args, std::string& error) override {
        if (Running()) {
            error = "まだ動いています";
            return false;
        }
        const QString path = QString::fromStdString(program);
        const QFileInfo info(path);
        if (!info.isFile()) {
            error = "ファイルがありません";
            return false;
        }
        if (!info.isExecutable()) {
            error = "実行できるファイルではありません";
            return false;
        }
        QStringList list;
        for (const auto& a : args) list << QString::fromStdString(a);
        process_.setProgram(path);
        process_.setArguments(list);
        // A child that reads its standard input gets end of file at once instead of waiting.
        process_.setStandardInputFile(QProcess::nullDevice());
        process_.start(QIODevice::ReadOnly);
        if (!process_.waitForStarted(kStartMilliseconds)) {
            error = process_.errorString().toStdString();
            return false;
        }
        return true;
    }

    bool Running() const override { return process_.state() != QProcess::NotRunning; }

    void Stop() override {
        if (!Running()) return;
        stopping_ = true;
        // Read before waiting, as QProcess reports 0 once the process has ended. A negative pid
        // addresses the group: 4321 is signalled as -4321. Zero must be kept out, because kill(0)
        // would signal this program's own group.
        const qint64 group = process_.processId();  // the leader of its own session and group
        if (group > 0) ::kill(static_cast<pid_t>(-group), SIGTERM);
        if (!process_.waitForFinished(kStopMilliseconds)) {
            if (group > 0) ::kill(static_cast<pid_t>(-group), SIGKILL);
            process_.waitForFinished(kStopMilliseconds);
        }
        process_.readAll();
        stopping_ = false;
    }

private:
    QProcess process_;
    QMetaObject::Connection quit_;
    bool stopping_ = false;
};

}  // namespace

std::function<std::unique_ptr<ChildProgram>()> ChildProgramMaker = NewSystemChildProgram;

std::unique_ptr<ChildProgram> NewSystemChildProgram() { return std::make_unique<SystemChildProgram>(); }

std::unique_ptr<ChildProgram> NewChildProgram() {
    // An emptied ChildProgramMaker falls back to the real implementation.
    return ChildProgramMaker ? ChildProgramMaker() : NewSystemChildProgram();
}

}  // namespace plat
