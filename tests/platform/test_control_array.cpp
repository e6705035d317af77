#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "platform/canvas.h"
#include "platform/control_array.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "platform_test_util.h"

using namespace plat;
using plat_test::Settle;

namespace {

// A member that tells when it is destroyed.
struct Probe : Canvas {
    explicit Probe(int64_t index, bool* destroyed = nullptr) : destroyed_(destroyed) {
        Name = "ICV";
        Index = index;
        ClassName = "MW.ICV";
    }
    ~Probe() override {
        if (destroyed_) *destroyed_ = true;
    }
    void CloseInOwnEvent() {
        RaiseEvent([this] { Close(); });
    }
    bool* destroyed_;
};

struct ArrayFixture : ::testing::Test {
    Window w;
    std::vector<bool> destroyed = std::vector<bool>(8, false);
    Probe* Add(int64_t index) {
        auto* p = w.AddControl(std::make_unique<Probe>(index, nullptr));
        p->SetBounds(10 * static_cast<int>(index), 0, 10, 10);
        return p;
    }
    Probe* At(int64_t index) { return static_cast<Probe*>(w.ControlByNameIndex("ICV", index)); }
};

}  // namespace

TEST_F(ArrayFixture, MembersAreKeptByIndexAndMissingOnesAreNull) {
    for (int i = 0; i < 4; ++i) Add(i);
    ControlArrayBase* icv = w.Array("ICV");
    ASSERT_NE(icv, nullptr);
    EXPECT_EQ(icv->Count(), 4);
    EXPECT_EQ(icv->LastIndex(), 3);
    EXPECT_EQ(icv->NextIndex(), 4);
    Add(icv->NextIndex());
    EXPECT_EQ(At(4)->Index, 4);
    for (int64_t missing : {int64_t(5), int64_t(-1), INT64_MAX, INT64_MIN})
        EXPECT_EQ(w.ControlByNameIndex("ICV", missing), nullptr) << missing;
    EXPECT_EQ(w.ControlByNameIndex("NoSuchArray", 0), nullptr);
    EXPECT_EQ(w.ControlByName("ICV"), nullptr);
    EXPECT_EQ(w.Array("NoSuchArray"), nullptr);
    // A taken index is refused and the array is left as it was.
    EXPECT_THROW(Add(2), std::invalid_argument);
    EXPECT_EQ(icv->Count(), 5);
}

TEST_F(ArrayFixture, ClosingAMemberMovesTheHigherOnesDownOneIndex) {
    std::vector<Probe*> p;
    for (int i = 0; i < 5; ++i) p.push_back(Add(i));
    p[2]->Close();
    EXPECT_EQ(At(2), p[3]);
    EXPECT_EQ(At(3), p[4]);
    EXPECT_EQ(At(4), nullptr);
    EXPECT_EQ(p[3]->Index, 2);
    EXPECT_EQ(p[4]->Index, 3);
    EXPECT_EQ(At(1), p[1]);
    EXPECT_EQ(w.ControlCount(), 4);
    // The last member and then the first.
    p[4]->Close();
    p[0]->Close();
    EXPECT_EQ(At(0), p[1]);
    EXPECT_EQ(At(1), p[3]);
    EXPECT_EQ(w.Array("ICV")->Count(), 2);
    Settle();
}

TEST(ControlArray, GapsBelowStayAndGapsAboveMoveDown) {
    ControlArrayBase st("ST");
    std::vector<std::unique_ptr<Probe>> members;
    for (int64_t i : {0, 1, 3, 4, 7}) {
        members.push_back(std::make_unique<Probe>(i));
        st.Insert(members.back().get());
    }
    st.Remove(members[1].get());  // index 1
    std::vector<int64_t> indexes;
    for (Control* c : st.Members()) indexes.push_back(c->Index);
    EXPECT_EQ(indexes, (std::vector<int64_t>{0, 2, 3, 6}));
    EXPECT_EQ(st.At(6), members[4].get());
    // Removing something that is not a member changes nothing.
    Probe stranger(2);
    st.Remove(&stranger);
    st.Remove(nullptr);
    EXPECT_EQ(st.Count(), 4);
}

