#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QGuiApplication>

#include <functional>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include "platform/canvas.h"
#include "platform/application.h"
#include "platform/window.h"
#include "platform_test_util.h"

using namespace plat;

namespace {

Canvas* AddCanvas(Window& w, const std::string& name, int x, int y, int width, int height) {
    auto c = std::make_unique<Canvas>();
    c->Name = name;
    Canvas* raw = w.AddControl(std::move(c));
    raw->SetBounds(x, y, width, height);
    return raw;
}

void Press(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(at), widget->mapToGlobal(QPointF(at)), button, button,
                  Qt::NoModifier);
    QApplication::sendEvent(widget, &e);
}

bool SendKey(QWidget* widget, int key, const QString& text = {}) {
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &e);
    return e.isAccepted();
}

}  // namespace

TEST(WindowCoordinates, AControlOnAParentKeepsWindowCoordinates) {
    Window w;
    w.SetBounds(0, 0, 600, 300);
    Canvas* mcv = AddCanvas(w, "MCV", 120, 60, 868, 188);
    Canvas* note = AddCanvas(w, "note", 0, 0, 15, 35);
    note->SetParent(mcv);
    note->SetBounds(136, 117, 15, 35);
    EXPECT_EQ(note->Left(), 136);
    EXPECT_EQ(note->Top(), 117);
    // On the canvas's container of controls, which lies at the canvas's corner until it scrolls.
    EXPECT_EQ(note->widget()->parentWidget()->parentWidget(), mcv->widget());
    EXPECT_EQ(note->widget()->geometry(), QRect(16, 57, 15, 35));
    EXPECT_EQ(note->widget()->mapTo(mcv->widget(), QPoint(0, 0)), QPoint(16, 57));
    // Putting a placed control on a parent keeps its place on the window.
    Canvas* other = AddCanvas(w, "other", 300, 100, 10, 10);
    other->SetParent(mcv);
    EXPECT_EQ(other->Left(), 300);
    EXPECT_EQ(other->widget()->pos(), QPoint(180, 40));
    // The children go with their parent.
    mcv->SetLeft(140);
    EXPECT_EQ(note->Left(), 156);
    EXPECT_EQ(note->widget()->mapTo(w.widget(), QPoint(0, 0)), QPoint(156, 117));
    // Back on the window: same place, window widget as Qt parent.
    note->SetParent(nullptr);
    EXPECT_EQ(note->Left(), 156);
    EXPECT_EQ(note->widget()->parentWidget(), w.widget());
    EXPECT_EQ(note->widget()->pos(), QPoint(156, 117));
}

TEST(WindowCoordinates, ScrollMovesEveryChildOfTheCanvas) {
    Window w;
    Canvas* mcv = AddCanvas(w, "MCV", 120, 60, 868, 188);
    Canvas* outside = AddCanvas(w, "outside", 5, 5, 5, 5);
    std::vector<Canvas*> notes;
    for (int x : {136, 1100, 20000}) {  // on the staff, and beyond its right edge
        Canvas* n = AddCanvas(w, "n" + std::to_string(x), 0, 0, 15, 35);
        n->SetParent(mcv);
        n->SetBounds(x, 117, 15, 35);
        notes.push_back(n);
    }
    mcv->Scroll(-720, 0);
    EXPECT_EQ(notes[0]->Left(), 136 - 720);
    EXPECT_EQ(notes[1]->Left(), 1100 - 720);
    EXPECT_EQ(notes[2]->Left(), 20000 - 720);
    EXPECT_EQ(notes[0]->Top(), 117);
    EXPECT_EQ(outside->Left(), 5);
    mcv->Scroll(720, 3);
    EXPECT_EQ(notes[0]->Left(), 136);
    EXPECT_EQ(notes[0]->Top(), 120);
}

TEST(WindowEvents, MouseDownOnTheBackgroundOnlyWhereNoControlIs) {
    Window w;
    w.SetBounds(0, 0, 300, 200);
    Canvas* c = AddCanvas(w, "c", 10, 10, 50, 50);
    c->MouseDown = [](int, int) { return false; };
    std::vector<std::string> log;
    w.MouseDown = [&](int x, int y) {
        log.push_back("down " + std::to_string(x) + "," + std::to_string(y));
        return true;
    };
    w.MouseDrag = [&](int x, int y) { log.push_back("drag " + std::to_string(x)); };
    w.MouseUp = [&](int x, int y) { log.push_back("up"); };
    w.Show();
    Press(c->widget(), {5, 5});       // the canvas takes it, though its handler said false
    Press(w.widget(), {20, 20});      // a press passed on from a control
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(w.SimulateMouseDown(20, 20));
    Press(w.widget(), {100, 40});
    w.SimulateMouseDrag(130, 50);
    w.SimulateMouseUp(130, 50);
    w.SimulateMouseDrag(140, 50);  // no press held any more
    EXPECT_EQ(log, (std::vector<std::string>{"down 100,40", "drag 130", "up"}));
    // A hidden control is not in the way.
    c->SetVisible(false);
    EXPECT_TRUE(w.SimulateMouseDown(20, 20));
}

