// The change-event rule of every valued control kind: a value set from code raises the
// change event once, before the setter returns; the same value raises none; values stay
// in range; design values set before the handlers are wired raise nothing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QSlider>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/list_box.h"
#include "platform/page_panel.h"
#include "platform/popup_menu.h"
#include "platform/scroll_bar.h"
#include "platform/slider.h"
#include "platform/text_area.h"
#include "platform/text_field.h"
#include "platform_test_util.h"

using namespace plat;

namespace {

// One valued kind seen through ints: `set` and `get` the value, `wire` the change event.
struct ValuedKind {
    // Shown by SCOPED_TRACE, so a failure inside a loop tells which kind it belongs to.
    const char* name;
    // Returns a new control on every call, already given the range, pages or rows that make both
    // `design` and `other` valid.
    std::function<std::unique_ptr<Control>()> make;
    std::function<void(Control&, int)> set;
    std::function<int(Control&)> get;
    std::function<void(Control&, std::function<void()>)> wire;
    // The two must differ, or setting `other` after `design` would rightly raise no event and the
    // counts would be off.
    int design, other;  // two valid values
};

// A cast to a reference throws std::bad_cast on a mismatch where a pointer cast would give null,
// so a table row that pairs a control with another kind's lambdas fails at once.
template <class K>
K& As(Control& c) { return dynamic_cast<K&>(c); }

// Gives the text kinds an int value: 0 is the empty text and 3 is "曲名3".
std::string TextOf(int n) { return n == 0 ? std::string() : "曲名" + std::to_string(n); }
// Undoes TextOf. The two characters of the prefix take three bytes each in UTF-8, so substr(6)
// leaves the digits: "曲名3" gives "3", then 3. A different prefix in TextOf needs a different
// offset here.
int NumberOf(const std::string& text) { return text.empty() ? 0 : std::stoi(text.substr(6)); }

// The lambdas capture nothing and no control exists until `make` runs, so both tests can build the
// table anew and share no state through it.
std::vector<ValuedKind> Kinds() {
    // The setup has to cover both values of its row: a maximum of 15 admits 7 and 12, two pages
    // admit 0 and 1, and three rows admit index 2. Rows of a popup are parted by \r. The text
    // kinds need no setup.
    return {
        {"Slider", [] { auto s = std::make_unique<Slider>(); s->SetMaximum(15); return std::unique_ptr<Control>(std::move(s)); },
         [](Control& c, int v) { As<Slider>(c).SetValue(v); }, [](Control& c) { return As<Slider>(c).Value(); },
         [](Control& c, std::function<void()> h) { As<Slider>(c).ValueChanged = h; }, 7, 12},
        {"ScrollBar", [] { auto s = std::make_unique<ScrollBar>(); s->SetMaximum(9504); return std::unique_ptr<Control>(std::move(s)); },
         [](Control& c, int v) { As<ScrollBar>(c).SetValue(v); }, [](Control& c) { return As<ScrollBar>(c).Value(); },
         [](Control& c, std::function<void()> h) { As<ScrollBar>(c).ValueChanged = h; }, 0, 840},
        {"PagePanel", [] { auto p = std::make_unique<PagePanel>(); p->SetPanelCount(2); return std::unique_ptr<Control>(std::move(p)); },
         [](Control& c, int v) { As<PagePanel>(c).SetValue(v); }, [](Control& c) { return As<PagePanel>(c).Value(); },
         [](Control& c, std::function<void()> h) { As<PagePanel>(c).Change = h; }, 0, 1},
        {"PopupMenu", [] { auto p = std::make_unique<PopupMenu>(); p->SetInitialValue("平均律音律\rピタゴラス音律\r純正律音律"); return std::unique_ptr<Control>(std::move(p)); },
         [](Control& c, int v) { As<PopupMenu>(c).SetListIndex(v); }, [](Control& c) { return int(As<PopupMenu>(c).ListIndex()); },
         [](Control& c, std::function<void()> h) { As<PopupMenu>(c).Change = h; }, 0, 2},
        {"ListBox", [] { auto l = std::make_unique<ListBox>(); for (auto t : {"a", "b", "c"}) l->AddRow(t); return std::unique_ptr<Control>(std::move(l)); },
         [](Control& c, int v) { As<ListBox>(c).SetListIndex(v); }, [](Control& c) { return int(As<ListBox>(c).ListIndex()); },
         [](Control& c, std::function<void()> h) { As<ListBox>(c).Change = h; }, 0, 2},
        {"TextField", [] { return std::unique_ptr<Control>(std::make_unique<TextField>()); },
         [](Control& c, int v) { As<TextField>(c).SetText(TextOf(v)); }, [](Control& c) { return NumberOf(As<TextField>(c).Text()); },
         [](Control& c, std::function<void()> h) { As<TextField>(c).TextChange = h; }, 0, 3},
        {"TextArea", [] { return std::unique_ptr<Control>(std::make_unique<TextArea>()); },
         [](Control& c, int v) { As<TextArea>(c).SetText(TextOf(v)); }, [](Control& c) { return NumberOf(As<TextArea>(c).Text()); },
         [](Control& c, std::function<void()> h) { As<TextArea>(c).TextChange = h; }, 1, 4},
    };
}

}  // namespace

