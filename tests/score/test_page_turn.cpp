// A page turn of a long staff: what the toolkit does for it does not grow with the score (no
// note widget moves; only the notes coming into view or leaving it are shown, hidden and
// drawn), and after it every note stands, answers the mouse and drags where it shows.
#include "tests/score/test_note_drag_fixture.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <map>
#include <set>

#include "bench/chord_score.h"
#include "editing/staff_clicks.h"
#include "files/score_documents.h"
#include "platform/canvas.h"
#include "platform/scroll_bar.h"

using namespace kv;
using namespace note_mouse_test;

namespace {

::testing::Environment* const kOfflineSynth = ::testing::AddGlobalTestEnvironment(new OfflineSynthEnvironment);

void RunFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// What the note widgets are sent while it listens.
class NoteWidgetEvents : public QObject {
public:
    explicit NoteWidgetEvents(const std::set<const QObject*>& notes) : notes_(notes) {
        qApp->installEventFilter(this);
    }
    ~NoteWidgetEvents() override { qApp->removeEventFilter(this); }
    int moves = 0, shows = 0, hides = 0, paints = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (notes_.count(o)) {
            // A widget shown is sent the move it was given while hidden: no move on the screen.
            if (e->type() == QEvent::Move && static_cast<QWidget*>(o)->isVisible()) ++moves;
            if (e->type() == QEvent::Show) ++shows;
            if (e->type() == QEvent::Hide) ++hides;
            if (e->type() == QEvent::Paint) ++paints;
        }
        return false;
    }

private:
    const std::set<const QObject*>& notes_;
};

struct Turn {
    int moves, shows, hides, paints;
    int inView;  // notes wholly or partly on the staff after the turn
    bool operator==(const Turn&) const = default;
};

class PageTurn : public NoteWindow {
protected:
    // Loads a score of `notes` notes in chords of nine, 32 pixels apart from x 136.
    void Load(int notes) {
        ASSERT_TRUE(LoadScoreText(*w, kvbench::ChordScore(notes), "", 2));
        w->Show();
        RunFor(50);
        ASSERT_EQ(Count(), notes);
    }
    int64_t Count() const {
        int64_t i = 1;
        while (w->ICV(i)) ++i;
        return i - 1;
    }
    bool InView(const NoteCV& n) const {
        const plat::Canvas* mcv = w->MCV();
        return n.Left() + n.Width() > mcv->Left() && n.Left() < mcv->Left() + mcv->Width();
    }
    // Pages the staff as the edit-mode playback does, and lets it draw.
    Turn PageOn() {
        std::set<const QObject*> widgets;
        for (int64_t i = 1; w->ICV(i); ++i) widgets.insert(w->ICV(i)->widget());
        NoteWidgetEvents seen(widgets);
        const uint64_t placements = plat::Control::PlacementGeneration();
        w->MSB()->SetValue(w->MSB()->Value() + 840);
        EXPECT_EQ(plat::Control::PlacementGeneration(), placements) << "a note was placed anew";
        RunFor(60);
        int inView = 0;
        for (int64_t i = 1; w->ICV(i); ++i) inView += InView(*w->ICV(i));
        return {seen.moves, seen.shows, seen.hides, seen.paints, inView};
    }
    // The note whose widget the toolkit finds at window point `at`, or none.
    NoteCV* NoteAt(QPoint at) const {
        QWidget* found = w->widget()->childAt(at);
        for (int64_t i = 1; w->ICV(i); ++i)
            if (w->ICV(i)->widget() == found) return w->ICV(i);
        return nullptr;
    }
};

}  // namespace

TEST_F(PageTurn, WhatATurnCostsTheToolkitIsTheSameForAScoreTenTimesLonger) {
    std::map<int, std::vector<Turn>> turns;
    for (int notes : {900, 9000}) {
        Load(notes);
        for (int k = 0; k < 3; ++k) turns[notes].push_back(PageOn());
        EXPECT_EQ(w->MSB()->Value(), 3 * 720);
        w->MSB()->SetValue(0);
        w->CloseMembersFrom("ICV", 1);
        QCoreApplication::sendPostedEvents();
    }
    EXPECT_EQ(turns[900], turns[9000]);
    for (const Turn& t : turns[9000]) {
        EXPECT_EQ(t.moves, 0);
        EXPECT_GT(t.inView, 0);
        EXPECT_LE(t.paints, t.inView);  // only what shows is drawn, once
        EXPECT_LE(t.shows, t.inView);   // coming into view
        EXPECT_LE(t.hides, 9 * 24);     // leaving it: the chords of five bars and one partly in view
    }
}

TEST_F(PageTurn, AfterATurnTheNotesStandAnswerTheMouseAndDragWhereTheyShow) {
    Load(2700);
    const plat::Canvas* mcv = w->MCV();
    std::vector<int> staffX;
    for (int64_t i = 1; w->ICV(i); ++i) staffX.push_back(w->ICV(i)->Left());
    PageOn();
    PageOn();
    ASSERT_EQ(w->MSB()->Value(), 1440);
    for (int64_t i = 1; w->ICV(i); ++i) {
        NoteCV* n = w->ICV(i);
        ASSERT_EQ(n->Left(), staffX[static_cast<size_t>(i - 1)] - 1440) << i;
        EXPECT_EQ(n->widget()->isVisible(), InView(*n)) << i;
        if (InView(*n)) {
            EXPECT_EQ(n->widget()->mapTo(mcv->widget(), QPoint(0, 0)), QPoint(n->Left() - mcv->Left(), n->Top() - mcv->Top()))
                << i;
        }
    }
    // The toolkit's hit test finds a note of the chord that shows there.
    const int chordLeft = 136 + 32 * 50 - 1440;  // chord 50, now in view
    NoteCV* hit = NoteAt(QPoint(chordLeft + 7, 0) + QPoint(0, w->ICV(451)->Top() + 17));
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Left(), chordLeft);
    // A click between the notes reaches the staff at its own coordinates (a single click: long
    // after the staff's last one).
    kv::SetStaffTicksSource([] { return int64_t{1} << 40; });
    const QPoint staffPoint(mcv->Left() + 420, mcv->Top() + 20);
    ASSERT_EQ(NoteAt(staffPoint), nullptr);
    QWidget* under = w->widget()->childAt(staffPoint);
    ASSERT_NE(under, nullptr);
    const QPoint local = under->mapFrom(w->widget(), staffPoint);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(local), under->mapToGlobal(QPointF(local)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(under, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(local), under->mapToGlobal(QPointF(local)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(under, &release);
    kv::SetStaffTicksSource({});
    EXPECT_EQ(w->preNote[0], 536);  // the insertion point: window x 540 on the staff's grid
    // A drag one beat on, then back to the start of the staff: it stands a beat later there.
    ASSERT_TRUE(hit->SimulateMouseDown(7, 17));
    hit->SimulateMouseDrag(7 + 32, 17);
    hit->SimulateMouseUp(7 + 32, 17);
    EXPECT_EQ(hit->Left(), chordLeft + 32);
    EXPECT_EQ(hit->widget()->mapTo(mcv->widget(), QPoint(0, 0)), QPoint(hit->Left() - mcv->Left(), hit->Top() - mcv->Top()));
    w->MSB()->SetValue(0);
    EXPECT_EQ(hit->Left(), 136 + 32 * 51);
    EXPECT_FALSE(hit->widget()->isVisible());
}
