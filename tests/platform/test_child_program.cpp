// Child programs run for real: what they say reaches Finished, and Stop ends a program
// together with what it started, so that a second player never plays over the first.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <optional>

#include "platform/child_program.h"

namespace {

// Waits (a few seconds at most) until `done` holds, handling events meanwhile.
template <class F>
bool WaitFor(F done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return done();
}

// True while process `pid` runs (a zombie left for its new parent has ended).
bool Alive(const QByteArray& pid) {
    QFile stat("/proc/" + pid + "/stat");
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray text = stat.readAll();
    const int close = text.lastIndexOf(')');
    return close > 0 && text.mid(close + 2, 1) != "Z";
}

}  // namespace

TEST(ChildProgram, ItsWordsAndStatusReachFinished) {
    auto child = plat::NewSystemChildProgram();
    std::optional<plat::ChildExit> ended;
    child->Finished = [&](const plat::ChildExit& e) { ended = e; };
    std::string error;
    // Arguments arrive as they stand, none evaluated by a shell.
    ASSERT_TRUE(child->Start("/bin/sh", {"-c", "printf '%s\\n' \"$1\"; echo warn >&2; exit 3", "sh", "$(a) 'b' 曲"},
                             error))
        << error;
    ASSERT_TRUE(WaitFor([&] { return ended.has_value(); }));
    EXPECT_EQ(ended->status, 3);
    EXPECT_EQ(ended->out, "$(a) 'b' 曲\n");
    EXPECT_EQ(ended->err, "warn\n");
    EXPECT_FALSE(child->Running());

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile plain(dir.path() + "/PlayAiff.command");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("#!/bin/sh\n");
    plain.close();
    const struct {
        std::string program;
        const char* reason;
    } cannot[] = {{"/nonexistent/PlayMidi.command", "ファイルがありません"},
                  {plain.fileName().toStdString(), "実行できるファイルではありません"}};
    for (const auto& c : cannot) {
        error.clear();
        EXPECT_FALSE(child->Start(c.program, {}, error)) << c.program;
        EXPECT_EQ(error, c.reason);
    }
}

TEST(ChildProgram, StopEndsTheProgramAndWhatItStarted) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pidFile = dir.path() + "/player";
    auto child = plat::NewSystemChildProgram();
    bool finished = false;
    child->Finished = [&](const plat::ChildExit&) { finished = true; };
    std::string error;
    ASSERT_TRUE(child->Start("/bin/sh", {"-c", "sleep 30 & echo $! >\"$0\"; wait", pidFile.toStdString()}, error));
    QByteArray pid;
    ASSERT_TRUE(WaitFor([&] {
        QFile f(pidFile);
        if (f.open(QIODevice::ReadOnly)) pid = f.readAll().trimmed();
        return !pid.isEmpty();
    }));
    EXPECT_TRUE(Alive(pid));
    EXPECT_TRUE(child->Running());
    child->Stop();
    EXPECT_FALSE(child->Running());
    EXPECT_TRUE(WaitFor([&] { return !Alive(pid); })) << "the player it started plays on";
    QCoreApplication::processEvents();
    EXPECT_FALSE(finished);  // stopped on purpose: nothing to tell
    // It starts again after a stop.
    ASSERT_TRUE(child->Start("/bin/true", {}, error)) << error;
    EXPECT_TRUE(WaitFor([&] { return finished; }));
}

namespace {

// The application killed, with no chance to stop what it started: the program it started
// ends all the same.
TEST(ChildProgram, ItEndsWhenTheApplicationIsKilled) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Made here; the killed run (this test program started afresh) finds it in its environment.
    const char* const kFile = "KV_TEST_KILLED_STARTER_PID";
    std::optional<QTemporaryDir> dir;
    if (!std::getenv(kFile)) {
        dir.emplace();
        ASSERT_TRUE(dir->isValid());
        setenv(kFile, (dir->path() + "/child").toLocal8Bit().constData(), 1);
    }
    const QString pidFile = QString::fromLocal8Bit(std::getenv(kFile));
    auto readPid = [&] {
        QFile f(pidFile);
        return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
    };
    EXPECT_EXIT(
        {
            // The death test's own pipe stays with this run, so that its end shows at once.
            for (const QString& fd : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System))
                if (fd.toInt() > 2) ::fcntl(fd.toInt(), F_SETFD, FD_CLOEXEC);
            auto child = plat::NewSystemChildProgram();
            std::string error;
            if (!child->Start("/bin/sh", {"-c", "echo $$ >\"$0\"; exec sleep 30", pidFile.toStdString()}, error))
                std::exit(2);
            if (!WaitFor([&] { return !readPid().isEmpty(); })) std::exit(3);
            ::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    unsetenv(kFile);
    const QByteArray pid = readPid();
    ASSERT_FALSE(pid.isEmpty());
    EXPECT_TRUE(WaitFor([&] { return !Alive(pid); })) << "the program it started runs on";
    if (Alive(pid)) ::kill(pid.toInt(), SIGKILL);
}

}  // namespace
