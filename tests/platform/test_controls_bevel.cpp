// Bevel buttons: clicks by button style, the pop-up menu's rows and MenuValue.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <string>
#include <vector>

#include "platform/bevel_button.h"

using namespace plat;

namespace {

void Mouse(QWidget* widget, QEvent::Type type, QPoint at) {
    QMouseEvent e(type, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &e);
}

}  // namespace

TEST(BevelButton, AClickRaisesActionAndChangesValueByButtonStyle) {
    struct Case { int style; bool before, after; };
    const Case cases[] = {
        {BevelButton::kPush, false, false}, {BevelButton::kPush, true, true},
        {BevelButton::kToggle, false, true}, {BevelButton::kToggle, true, false},
        {BevelButton::kSticky, false, true}, {BevelButton::kSticky, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " pressed " << c.before);
        BevelButton b;
        b.SetBounds(0, 0, 24, 26);
        b.SetButtonStyle(c.style);
        b.SetValue(c.before);
        int actions = 0;
        bool valueInAction = !c.after;
        b.Action = [&] { ++actions, valueInAction = b.Value(); };
        b.SimulateClick();
        EXPECT_EQ(actions, 1);
        EXPECT_EQ(b.Value(), c.after);
        EXPECT_EQ(valueInAction, c.after) << "Action sees the value the click left";
    }
}

TEST(BevelButton, OnlyAReleaseInsideClicksAndSettingValueRaisesNothing) {
    BevelButton b;
    b.SetBounds(0, 0, 24, 26);
    int actions = 0;
    // A push button's handler presses it, as the duration buttons do: no second Action.
    b.Action = [&] { ++actions, b.SetValue(true); };
    Mouse(b.widget(), QEvent::MouseButtonPress, QPoint(5, 5));
    EXPECT_TRUE(b.Held());
    Mouse(b.widget(), QEvent::MouseButtonRelease, QPoint(5, 5));
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(b.Value());
    Mouse(b.widget(), QEvent::MouseButtonPress, QPoint(5, 5));
    Mouse(b.widget(), QEvent::MouseButtonRelease, QPoint(60, 5));
    EXPECT_EQ(actions, 1) << "released outside";
    EXPECT_FALSE(b.Held());
    b.SetValue(false);
    EXPECT_EQ(actions, 1);
    b.SetEnabled(false);
    b.SimulateClick();
    EXPECT_EQ(actions, 1) << "disabled";
}

TEST(BevelButton, MenuRowsCountSeparatorsAndReadEmptyOutsideTheMenu) {
    BevelButton b;
    b.SetMenuStyle(1);
    ASSERT_TRUE(b.HasMenu());
    for (int g = 0; g < 16; ++g) b.AddRow("family " + std::to_string(g));
    b.AddSeparator();
    b.AddRow("ドラムセット");
    EXPECT_EQ(b.RowCount(), 18);
    EXPECT_EQ(b.List(0), "family 0");
    EXPECT_EQ(b.List(16), "");
    EXPECT_TRUE(b.IsSeparator(16));
    EXPECT_EQ(b.List(17), "ドラムセット");
    EXPECT_EQ(b.List(18), "");
    EXPECT_EQ(b.List(-1), "");
    b.DeleteAllRows();
    EXPECT_EQ(b.RowCount(), 0);
    EXPECT_EQ(b.List(0), "");
}

TEST(BevelButton, ChoosingARowSetsMenuValueAndRaisesActionCodeRaisesNothing) {
    BevelButton b;
    b.SetMenuStyle(1);
    for (auto t : {"グランドピアノ(普通の)", "アップライトピアノ(明るい)", "(GS)グランドピアノワイド"}) b.AddRow(t);
    b.AddSeparator();
    EXPECT_EQ(b.MenuValue(), -1);
    std::vector<int64_t> chosen;
    b.Action = [&] { chosen.push_back(b.MenuValue()); };

    // From code: the value is kept, whatever the rows, and no Action runs.
    b.SetMenuValue(0);
    b.SetMenuValue(17);
    EXPECT_EQ(b.MenuValue(), 17);
    b.DeleteAllRows();
    EXPECT_EQ(b.MenuValue(), 17) << "emptying the menu keeps MenuValue";
    EXPECT_TRUE(chosen.empty());

    for (auto t : {"a", "b", "c"}) b.AddRow(t);
    b.AddSeparator();
    b.AddRow("d");
    EXPECT_TRUE(b.SimulateMenuChoice(2));
    EXPECT_TRUE(b.SimulateMenuChoice(2));  // the row already chosen raises Action again
    EXPECT_TRUE(b.SimulateMenuChoice(4));
    EXPECT_FALSE(b.SimulateMenuChoice(3));  // the separator
    EXPECT_FALSE(b.SimulateMenuChoice(5));
    EXPECT_EQ(chosen, (std::vector<int64_t>{2, 2, 4}));
    EXPECT_EQ(b.MenuValue(), 4);

    // Without a menu style there is nothing to choose, and a click is a plain click.
    b.SetMenuStyle(0);
    EXPECT_FALSE(b.SimulateMenuChoice(0));
    b.SimulateClick();
    EXPECT_EQ(chosen.size(), 4u);
}

TEST(BevelButton, FillingTwoMenusWhenTheyOpenDoesNotRunTheirActions) {
    // The family button's Open fills its menu and sets MenuValue 0 while its Action, wired
    // already, would refill the instrument menu; the instrument button's Open then fills its
    // own. Had MenuValue raised Action, the instrument menu would hold its rows twice.
    BevelButton family, instrument;
    family.SetMenuStyle(1);
    instrument.SetMenuStyle(1);
    auto fillInstruments = [&] {
        for (auto t : {"グランドピアノ(普通の)", "アップライトピアノ(明るい)"}) instrument.AddRow(t);
    };
    family.Action = [&] {
        instrument.DeleteAllRows();
        fillInstruments();
        instrument.SetCaption(instrument.List(0));
        instrument.SetMenuValue(0);
    };
    family.Open = [&] {
        family.AddRow("ピアノ系");
        family.AddRow("音階打楽器系");
        family.SetMenuValue(0);
        family.SetCaption(family.List(0));
    };
    instrument.Open = [&] {
        fillInstruments();
        instrument.SetMenuValue(0);
        instrument.SetCaption(instrument.List(0));
    };
    family.Open();
    instrument.Open();
    EXPECT_EQ(instrument.RowCount(), 2);
    EXPECT_EQ(family.Caption(), "ピアノ系");
    EXPECT_EQ(instrument.Caption(), "グランドピアノ(普通の)");
    // The user's choice does run it.
    family.SimulateMenuChoice(1);
    EXPECT_EQ(family.MenuValue(), 1);
    EXPECT_EQ(instrument.RowCount(), 2);
}

TEST(BevelButton, EnterAndExitEventsReachTheirHandlers) {
    BevelButton b;
    int enters = 0, exits = 0;
    b.MouseEnter = [&] { ++enters; };
    b.MouseExit = [&] { ++exits; };
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(b.widget(), &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(b.widget(), &leave);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
}
