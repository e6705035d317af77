// Child programs run for real: what they say reaches Finished, and Stop ends a program
// together with what it started, so that a second player never plays over the first.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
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
