#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <set>

#include "platform/application.h"
#include "platform/random.h"
#include "platform/window.h"

using namespace plat;

TEST(Random, StaysInRangeAndRepeatsForEqualSeeds) {
    Random a, b;
    a.SetSeed(1234);
    b.SetSeed(1234);
    std::set<int64_t> seen;
    for (int i = 0; i < 2000; ++i) {
        int64_t v = a.InRange(0, 17);
        EXPECT_EQ(v, b.InRange(0, 17));
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 17);
        seen.insert(v);
        double x = a.Number();
        b.Number();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
    }
    EXPECT_EQ(seen.size(), 18u);  // both ends are reached
    EXPECT_EQ(a.InRange(5, 5), 5);
    EXPECT_EQ(a.InRange(0, -1), 0);  // an empty range gives its lower end
    EXPECT_EQ(a.Seed(), 1234);
}

TEST(Application, QuitClosesTheWindowsUnlessOneRefuses) {
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    Application app(argc, argv);
    app.MajorVersion = 7;
    EXPECT_EQ(app.VersionText(), "7.0.0");
    EXPECT_EQ(Application::Instance(), &app);
    Window w;
    w.Show();
    bool refuse = true;
    std::vector<bool> quittingSeen;
    int closes = 0;
    w.CancelClose = [&](bool quitting) {
        quittingSeen.push_back(quitting);
        return refuse;
    };
    // Closing quits, as the main window's Close event does: the inner Quit only keeps the code.
    w.CloseEvent = [&] {
        ++closes;
        app.Quit(0);
    };
    app.Quit(3);
    EXPECT_FALSE(app.Quitting());
    EXPECT_FALSE(w.IsClosed());
    refuse = false;
    std::vector<std::string> events;
    app.Open = [&] {
        events.push_back("open");
        app.Quit(3);
    };
    app.Close = [&] { events.push_back("close"); };
    EXPECT_EQ(app.Run(), 0);  // the code of the last Quit
    EXPECT_EQ(events, (std::vector<std::string>{"open", "close"}));
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(w.IsClosed());
    EXPECT_EQ(quittingSeen, (std::vector<bool>{true, true}));
}

// A log-out: the commit request asks every window, and the session manager's "die" that
// follows (a Quit event to the application) closes them without asking a second time, also
// where a window's Close event quits, as the main window's does.
TEST(Application, TheSessionsEndAsksOnceAtTheCommitRequest) {
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    Application app(argc, argv);
    Window first, second;
    first.Show();
    second.Show();
    std::vector<std::string> events;
    for (auto [w, label] : {std::pair{&first, "first"}, std::pair{&second, "second"}}) {
        const std::string text = label;
        w->CancelClose = [&events, text](bool) {
            events.push_back(text + " asked");
            return false;  // 保存しない
        };
        w->CloseEvent = [&events, &app, text] {
            events.push_back(text + " closes");
            app.Quit(0);
        };
    }
    EXPECT_TRUE(Application::SessionMayEnd());
    QEvent die(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &die);
    // The toolkit's quit leaves every later event loop ended; one run to its end resets that.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    EXPECT_EQ(events, (std::vector<std::string>{"first asked", "second asked", "first closes", "second closes"}));
    EXPECT_TRUE(first.IsClosed());
    EXPECT_TRUE(second.IsClosed());
}