TEST_F(ArrayFixture, AMemberClosedInItsOwnMouseDownLivesUntilTheEventHasReturned) {
    bool gone = false;
    Add(0);
    auto* note = w.AddControl(std::make_unique<Probe>(1, &gone));
    note->SetBounds(20, 20, 15, 35);
    Probe* next = Add(2);
    bool sawAfterClose = false;
    note->MouseDown = [&](int, int) {
        note->Close();
        // Still alive and readable inside the handler, already out of the array.
        sawAfterClose = !gone && note->IsClosed() && At(1) == next && next->Index == 1;
        return false;
    };
    w.Show();
    // A real press, through Qt, on the note's widget.
    QWidget* widget = note->widget();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), widget->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    EXPECT_TRUE(sawAfterClose);
    EXPECT_FALSE(gone);
    Settle();
    EXPECT_TRUE(gone);
    EXPECT_EQ(w.ControlCount(), 2);
}

TEST_F(ArrayFixture, ClosingFromInsideTheContextualMenuEventWaitsForTheOutermostEvent) {
    bool gone = false;
    auto* note = w.AddControl(std::make_unique<Probe>(1, &gone));
    note->ConstructContextualMenu = [&](MenuItem& base, int, int) {
        note->Close();
        Settle();  // the event loop runs inside the event: the note must survive it
        EXPECT_FALSE(gone);
        base.Append("x");
        return true;
    };
    EXPECT_FALSE(note->SimulateContextualChoice(1, 1, "x"));  // a closed control shows no menu
    EXPECT_FALSE(gone);
    Settle();
    EXPECT_TRUE(gone);
}

TEST(Control, ControlsLyingOnAClosedControlCloseWithIt) {
    Window w;
    auto parent = std::make_unique<Canvas>();
    parent->Name = "MCV";
    Canvas* mcv = w.AddControl(std::move(parent));
    bool gone = false;
    auto* note = w.AddControl(std::make_unique<Probe>(1, &gone));
    note->SetParent(mcv);
    mcv->Close();
    EXPECT_TRUE(note->IsClosed());
    EXPECT_EQ(w.ControlCount(), 0);
    Settle();
    EXPECT_TRUE(gone);
}

TEST_F(ArrayFixture, ClosingTheMembersFromAnIndexOnKeepsTheOnesBelowAndTheControlsOrder) {
    bool gone[6] = {};
    std::vector<Probe*> p;
    auto single = std::make_unique<Canvas>();
    single->Name = "MCV";
    for (int64_t i = 0; i < 6; ++i) {
        if (i == 3) w.AddControl(std::move(single));  // another control between the members
        p.push_back(w.AddControl(std::make_unique<Probe>(i, &gone[static_cast<size_t>(i)])));
    }
    p[4]->Close();  // a gap closed already: the members above moved down
    w.CloseMembersFrom("ICV", 2);
    EXPECT_EQ(w.Array("ICV")->Count(), 2);
    EXPECT_EQ(w.Array("ICV")->LastIndex(), 1);
    EXPECT_EQ(At(0), p[0]);
    EXPECT_EQ(At(1), p[1]);
    for (size_t i = 2; i < 6; ++i) EXPECT_TRUE(p[i]->IsClosed()) << i;
    std::vector<std::string> names;
    for (Control* c : w.Controls()) names.push_back(c->Name + std::to_string(c->Index));
    EXPECT_EQ(names, (std::vector<std::string>{"ICV0", "ICV1", "MCV" + std::to_string(Control::kSingleIndex)}));
    EXPECT_EQ(w.ControlCount(), 3);
    EXPECT_FALSE(gone[2]);  // destroyed from the event loop, like a single Close
    Settle();
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(gone[i], i >= 2) << i;
    // Nothing from an index past the last, or of an array that does not exist.
    w.CloseMembersFrom("ICV", 5);
    w.CloseMembersFrom("NoSuchArray", 0);
    EXPECT_EQ(w.ControlCount(), 3);
    // New members go on after the last one left.
    EXPECT_EQ(Add(w.Array("ICV")->NextIndex())->Index, 2);
}