// Takes a new control of every kind through five sets: design, design again, other, other again,
// and back to design. Two events are due in all, one for each real change after the handler is
// wired.
TEST(ControlValues, CodeRaisesTheChangeEventOnceBeforeReturningAndTheSameValueNone) {
    for (const ValuedKind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        auto control = kind.make();
        // Design value, handlers not yet wired.
        kind.set(*control, kind.design);
        // The counts below mean something only if the control really starts at the design value,
        // so a mismatch stops the test here.
        ASSERT_EQ(kind.get(*control), kind.design);

        int events = 0;
        // No kind uses -1 as a value, so it cannot be mistaken for something the handler read.
        int seen = -1;
        // The handler reads the value back through the getter, which shows that the control stores
        // a new value before it raises the event.
        kind.wire(*control, [&] {
            ++events;
            seen = kind.get(*control);
        });
        kind.set(*control, kind.design);
        EXPECT_EQ(events, 0) << "the value it already has";

        // No event loop runs between the setter and the checks, so an event that was queued for
        // later would be counted as missing.
        kind.set(*control, kind.other);
        EXPECT_EQ(events, 1);
        EXPECT_EQ(seen, kind.other) << "the handler sees the new value";
        kind.set(*control, kind.other);
        EXPECT_EQ(events, 1);

        // Going back counts as a change like the first one. For the text field this means emptying
        // the text, since its design value is 0.
        kind.set(*control, kind.design);
        EXPECT_EQ(events, 2);
        EXPECT_EQ(seen, kind.design);
    }
}

// An exception from a change handler must not leave the setter: it goes to the problem log, and
// the control keeps the new value.
TEST(ControlValues, AFailingHandlerIsReportedAndTheSetterReturns) {
    plat_test::ProblemLog log;
    for (const ValuedKind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        auto control = kind.make();
        kind.set(*control, kind.design);
        kind.wire(*control, [] { throw std::runtime_error("handler failed"); });
        // `other` differs from the value just set, so the handler does run and throw inside this
        // call.
        EXPECT_NO_THROW(kind.set(*control, kind.other));
        EXPECT_EQ(kind.get(*control), kind.other);
    }
    // Has to stop the test when it fails, because back() on an empty list is undefined.
    ASSERT_FALSE(log.Messages().empty());
    EXPECT_NE(log.Messages().back().find("handler failed"), std::string::npos);
}

// Both controls run through the same cases, as they share one rule: clamp first, then compare with
// the current value, and raise the event only on a difference.
TEST(ControlValues, SliderAndScrollBarKeepTheirValueInRange) {
    // `start` is set before the handlers are wired, `set` after; `want` and `events` are what that
    // second call must leave behind.
    struct Case { int minimum, maximum, start, set, want; int events; };
    // With 0..9 and start 5, setting 12 clamps to 9, which differs from 5: one event. With start
    // 9, setting 10 also clamps to 9, but that is the current value: no event.
    const Case cases[] = {
        {0, 9, 5, 7, 7, 1},    {0, 9, 5, 12, 9, 1},       {0, 9, 5, -3, 0, 1},
        {-50, 50, 0, -60, -50, 1}, {-50, 50, 0, 0, 0, 0},  // the value it has
        {0, 9, 9, 10, 9, 0},   // clamped to the value it has
        {0, 15, 7, 15, 15, 1}, {0, 9504, 0, 9505, 9504, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minimum << ".." << c.maximum << " set " << c.set);
        Slider slider;
        ScrollBar bar;
        // The range goes in before the start value, since SetValue holds a value to the range in
        // force at the time of the call.
        slider.SetMinimum(c.minimum), slider.SetMaximum(c.maximum), slider.SetValue(c.start);
        bar.SetMinimum(c.minimum), bar.SetMaximum(c.maximum), bar.SetValue(c.start);
        // Counted apart, so that an extra event of one control cannot hide a missing one of the
        // other.
        int sliderEvents = 0, barEvents = 0;
        slider.ValueChanged = [&] { ++sliderEvents; };
        bar.ValueChanged = [&] { ++barEvents; };
        slider.SetValue(c.set);
        bar.SetValue(c.set);
        EXPECT_EQ(slider.Value(), c.want);
        EXPECT_EQ(bar.Value(), c.want);
        EXPECT_EQ(sliderEvents, c.events);
        EXPECT_EQ(barEvents, c.events);
    }
}

