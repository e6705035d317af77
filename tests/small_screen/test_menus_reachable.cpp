// On a 1366 × 768 screen (this folder's tests run on one), with the window at its start
// position: every menu of the bar and every pop-up opens on the screen, and each of its
// items can be reached, scrolled to where the menu is taller than the screen.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

#include "files/pref_window.h"
#include "mainwindow/mw.h"
#include "platform/bevel_button.h"
#include "platform/canvas.h"
#include "platform/popup_menu.h"
#include "score/note_cv.h"
#include "sound/instrument_table.h"
#include "tests/window_fixture.h"

namespace kv {
namespace {

QRect Screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }

class SmallScreen : public ShownWindowTest<SmallScreen> {
protected:
    static void SetUpTestSuite() {
        ShownWindowTest::SetUpTestSuite();
        window->InScore(60, 0);
    }
    void SetUp() override {
        ASSERT_EQ(Screen().size(), QSize(1366, 768)) << "run with QT_QPA_PLATFORM=offscreen:configfile=" << "screens.json";
    }
};

// Every item of the open `menu`, and of each of its submenus, lies on the screen inside the
// menu once it is the active item, the way the arrow keys and the wheel bring it there.
void ExpectEveryItemReachable(QMenu* menu, const std::string& who, int depth = 0) {
    ASSERT_NE(menu, nullptr) << who;
    ASSERT_TRUE(menu->isVisible()) << who;
    const QRect shown = menu->geometry();
    EXPECT_TRUE(Screen().contains(shown)) << who << " opens at " << shown.x() << "," << shown.y() << " "
                                          << shown.width() << "×" << shown.height();
    int items = 0;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible()) continue;
        ++items;
        menu->setActiveAction(a);
        const QRect at = menu->actionGeometry(a);
        EXPECT_TRUE(menu->rect().contains(at))
            << who << ": \"" << a->text().toStdString() << "\" at " << at.y() << " of " << menu->height();
        if (QMenu* sub = a->menu(); sub && depth < 2) {
            QTest::keyClick(menu, Qt::Key_Right);
            ExpectEveryItemReachable(sub, who + " › " + a->text().toStdString(), depth + 1);
            sub->close();
        }
    }
    EXPECT_GT(items, 0) << who;
}

// Runs `open`, which opens a menu and may wait in it, and checks the menu it opened.
void ExpectOpened(const std::function<void()>& open, const std::string& who) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        seen = menu != nullptr;
        if (!menu) return;
        ExpectEveryItemReachable(menu, who);
        menu->close();
    });
    open();
    QCoreApplication::processEvents();
    EXPECT_TRUE(seen) << who << " opened no menu";
    if (QWidget* still = QApplication::activePopupWidget()) still->close();
}

// At the start position, and wherever the window is dragged: near the screen's foot, and
// half off its right edge.
TEST_F(SmallScreen, EveryMenuOfTheBarKeepsEachItemReachable) {
    QMenuBar* bar = w().frame()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    const QPoint start(w().Left(), w().Top());
    for (const QPoint at : {start, QPoint(0, 560), QPoint(700, 300)}) {
        SCOPED_TRACE(testing::Message() << "window at " << at.x() << "," << at.y());
        w().SetLeft(at.x());
        w().SetTop(at.y());
        int menus = 0;
        for (QAction* title : bar->actions()) {
            if (!title->menu()) continue;
            ++menus;
            ExpectOpened([&] { QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center()); },
                         title->text().toStdString());
        }
        EXPECT_EQ(menus, 6);
    }
    w().SetLeft(start.x());
    w().SetTop(start.y());
}

TEST_F(SmallScreen, EveryContextualMenuKeepsEachItemReachable) {
    w().ChangeBB_Action(*w().ChangeBB(1));  // the pattern canvas lies on the chord page
    const struct {
        const char* who;
        plat::Control* canvas;
    } canvases[] = {{"PatCV", w().PatCV()}, {"KCV", w().KCV()}, {"TCV", w().TCV()},
                    {"MCV", w().MCV()},     {"ICV(1)", w().ICV(1)}};
    for (const auto& c : canvases) {
        ASSERT_NE(c.canvas, nullptr) << c.who;
        QWidget* widget = c.canvas->widget();
        ExpectOpened([&] { QTest::mousePress(widget, Qt::RightButton, {}, QPoint(5, 5)); }, c.who);
        QTest::mouseRelease(widget, Qt::RightButton, {}, QPoint(5, 5));
    }
    w().ChangeBB_Action(*w().ChangeBB(0));
}

TEST_F(SmallScreen, EveryInstrumentMenuKeepsEachItemReachable) {
    plat::BevelButton* families = w().BBI0();
    plat::BevelButton* instruments = w().BBI1();
    ExpectOpened([&] { QTest::mouseClick(families->widget(), Qt::LeftButton); }, "BBI0");
    for (int64_t f = 0; f < families->RowCount(); ++f) {
        if (!families->SimulateMenuChoice(f)) continue;
        ExpectOpened([&] { QTest::mouseClick(instruments->widget(), Qt::LeftButton); },
                     "BBI1 of " + families->List(f));
    }
    families->SimulateMenuChoice(0);
}

// A pop-up list keeps each of its rows reachable on the screen.
void ExpectEveryRowReachable(plat::PopupMenu& popup, const std::string& who) {
    auto* box = qobject_cast<QComboBox*>(popup.widget());
    ASSERT_NE(box, nullptr) << who;
    box->showPopup();
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(list->isVisible()) << who;
    const QRect shown(list->window()->geometry());
    EXPECT_TRUE(Screen().contains(shown)) << who << " opens at " << shown.y() << ", " << shown.height() << " high";
    for (int row = 0; row < box->count(); ++row) {
        const QModelIndex index = box->model()->index(row, 0);
        list->scrollTo(index);
        const QRect at = list->visualRect(index), room = list->viewport()->rect();
        EXPECT_TRUE(at.top() >= room.top() && at.bottom() <= room.bottom() && at.height() > 0)
            << who << " row " << row << " at " << at.y() << " of " << room.height();
    }
    box->hidePopup();
}

TEST_F(SmallScreen, EveryPopupListKeepsEachRowReachable) {
    ExpectEveryRowReachable(*w().PMS(), "PMS");
    PrefWindow& p = ThePrefWindow();
    p.Show();
    ExpectEveryRowReachable(*p.keybordPM(), "keybordPM");
    ExpectEveryRowReachable(*p.backPM(), "backPM");
    p.Close();
}

}  // namespace
}  // namespace kv
