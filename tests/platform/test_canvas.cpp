/*
 * Drives a canvas in a window through its mouse, contextual menu, paint and refresh events and
 * checks what its handlers are given. Events go in by two routes: Mouse() sends real Qt events to
 * the widget, while the Simulate calls ask the canvas directly and need no shown window. The
 * fixture's handlers append to one shared log in the order they run, so a test can compare a whole
 * sequence, including the calls that must not happen. The last tests use counters and the clock
 * instead, as redraws come from the event loop.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include <stdexcept>

#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/menu.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "platform_test_util.h"

using namespace plat;

namespace {

// The window owns the canvas: AddControl takes the unique_ptr and hands back the plain pointer
// kept in c. MouseDown is left unset here because its result steers what follows, so the tests
// that need one supply their own.
struct CanvasFixture : ::testing::Test {
    Window w;
    Canvas* c = nullptr;
    std::vector<std::string> log;
    void SetUp() override {
        auto canvas = std::make_unique<Canvas>();
        canvas->Name = "MCV";
        c = w.AddControl(std::move(canvas));
        c->SetBounds(10, 10, 100, 100);
        c->MouseDrag = [this](int x, int y) { log.push_back("drag " + std::to_string(x) + "," + std::to_string(y)); };
        c->MouseUp = [this](int, int) { log.push_back("up"); };
    }
    void BuildNoteMenu() {
        // Positions matter as well as texts: the keyboard test below takes top entry 0 and, in its
        // submenu, entry 1, "9:m". Adding or moving entries here changes what it picks.
        c->ConstructContextualMenu = [this](MenuItem& base, int x, int y) {
            log.push_back("construct " + std::to_string(x) + "," + std::to_string(y));
            MenuItem* velocity = base.Append("音量の変更");
            for (const char* t : {"0:休符", "9:m"}) velocity->Append(t);
            base.Append("-");
            MenuItem* length = base.Append("音長の変更");
            length->Append("4:4音符")->Checked = true;
            length->Append("-");
            length->Append("音符/休符変換");
            return true;
        };
        c->ContextualMenuAction = [this](MenuItem& hit) {
            // The parent's text shows that the item handed over is the one inside the submenu,
            // still linked to the menu it was built in.
            log.push_back("action " + hit.Text + " in " + hit.Parent()->Text);
            return false;
        };
    }
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* widget = c->widget();
        // Moves carry the left button held, as in a drag; a release holds none.
        Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton
                                : type == QEvent::MouseMove       ? Qt::LeftButton
                                                                  : Qt::MouseButtons(button);
        QMouseEvent e(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held, mods);
        // sendEvent delivers before it returns, so the event can live on the stack and the log is
        // complete at the next statement.
        QApplication::sendEvent(widget, &e);
    }
};

}  // namespace

// The first press is refused, so its move and release leave no entry. The second is taken and
// gives "drag 8,9" and "up"; the release ends the drag, so the move to 9,9 is silent.
TEST_F(CanvasFixture, DragAndUpFollowOnlyAMouseDownThatReturnedTrue) {
    bool take = false;
    c->MouseDown = [&](int x, int y) {
        log.push_back("down " + std::to_string(x) + "," + std::to_string(y));
        return take;
    };
    w.Show();
    Mouse(QEvent::MouseButtonPress, {4, 5}, Qt::LeftButton);
    Mouse(QEvent::MouseMove, {6, 7}, Qt::NoButton);
    Mouse(QEvent::MouseButtonRelease, {6, 7}, Qt::LeftButton);
    take = true;
    Mouse(QEvent::MouseButtonPress, {1, 2}, Qt::LeftButton);
    Mouse(QEvent::MouseMove, {8, 9}, Qt::NoButton);
    Mouse(QEvent::MouseButtonRelease, {8, 9}, Qt::LeftButton);
    Mouse(QEvent::MouseMove, {9, 9}, Qt::NoButton);  // after the release
    EXPECT_EQ(log, (std::vector<std::string>{"down 4,5", "down 1,2", "drag 8,9", "up"}));
}

TEST_F(CanvasFixture, ContextualChoiceReachesTheActionWithTheItem) {
    BuildNoteMenu();
    std::vector<bool> contextual;
    c->MouseDown = [&](int, int) {
        contextual.push_back(c->IsContextualClick());
        return false;
    };
    EXPECT_TRUE(c->SimulateContextualChoice(3, 4, "音符/休符変換"));
    EXPECT_FALSE(c->SimulateContextualChoice(3, 4, "no such item"));
    EXPECT_FALSE(c->SimulateContextualChoice(3, 4, "音長の変更"));  // a submenu is not a choice
    EXPECT_FALSE(c->IsContextualClick());
    // One entry per call: MouseDown runs first and sees the contextual flag even when the wanted
    // item is then not found. The flag is down again once the click is over.
    EXPECT_EQ(contextual, (std::vector<bool>{true, true, true}));
    // An assertion that stops the test, since the two lines below index the log.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "construct 3,4");
    EXPECT_EQ(log[1], "action 音符/休符変換 in 音長の変更");
}

TEST_F(CanvasFixture, AContextualMouseDownThatReturnsTrueShowsNoMenu) {
    BuildNoteMenu();
    c->MouseDown = [](int, int) { return true; };
    EXPECT_FALSE(c->SimulateContextualChoice(3, 4, "9:m"));
    EXPECT_TRUE(log.empty());
    // A plain click never builds the menu.
    c->MouseDown = [](int, int) { return false; };
    c->SimulateMouseDown(3, 4);
    EXPECT_TRUE(log.empty());
}

TEST_F(CanvasFixture, AnUnansweredMenuWithoutAScreenClosesByItself) {
    BuildNoteMenu();
    bool acted = false;
    // Replaces the logging action of BuildNoteMenu; the assignment doubles as the return value.
    c->ContextualMenuAction = [&](MenuItem&) { return acted = true; };
    c->SimulateMouseDown(3, 4, /*contextual=*/true);  // returns instead of waiting for a choice
    EXPECT_FALSE(acted);
    EXPECT_EQ(log.front(), "construct 3,4");
}