// Changing a limit can change the value too, and that raises the same event as SetValue would.
TEST(ControlValues, ANarrowedRangeMovesTheValueAndSaysSo) {
    Slider slider;
    slider.SetMaximum(15);
    slider.SetValue(12);
    int events = 0;
    int seen = -1;
    slider.ValueChanged = [&] { ++events, seen = slider.Value(); };
    // The value 12 lies above the new maximum and is pulled down to 9, with the handler already
    // seeing 9.
    slider.SetMaximum(9);
    EXPECT_EQ(slider.Value(), 9);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(seen, 9);
    slider.SetMinimum(3);  // 9 is still inside
    EXPECT_EQ(events, 1);
    slider.SetMinimum(20);  // a minimum above the maximum carries the maximum with it
    EXPECT_EQ(slider.Minimum(), 20);
    EXPECT_EQ(slider.Maximum(), 20);
    EXPECT_EQ(slider.Value(), 20);
    // Minimum, maximum and value all moved in that one call, yet the value went from 9 to 20 in a
    // single step, so it adds one event.
    EXPECT_EQ(events, 2);
}

// Unlike a slider, which clamps, these controls ignore an index they do not have: the old value
// stays and no event is raised.
TEST(ControlValues, RowsAndPagesOutsideTheControlAreRefused) {
    PagePanel panel;
    panel.SetPanelCount(2);
    PopupMenu popup;
    popup.SetInitialValue("JISキーボード\rUSキーボード");
    ListBox list;
    list.AddRow("1");
    int events = 0;
    // One handler is copied into all three controls, so `events` is their common total.
    panel.Change = popup.Change = list.Change = [&] { ++events; };
    panel.SetValue(2);
    panel.SetValue(-1);
    popup.SetListIndex(2);
    // Uses -2 because -1 is the index that stands for no selection.
    popup.SetListIndex(-2);
    list.SetListIndex(1);
    // These are the starting values: a panel shows page 0, while the popup and the list have
    // nothing selected.
    EXPECT_EQ(panel.Value(), 0);
    EXPECT_EQ(popup.ListIndex(), -1);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(events, 0);
    // Fewer pages than the one shown moves the panel to its last page.
    panel.SetPanelCount(3);
    // Page 2 is valid now that there are three: the first event. Cutting the count to two then
    // moves the panel to page 1: the second.
    panel.SetValue(2);
    panel.SetPanelCount(2);
    EXPECT_EQ(panel.Value(), 1);
    EXPECT_EQ(events, 2);
}

// The event follows the index, not the text: a selected row that moves up counts as a change even
// though its text is the same.
TEST(ControlValues, RemovingRowsMovesTheSelectionAndSaysSo) {
    PopupMenu popup;
    popup.SetInitialValue("a\rb\rc");
    popup.SetListIndex(2);
    ListBox list;
    for (auto t : {"a", "b", "c"}) list.AddRow(t);
    list.SetListIndex(2);
    int popupEvents = 0, listEvents = 0;
    popup.Change = [&] { ++popupEvents; };
    list.Change = [&] { ++listEvents; };

    popup.RemoveRow(0);  // the selected row keeps its text, one place up
    list.RemoveRow(0);
    EXPECT_EQ(popup.ListIndex(), 1);
    EXPECT_EQ(popup.Text(), "c");
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(list.Cell(list.ListIndex(), 0), "c");
    EXPECT_EQ(popupEvents, 1);
    EXPECT_EQ(listEvents, 1);

    // The popup now holds "b" and "c" with "c" selected. Removing it clears the selection and does
    // not pass it on to "b".
    popup.RemoveRow(1);  // the selected row itself
    list.DeleteAllRows();
    EXPECT_EQ(popup.ListIndex(), -1);
    EXPECT_EQ(popup.Text(), "");
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(popupEvents, 2);
    // Clearing the whole list raised one event for the lost selection, not one for each row.
    EXPECT_EQ(listEvents, 2);
    // Adding rows to an empty popup selects none of them.
    popup.DeleteAllRows();
    popup.AddRow("x");
    EXPECT_EQ(popup.ListIndex(), -1);
    // Neither emptying the popup with nothing selected nor adding a row changed the index, so the
    // count stays.
    EXPECT_EQ(popupEvents, 2);
}