TEST(ControlArray, ClosedMembersWhoseDeletionNeverRanGoWithTheirWindow) {
    // A member closed on its own, one closed inside its own event and a batch: the window
    // goes before the event loop runs again, and takes them with it.
    bool gone[4] = {};
    auto w = std::make_unique<Window>();
    std::vector<Probe*> p;
    for (int64_t i = 0; i < 4; ++i) p.push_back(w->AddControl(std::make_unique<Probe>(i, &gone[i])));
    p[3]->Close();
    p[0]->CloseInOwnEvent();
    w->CloseMembersFrom("ICV", 0);
    for (bool g : gone) EXPECT_FALSE(g);
    w.reset();
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(gone[i]) << i;
    // The deletions queued meanwhile find nothing left to do.
    Settle();
}

TEST(ControlArray, AnIndexOutsideTheArraysRangeIsRefused) {
    ControlArrayBase st("ST");
    for (int64_t bad : {int64_t(-1), ControlArrayBase::kMaxIndex + 1, INT64_MAX}) {
        Probe p(bad);
        EXPECT_THROW(st.Insert(&p), std::invalid_argument) << bad;
    }
    EXPECT_EQ(st.Count(), 0);
    EXPECT_EQ(st.LastIndex(), -1);
}

TEST(Control, AControlWhollyOutsideItsParentHidesItsWidgetUntilItComesBack) {
    Window w;
    w.SetBounds(0, 0, 400, 200);
    auto staff = std::make_unique<Canvas>();
    staff->Name = "MCV";
    Canvas* mcv = w.AddControl(std::move(staff));
    mcv->SetBounds(10, 10, 200, 100);
    Probe* note = w.AddControl(std::make_unique<Probe>(1));
    note->SetParent(mcv);
    w.Show();
    auto shown = [&] { return note->widget()->isVisible(); };
    const struct {
        int left;  // window coordinates: the staff spans 10 … 209
        bool shown;
    } cases[] = {{50, true}, {205, true}, {210, false}, {-5, false}, {-4, true}, {5000, false}};
    for (const auto& c : cases) {
        note->SetBounds(c.left, 20, 15, 35);
        EXPECT_EQ(shown(), c.shown) << c.left;
        EXPECT_TRUE(note->Visible()) << c.left;
        EXPECT_EQ(note->Left(), c.left);
    }
    // Scrolled back into view, or its parent grown to reach it.
    note->SetBounds(300, 20, 15, 35);
    mcv->Scroll(-200, 0);
    EXPECT_TRUE(shown());
    mcv->Scroll(200, 0);
    EXPECT_FALSE(shown());
    mcv->SetBounds(10, 10, 380, 100);
    EXPECT_TRUE(shown());
    EXPECT_EQ(note->widget()->x(), 300 - 10);  // where it stands now, not where it was hidden
    // Hidden by its own setting it stays hidden wherever it goes.
    note->SetVisible(false);
    note->SetBounds(50, 20, 15, 35);
    EXPECT_FALSE(shown());
}

TEST(Control, GuardedCastTellsMemberClassesApart) {
    Probe icv(1);
    EXPECT_EQ(MemberCast<Canvas>(&icv, "MW.ICV"), &icv);
    EXPECT_EQ(MemberCast<Canvas>(nullptr, "MW.ICV"), nullptr);
    EXPECT_THROW(MemberCast<Canvas>(&icv, "MW.NBB"), CastError);
    Window w;
    auto single = std::make_unique<Canvas>();
    single->Name = "PianoCV";
    Canvas* piano = w.AddControl(std::move(single));
    EXPECT_EQ(piano->ClassName, "Canvas");  // a single control's class is its kind
    EXPECT_EQ(w.ControlByName("PianoCV"), piano);
    EXPECT_EQ(w.ControlByNameIndex("PianoCV", Control::kSingleIndex), piano);
    auto twin = std::make_unique<Canvas>();
    twin->Name = "PianoCV";
    EXPECT_THROW(w.AddControl(std::move(twin)), std::invalid_argument);
}

TEST(Window, OpenEventsRunForEveryControlInCreationOrderThenForTheWindow) {
    Window w;
    std::vector<std::string> order;
    for (const char* name : {"B", "A", "C"}) {
        auto c = std::make_unique<Canvas>();
        c->Name = name;
        c->Open = [&order, name] { order.push_back(name); };
        w.AddControl(std::move(c));
    }
    w.Open = [&] { order.push_back("window"); };
    w.RunOpenEvents();
    EXPECT_EQ(order, (std::vector<std::string>{"B", "A", "C", "window"}));
}