TEST_F(CanvasFixture, RightClickAndControlClickOpenTheMenuAndTheChoiceComesBack) {
    BuildNoteMenu();
    w.Show();
    // Choose "9:m" in the submenu once the menus are up, as a user would with the keyboard.
    auto chooseWhenShown = [] {
        // The timers must be queued before the press: the press stays in the menu's own event loop
        // until a choice is made, and only that loop can fire them. The second timer is started
        // from the first, so that the submenu is up before Return is sent to it.
        QTimer::singleShot(30, [] {
            auto* top = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!top) return;
            QMenu* sub = top->actions()[0]->menu();
            top->setActiveAction(top->actions()[0]);
            sub->popup(QPoint(0, 0));
            QTimer::singleShot(30, [sub] {
                sub->setActiveAction(sub->actions()[1]);
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(sub, &enter);
            });
        });
    };
    chooseWhenShown();
    Mouse(QEvent::MouseButtonPress, {20, 30}, Qt::RightButton);
    Mouse(QEvent::MouseButtonRelease, {20, 30}, Qt::RightButton);
    chooseWhenShown();
    Mouse(QEvent::MouseButtonPress, {21, 31}, Qt::LeftButton, Qt::ControlModifier);
    Mouse(QEvent::MouseButtonRelease, {21, 31}, Qt::LeftButton);
    // The two clicks use different points so that each "construct" entry can be traced to its own
    // click.
    EXPECT_EQ(log, (std::vector<std::string>{"construct 20,30", "action 9:m in 音量の変更", "construct 21,31",
                                             "action 9:m in 音量の変更"}));
}

