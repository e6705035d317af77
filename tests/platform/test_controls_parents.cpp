// Controls on parents: radio groups per parent and page, page-panel visibility by page,
// and window coordinates of controls on a group box or a page.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <memory>
#include <string>

#include "platform/group_box.h"
#include "platform/label.h"
#include "platform/page_panel.h"
#include "platform/radio_button.h"
#include "platform/window.h"
#include "platform_test_util.h"

using namespace plat;

namespace {

template <class K>
K* Add(Window& w, const std::string& name, int64_t index, int x, int y, int width, int height,
       Control* parent = nullptr, int page = -1) {
    auto c = std::make_unique<K>();
    c->Name = name;
    c->Index = index;
    K* raw = w.AddControl(std::move(c));
    if (parent) raw->SetParent(parent, page);
    raw->SetBounds(x, y, width, height);
    return raw;
}

void Mouse(QWidget* widget, QEvent::Type type, QPoint at) {
    QMouseEvent e(type, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &e);
}

// The window of the entry panel: a group box with the mode pair, a panel whose two pages
// each hold a radio group, and a pair on the window itself.
struct Fixture {
    Window w;
    GroupBox* gb;
    PagePanel* npp;
    RadioButton* rbt[2];
    RadioButton* rbn[3];
    RadioButton* rbc[3];
    RadioButton* loose[2];
    Fixture() {
        w.SetBounds(0, 0, 1520, 670);
        gb = Add<GroupBox>(w, "GB", 2, 164, 383, 74, 50);
        for (int i = 0; i < 2; ++i) rbt[i] = Add<RadioButton>(w, "RBT", i, 170, 390 + 19 * i, 20, 20, gb);
        npp = Add<PagePanel>(w, "NPP", Control::kSingleIndex, 41, 274, 688, 90);
        npp->SetPanelCount(2);
        for (int i = 0; i < 3; ++i) rbn[i] = Add<RadioButton>(w, "RBN", i, 56, 296 + 19 * i, 20, 20, npp, 0);
        for (int i = 0; i < 3; ++i) rbc[i] = Add<RadioButton>(w, "RBC", i, 54, 299 + 19 * i, 20, 20, npp, 1);
        for (int i = 0; i < 2; ++i) loose[i] = Add<RadioButton>(w, "R", i, 600, 500 + 20 * i, 20, 20);
        // Design values: one selected in each group.
        rbt[0]->SetValue(true);
        rbn[2]->SetValue(true);
        rbc[1]->SetValue(true);
        loose[0]->SetValue(true);
        w.Show();
    }
};

}  // namespace

TEST(RadioGroups, SelectingOneDeselectsOnlyTheOthersOfItsParentAndPage) {
    Fixture f;
    ASSERT_TRUE(f.rbt[0]->Value() && f.rbn[2]->Value() && f.rbc[1]->Value() && f.loose[0]->Value());
    int actions = 0;
    for (RadioButton* r : {f.rbn[0], f.rbn[1], f.rbn[2]}) r->Action = [&] { ++actions; };

    f.rbn[0]->SetValue(true);
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(f.rbn[0]->Value());
    EXPECT_FALSE(f.rbn[1]->Value());
    EXPECT_FALSE(f.rbn[2]->Value());
    // The chord page's group, the group box's pair and the window's pair are untouched.
    EXPECT_TRUE(f.rbc[1]->Value());
    EXPECT_TRUE(f.rbt[0]->Value());
    EXPECT_TRUE(f.loose[0]->Value());

    f.rbn[0]->SetValue(true);  // already selected
    f.rbn[1]->SetValue(false);  // deselecting raises nothing
    EXPECT_EQ(actions, 1);

    f.rbt[1]->SetValue(true);
    EXPECT_FALSE(f.rbt[0]->Value());
    f.loose[1]->SetValue(true);
    EXPECT_FALSE(f.loose[0]->Value());
    EXPECT_TRUE(f.rbt[1]->Value());
    EXPECT_TRUE(f.rbn[0]->Value());
    // The Qt buttons show the same.
    EXPECT_TRUE(static_cast<QAbstractButton*>(f.rbt[1]->widget())->isChecked());
    EXPECT_FALSE(static_cast<QAbstractButton*>(f.rbt[0]->widget())->isChecked());
}