// Changes made through the widget, or through the Simulate calls, must follow the same rule as the
// setters: one event for a new value, none for the old one.
TEST(ControlValues, TheUsersChangesRaiseTheSameEvents) {
    Slider slider;
    slider.SetMaximum(9);
    slider.SetValue(5);
    int sliderEvents = 0;
    slider.ValueChanged = [&] { ++sliderEvents; };
    // An arrow key on the Qt slider.
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the value can be checked on the next line.
    QApplication::sendEvent(slider.widget(), &right);
    EXPECT_EQ(slider.Value(), 6);
    EXPECT_EQ(sliderEvents, 1);

    // Without live scrolling the value is reported when the thumb is let go.
    slider.SetLiveScroll(false);
    // The second argument tells whether the thumb is let go. While it is held the control still
    // reports 6, and 8 arrives with the release.
    slider.SimulateDrag(8, false);
    EXPECT_EQ(sliderEvents, 1);
    EXPECT_EQ(slider.Value(), 6);
    slider.SimulateDrag(8, true);
    EXPECT_EQ(sliderEvents, 2);
    EXPECT_EQ(slider.Value(), 8);
    slider.SetLiveScroll(true);
    slider.SimulateDrag(2, false);
    EXPECT_EQ(sliderEvents, 3);
    // With live scrolling the drag itself has already reported 2, so letting go at 2 adds nothing.
    slider.SimulateDrag(2, true);
    EXPECT_EQ(sliderEvents, 3);

    ScrollBar bar;
    bar.SetMaximum(9504);
    bar.SetLineStep(144);
    bar.SetPageStep(288);
    int barEvents = 0;
    bar.ValueChanged = [&] { ++barEvents; };
    bar.SimulateLineStep(1);
    bar.SimulatePageStep(1);
    // One line step of 144 and one page step of 288, starting from 0.
    EXPECT_EQ(bar.Value(), 432);
    EXPECT_EQ(barEvents, 2);
    // Four line steps back are 576, which would give 432 - 576 = -144; the value stops at the
    // minimum, 0.
    bar.SimulateLineStep(-4);
    EXPECT_EQ(bar.Value(), 0);

    PopupMenu popup;
    popup.SetInitialValue("a\rb");
    popup.SetListIndex(0);
    int popupEvents = 0;
    popup.Change = [&] { ++popupEvents; };
    popup.SimulateChoice(0);  // the row already chosen
    EXPECT_EQ(popupEvents, 0);
    popup.SimulateChoice(1);
    EXPECT_EQ(popupEvents, 1);
    EXPECT_EQ(popup.Text(), "b");
}

// The result of the MouseDown handler decides whether the press is taken, and MouseUp is raised
// only after a press that was.
TEST(ControlValues, SliderMousePressIsTakenOnlyWhenMouseDownSaysSo) {
    Slider slider;
    int ups = 0, moves = 0;
    // Captured by reference, so the same handler can refuse the first press and take the second.
    bool take = false;
    slider.MouseDown = [&](int, int) { return take; };
    slider.MouseUp = [&](int, int) { ++ups; };
    slider.MouseMove = [&](int, int) { ++moves; };
    EXPECT_FALSE(slider.SimulateMouseDown(3, 4));
    slider.SimulateMouseUp(3, 4);
    EXPECT_EQ(ups, 0);
    // A move is reported even though the press before it was refused.
    slider.SimulateMouseMove(5, 4);
    EXPECT_EQ(moves, 1);
    take = true;
    EXPECT_TRUE(slider.SimulateMouseDown(3, 4));
    slider.SimulateMouseUp(3, 4);
    EXPECT_EQ(ups, 1);
}