TEST_F(CanvasFixture, AnExceptionInAHandlerIsReportedOnceAndTheProgramGoesOn) {
    plat_test::ProblemLog problems;
    // A handler that throws counts as one that returned false.
    c->MouseDown = [](int, int) -> bool { throw std::runtime_error("canvas test failure 1"); };
    EXPECT_FALSE(c->SimulateMouseDown(1, 1));
    EXPECT_FALSE(c->SimulateMouseDown(1, 1));  // the same failure again is not reported twice
    // Something that is no std::exception must be caught and reported too, which makes the second
    // message.
    c->MouseDown = [](int, int) -> bool { throw 42; };
    EXPECT_FALSE(c->SimulateMouseDown(1, 1));
    ASSERT_EQ(problems.Messages().size(), 2u);
    EXPECT_NE(problems.Messages()[0].find("canvas test failure 1"), std::string::npos);
    // Dispatch itself, with a result and without.
    EXPECT_EQ(Dispatch(7, []() -> int { throw std::runtime_error("canvas test failure 2"); }), 7);
    Dispatch(std::function<void()>([] { throw std::logic_error("canvas test failure 3"); }));
    EXPECT_EQ(problems.Messages().size(), 4u);
    // The canvas still works.
    c->MouseDown = [](int, int) { return true; };
    EXPECT_TRUE(c->SimulateMouseDown(1, 1));
}

TEST_F(CanvasFixture, BackdropAndPaintShowAtOnceOverWhatLiesBelow) {
    auto back = NewPicture(4, 4);
    back->graphics().ForeColor = RGB(255, 0, 0);
    back->graphics().FillRect(0, 0, 4, 4);
    c->SetBackdrop(back);
    c->Paint = [](Graphics& g) {
        g.ForeColor = RGB(0, 255, 0);
        g.FillRect(10, 10, 2, 2);
    };
    QImage shot(100, 100, QImage::Format_ARGB32_Premultiplied);
    shot.fill(Qt::transparent);
    // DrawChildren alone leaves out the widget's window background, so a pixel stays transparent
    // unless the canvas itself paints it.
    c->widget()->render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    // The far corners are probed: the 4 by 4 backdrop ends at 3,3 and the 2 by 2 square painted
    // from 10,10 ends at 11,11.
    EXPECT_EQ(shot.pixelColor(3, 3), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(11, 11), QColor(0, 255, 0));
    EXPECT_EQ(shot.pixelColor(50, 50).alpha(), 0);  // transparent: nothing of its own
}

TEST_F(CanvasFixture, EnterAndExitReachTheirHandlers) {
    int enters = 0, exits = 0;
    c->MouseEnter = [&] { ++enters; };
    c->MouseExit = [&] { ++exits; };
    c->SimulateMouseEnter();
    c->SimulateMouseExit();
    // A second exit with no enter before it still reaches the handler; the two are not paired.
    c->SimulateMouseExit();
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 2);
}

TEST_F(CanvasFixture, RefreshOnEveryPassRedrawsAboutOnceAFrame) {
    int paints = 0;
    double lastPaintUs = -1;
    c->Paint = [&](Graphics&) {
        ++paints;
        lastPaintUs = Microseconds();
    };
    w.Show();
    plat_test::RunFor(30);
    // Drops the redraws that came from showing the window.
    paints = 0;
    Timer poll;  // a poll that refreshes the canvas every millisecond
    int passes = 0;
    double lastRefreshUs = 0;
    poll.SetPeriod(1);
    poll.Action = [&] {
        ++passes;
        // Taken before Refresh, so a redraw that answers this request cannot carry an earlier
        // time.
        lastRefreshUs = Microseconds();
        c->Refresh();
    };
    const double startUs = Microseconds();
    poll.SetMode(2);
    // A busy machine runs fewer passes in a given time: the poll runs until it has made
    // enough of them, and the frames are counted by the clock.
    EXPECT_TRUE(plat_test::RunUntil([&] { return passes >= 60 && paints >= 4 && Microseconds() - startUs >= 200e3; }))
        << passes << " refreshes, " << paints << " redraws";
    poll.SetMode(0);
    // Requests are merged, but the last one must not be lost: a redraw has to follow it even after
    // the poll has stopped.
    EXPECT_TRUE(plat_test::RunUntil([&] { return lastPaintUs >= lastRefreshUs; })) << "the last refresh asked for comes";
    // A frame is 1e6 / 60, about 16667 microseconds. A run of 200 ms is 12 frames and allows at
    // most 14 redraws, however many refreshes were asked for.
    const double frames = (Microseconds() - startUs) / (1e6 / 60);
    EXPECT_LE(paints, frames + 2) << passes << " refreshes in " << frames << " frames";
}
