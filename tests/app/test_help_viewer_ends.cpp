// The help command's viewer lives no longer than the program that started it: asked for
// again it comes anew in one window, and it ends when the program quits or is killed.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

#include "app/help_command.h"
#include "platform/child_program.h"
#include "shell_fixture.h"
#include "tests/stand_in_programs.h"

namespace {

using kvtest::ShellTest;

TEST_F(ShellTest, TheHelpCommandKeepsOneViewerAndEndsItAtQuit) {
    QTemporaryDir folder;
    const std::string path = folder.filePath("HelpView.app").toStdString();
    QFile app(QString::fromStdString(path));
    ASSERT_TRUE(app.open(QIODevice::WriteOnly));
    app.close();
    app.setPermissions(app.permissions() | QFile::ExeOwner);
    setenv("KALVENDORA_RESOURCES", folder.path().toLocal8Bit().constData(), 1);
    kvtest::ClearStandIns();
    kv::LaunchHelpApplication = kv::StartHelpViewer;

    EXPECT_TRUE(w->GetMenuBar()->Choose(*w->help()));
    ASSERT_EQ(kvtest::StandIns().started.size(), 1u);
    EXPECT_EQ(kvtest::StandIns().started[0].program, path);
    EXPECT_TRUE(kvtest::StandIns().started[0].args.empty());
    EXPECT_EQ(kvtest::StandIns().running.size(), 1u) << "the program keeps it";
    // Asked for again: the one window comes anew.
    EXPECT_TRUE(w->_help_Action());
    EXPECT_EQ(kvtest::StandIns().started.size(), 2u);
    EXPECT_EQ(kvtest::StandIns().stopped, std::vector<std::string>{path});
    EXPECT_EQ(kvtest::StandIns().running.size(), 1u);
    kv::EndHelpViewer();  // as the application's quitting does
    EXPECT_EQ(kvtest::StandIns().stopped, (std::vector<std::string>{path, path}));
    EXPECT_TRUE(kvtest::StandIns().running.empty());

    unsetenv("KALVENDORA_RESOURCES");
    kvtest::ClearStandIns();
}

// True while process `pid` runs (a zombie left for its new parent has ended).
bool Alive(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray text = stat.readAll();
    const int close = text.lastIndexOf(')');
    return close > 0 && text.mid(close + 2, 1) != "Z";
}

// The help viewers this process started.
std::vector<pid_t> ViewersOf(pid_t parent) {
    std::vector<pid_t> found;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        if (!number) continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QByteArray text = stat.readAll();
        const int open = text.indexOf('('), close = text.lastIndexOf(')');
        if (open < 0 || close < open) continue;
        const QList<QByteArray> fields = text.mid(close + 2).split(' ');
        if (text.mid(open + 1, close - open - 1) == "HelpView.app" && fields.size() > 1 &&
            fields[1].toInt() == parent)
            found.push_back(pid);
    }
    return found;
}

bool WaitFor(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// The real program's way: the built viewer started by the help command, in a run of this
// test program of its own that then quits (`kill` false) or is killed. The viewer's pid is
// left in the file that KV_TEST_VIEWER_PID names.
[[noreturn]] void StartViewerThenEnd(bool kill) {
    // The death test's own pipe stays with this run, so that its end shows at once.
    for (const QString& fd : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System))
        if (fd.toInt() > 2) ::fcntl(fd.toInt(), F_SETFD, FD_CLOEXEC);
    plat::ChildProgramMaker = plat::NewSystemChildProgram;
    // A viewer that says nothing, so that no write to its ended parent's pipe ends it.
    const QString pidFile = QString::fromLocal8Bit(std::getenv("KV_TEST_VIEWER_PID"));
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_LOGGING_RULES", "*=false", 1);
    setenv("XDG_RUNTIME_DIR", QFileInfo(pidFile).absolutePath().toLocal8Bit().constData(), 1);
    if (!kv::StartHelpViewer(kv::HelpApplicationPath())) std::_Exit(2);
    const std::vector<pid_t> viewers = ViewersOf(::getpid());
    if (viewers.size() != 1) std::_Exit(3);
    QFile out(pidFile);
    if (!out.open(QIODevice::WriteOnly) || out.write(QByteArray::number(viewers[0])) <= 0) std::_Exit(4);
    out.close();
    // Its window up and waiting, as when the user reads it.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    if (kill) ::raise(SIGKILL);
    QTimer::singleShot(0, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
    std::_Exit(Alive(viewers[0]) ? 5 : 0);  // ended as the program quit, not only after it
}

class HelpViewerEnds : public ::testing::Test {
protected:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        if (!QFileInfo(QString::fromStdString(kv::HelpApplicationPath())).isExecutable())
            GTEST_SKIP() << "help viewer not built: " << kv::HelpApplicationPath();
        // Made here; the run of its own finds it in its environment.
        if (!std::getenv("KV_TEST_VIEWER_PID")) {
            dir.emplace();
            ASSERT_TRUE(dir->isValid());
            setenv("KV_TEST_VIEWER_PID", (dir->path() + "/viewer").toLocal8Bit().constData(), 1);
        }
    }
    void TearDown() override {
        if (dir) unsetenv("KV_TEST_VIEWER_PID");
    }
    // The viewer that the run left, ended by now.
    void ExpectTheViewerEnded() {
        QFile in(QString::fromLocal8Bit(std::getenv("KV_TEST_VIEWER_PID")));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const pid_t viewer = in.readAll().toInt();
        ASSERT_GT(viewer, 0);
        EXPECT_TRUE(WaitFor([&] { return !Alive(viewer); })) << "the help viewer runs on";
        if (Alive(viewer)) ::kill(viewer, SIGKILL);
    }
    std::optional<QTemporaryDir> dir;
};

TEST_F(HelpViewerEnds, WhenTheProgramQuits) {
    EXPECT_EXIT(StartViewerThenEnd(false), ::testing::ExitedWithCode(0), "");
    ExpectTheViewerEnded();
}

TEST_F(HelpViewerEnds, WhenTheProgramIsKilled) {
    EXPECT_EXIT(StartViewerThenEnd(true), ::testing::KilledBySignal(SIGKILL), "");
    ExpectTheViewerEnded();
}

}  // namespace