TEST(WindowEvents, DroppedFilesAreTakenOnceTheDropHasReturned) {
    Window w;
    w.SetBounds(0, 0, 300, 200);
    w.AcceptFileDrop("note");
    std::vector<std::vector<std::string>> drops;
    w.DropFiles = [&](const std::vector<std::string>& paths) { drops.push_back(paths); };
    w.Show();
    QTemporaryDir dir;
    const QString score = dir.filePath("a.note"), other = dir.filePath("b.txt");
    for (const QString& path : {score, other}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(score), QUrl::fromLocalFile(other)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.widget(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.widget(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    // What the files open may ask a question; the drag's source must not wait for it.
    EXPECT_TRUE(drops.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(drops, (std::vector<std::vector<std::string>>{{score.toStdString()}}));
}

TEST(WindowEvents, DragAndUpFollowOnlyAMouseDownThatReturnedTrue) {
    Window w;
    int drags = 0, ups = 0;
    w.MouseDown = [](int, int) { return false; };
    w.MouseDrag = [&](int, int) { ++drags; };
    w.MouseUp = [&](int, int) { ++ups; };
    w.SimulateMouseDown(5, 5);
    w.SimulateMouseDrag(6, 6);
    w.SimulateMouseUp(6, 6);
    EXPECT_EQ(drags + ups, 0);
}

TEST(WindowEvents, KeysThatNoFocusedControlTookReachTheWindow) {
    Window w;
    Canvas* c = AddCanvas(w, "c", 0, 0, 20, 20);
    bool canvasTakes = false;
    c->KeyDown = [&](const std::string&) { return canvasTakes; };
    std::vector<std::string> keys;
    w.KeyDown = [&](const std::string& k) {
        keys.push_back(k);
        return true;
    };
    w.Show();
    EXPECT_TRUE(SendKey(w.frame(), Qt::Key_Return, "\r"));
    EXPECT_TRUE(SendKey(c->widget(), Qt::Key_Up));        // passed on by the canvas
    EXPECT_TRUE(SendKey(c->widget(), Qt::Key_A, "a"));
    canvasTakes = true;
    EXPECT_TRUE(SendKey(c->widget(), Qt::Key_Left));      // taken by the canvas
    SendKey(w.frame(), Qt::Key_Shift);                    // types nothing
    EXPECT_EQ(keys, (std::vector<std::string>{"\r", "\x1e", "a"}));
}

TEST(WindowEvents, CancelCloseMayRefuseThenCloseRunsOnce) {
    Window w;
    bool refuse = true;
    std::vector<bool> asked;
    int closes = 0;
    w.CancelClose = [&](bool quitting) {
        asked.push_back(quitting);
        return refuse;
    };
    w.CloseEvent = [&] { ++closes; };
    w.Show();
    w.Close();
    EXPECT_FALSE(w.IsClosed());
    EXPECT_TRUE(w.Visible());
    refuse = false;
    EXPECT_TRUE(w.CloseForQuit());
    w.Close();
    EXPECT_TRUE(w.IsClosed());
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(asked, (std::vector<bool>{false, true}));
}

TEST(WindowEvents, TheEndOfTheSessionAsksEveryWindowAsAQuitAndClosesNone) {
    Window first, second;
    std::vector<std::string> asked;
    bool secondRefuses = true;
    first.CancelClose = [&](bool quitting) {
        asked.push_back(quitting ? "first quitting" : "first");
        return false;
    };
    second.CancelClose = [&](bool quitting) {
        asked.push_back(quitting ? "second quitting" : "second");
        return secondRefuses;
    };
    EXPECT_FALSE(plat::Application::SessionMayEnd());
    EXPECT_EQ(asked, (std::vector<std::string>{"first quitting", "second quitting"}));
    secondRefuses = false;
    EXPECT_TRUE(plat::Application::SessionMayEnd());
    EXPECT_FALSE(first.IsClosed());
    EXPECT_FALSE(second.IsClosed());
}

TEST(WindowEvents, BackdropIsDrawnAtItsOwnSizeFromTheTopLeft) {
    Window w;
    w.SetBounds(0, 0, 40, 20);
    auto back = NewPicture(10, 5);
    back->graphics().ForeColor = RGB(0, 0, 255);
    back->graphics().FillRect(0, 0, 10, 5);
    w.SetBackdrop(back);
    w.SetTransparentBackground(true);
    QImage shot(40, 20, QImage::Format_ARGB32_Premultiplied);
    shot.fill(Qt::transparent);
    w.widget()->render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(shot.pixelColor(9, 4), QColor(0, 0, 255));
    EXPECT_EQ(shot.pixelColor(10, 4).alpha(), 0);  // clear outside the backdrop
    EXPECT_EQ(shot.pixelColor(30, 15).alpha(), 0);
}

// The keys' window: a window shown comes to the front active; another window taking the
// focus makes it inactive; and once that one has gone (on a desktop without a window
// manager no window may hold the focus then) the keys are the first window's again.
TEST(WindowEvents, AShownWindowIsActiveUntilAnotherTakesTheFocus) {
    auto settle = [](const std::function<bool()>& done) {
        for (int i = 0; i < 200 && !done(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return done();
    };
    Window w;
    EXPECT_FALSE(w.IsActive());  // not shown
    w.Show();
    EXPECT_TRUE(settle([&] { return w.frame()->isActiveWindow(); }));
    EXPECT_TRUE(w.IsActive());
    {
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(settle([&] { return other.isActiveWindow(); }));
        EXPECT_FALSE(w.IsActive());
    }
    // The other window gone, the focus comes back or goes nowhere: the keys are w's again.
    EXPECT_TRUE(settle([&] { return w.IsActive(); }));
    w.Hide();
    EXPECT_FALSE(w.IsActive());
}