TEST(RadioGroups, AMouseDownThatReturnsTrueKeepsTheSelection) {
    Fixture f;
    bool busy = true;
    int actions = 0, ups = 0;
    for (RadioButton* r : f.rbt) {
        r->MouseDown = [&](int, int) { return busy; };
        r->MouseUp = [&](int, int) { return ++ups, false; };
        r->Action = [&] { ++actions; };
    }
    // Real presses and releases on the Qt button.
    QWidget* edit = f.rbt[1]->widget();
    Mouse(edit, QEvent::MouseButtonPress, QPoint(8, 10));
    Mouse(edit, QEvent::MouseButtonRelease, QPoint(8, 10));
    EXPECT_TRUE(f.rbt[0]->Value());
    EXPECT_FALSE(f.rbt[1]->Value());
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(ups, 1);

    busy = false;
    Mouse(edit, QEvent::MouseButtonPress, QPoint(8, 10));
    Mouse(edit, QEvent::MouseButtonRelease, QPoint(8, 10));
    EXPECT_TRUE(f.rbt[1]->Value());
    EXPECT_FALSE(f.rbt[0]->Value());
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(ups, 1) << "no MouseUp after a MouseDown that returned false";
    // Clicking the selected one again keeps it selected and raises nothing.
    f.rbt[1]->SimulateClick();
    EXPECT_TRUE(f.rbt[1]->Value());
    EXPECT_EQ(actions, 1);
}

TEST(PagePanel, AControlOnAPageShowsOnlyWhileItsPageIsShown) {
    Window w;
    w.SetBounds(0, 0, 800, 400);
    auto* npp = Add<PagePanel>(w, "NPP", Control::kSingleIndex, 41, 274, 688, 90);
    npp->SetPanelCount(2);
    auto* note = Add<Label>(w, "ST", 10, 76, 300, 50, 19, npp, 0);
    auto* chord = Add<Label>(w, "ST", 12, 77, 298, 17, 58, npp, 1);
    auto* frame = Add<GroupBox>(w, "GB", 1, 49, 296, 45, 60, npp, 1);
    frame->SetVisible(false);
    auto* over = Add<Label>(w, "ST", 99, 600, 280, 40, 15, npp);  // on the panel, no page
    w.Show();
    auto shown = [](Control* c) { return c->widget()->isVisible(); };

    EXPECT_TRUE(shown(note));
    EXPECT_FALSE(shown(chord));
    EXPECT_TRUE(shown(over));

    int changes = 0;
    npp->Change = [&] { ++changes; };
    npp->SetValue(1);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(shown(note));
    EXPECT_TRUE(shown(chord));
    EXPECT_FALSE(shown(frame)) << "its own Visible is false";
    EXPECT_TRUE(shown(over));

    // Shown by code while its page is hidden: it appears with its page.
    npp->SetValue(0);
    frame->SetVisible(true);
    EXPECT_TRUE(frame->Visible());
    EXPECT_FALSE(shown(frame));
    npp->SetValue(1);
    EXPECT_TRUE(shown(frame));

    // A hidden panel hides every page; its pages keep their state.
    npp->SetVisible(false);
    EXPECT_FALSE(shown(chord));
    npp->SetVisible(true);
    EXPECT_TRUE(shown(chord));
    EXPECT_FALSE(shown(note));
}

TEST(Parents, ControlsOnAGroupBoxOrAPageKeepWindowCoordinates) {
    Window w;
    w.SetBounds(0, 0, 1520, 670);
    auto* gb = Add<GroupBox>(w, "GB", 2, 164, 383, 74, 50);
    auto* npp = Add<PagePanel>(w, "NPP", Control::kSingleIndex, 41, 274, 688, 90);
    npp->SetPanelCount(2);
    struct Case { Control* parent; int page; int x, y; };
    const Case cases[] = {{gb, -1, 170, 390}, {gb, -1, 196, 411}, {npp, 0, 56, 296}, {npp, 1, 54, 337},
                          {npp, 1, 118, 280}, {npp, -1, 700, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " page " << c.page);
        auto* r = Add<RadioButton>(w, "R", Control::kSingleIndex, c.x, c.y, 20, 20, c.parent, c.page);
        EXPECT_EQ(r->Left(), c.x);
        EXPECT_EQ(r->Top(), c.y);
        EXPECT_EQ(r->Parent(), c.parent);
        EXPECT_EQ(r->PanelIndex(), c.page);
        EXPECT_EQ(r->widget()->mapTo(w.widget(), QPoint(0, 0)), QPoint(c.x, c.y));
        r->Close();
    }
    // Moving the parent carries its controls with it, in window coordinates.
    auto* on = Add<RadioButton>(w, "RBC", 0, 54, 299, 20, 20, npp, 1);
    npp->SetLeft(61);
    EXPECT_EQ(on->Left(), 74);
    EXPECT_EQ(on->widget()->mapTo(w.widget(), QPoint(0, 0)), QPoint(74, 299));
    plat_test::Settle();
}
