// Scrolling the staff by whole bars, and emptying the score.
#include "editing_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include <vector>

#include "editing/delete_dialog.h"
#include "pictures/pictures.h"
#include "platform/label.h"
#include "platform/text_area.h"
#include "platform/text_field.h"

using namespace kv;
using editing_test::EditWindow;

using StaffScroll = EditWindow;

// A value is rounded down to a multiple of 144, and the notes and insertion point shift by the
// difference from the previous value. Thus 150 becomes 144 and moves 1000 to 856; 287 also becomes
// 144 and moves nothing more. Returning to 0 must restore 1000 exactly, or notes would drift with
// each scroll.
TEST_F(StaffScroll, ValuesSnapToWholeBarsAndMoveTheNotes) {
    NoteCV* n = Put(1000, 144);
    w->preNote[0] = 1000;
    w->preCord[0] = 6;
    plat::ScrollBar* msb = w->MSB();
    const struct { int set; int value; int left; } steps[] = {
        {150, 144, 856}, {287, 144, 856}, {0, 0, 1000}, {840, 720, 280}, {0, 0, 1000},
    };
    for (const auto& s : steps) {
        msb->SetValue(s.set);
        EXPECT_EQ(msb->Value(), s.value) << s.set;
        EXPECT_EQ(w->oldSBValue[0], s.value);
        EXPECT_EQ(n->Left(), s.left) << s.set;
        EXPECT_EQ(w->preNote[0], s.left) << s.set;
        EXPECT_EQ(w->preCord[0], 6 - s.value / 144) << s.set;
    }
}

// The request is 9360 + 840 = 10200, but the bar stops at 9504, which is bar 66. The note must
// follow the distance really scrolled, 144 px, and not the 840 asked for.
TEST_F(StaffScroll, PagingNearTheEndStopsAtTheLastBar) {
    plat::ScrollBar* msb = w->MSB();
    msb->SetValue(9360);
    NoteCV* n = Put(500, 144);
    msb->SetValue(msb->Value() + 840);
    EXPECT_EQ(msb->Value(), 9504);
    EXPECT_EQ(n->Left(), 356);
}

// An arrow step is 144 and a page step 288, so 144 + 288 = 432. A drag to 1000 snaps down to 864,
// six whole bars.
TEST_F(StaffScroll, ArrowsAndTrackMoveOneAndTwoBars) {
    plat::ScrollBar* msb = w->MSB();
    msb->SimulateLineStep(1);
    EXPECT_EQ(msb->Value(), 144);
    msb->SimulatePageStep(1);
    EXPECT_EQ(msb->Value(), 432);
    msb->SimulateDrag(1000);
    EXPECT_EQ(msb->Value(), 864);
}

// Both bar numbers count from the left edge of the view, so scrolling two bars lowers each by 2.
// If only the insertion bar moved, a later paste would copy from the wrong bar.
TEST_F(StaffScroll, PasteSourceStaysOnItsBar) {
    w->preCord[0] = 2;
    w->preCord[1] = 4;
    w->MSB()->SetValue(288);
    EXPECT_EQ(w->preCord[0], 0);
    EXPECT_EQ(w->preCord[1], 2);
}

// Entering the bar during playback disables it, and leaving enables it again even while playback
// still runs.
TEST_F(StaffScroll, BusyLocksTheBarUnderThePointer) {
    plat::ScrollBar* msb = w->MSB();
    msb->SimulateMouseEnter();
    EXPECT_TRUE(msb->Enabled());
    w->playflag = true;
    msb->SimulateMouseEnter();
    EXPECT_FALSE(msb->Enabled());
    msb->SimulateMouseExit();
    EXPECT_TRUE(msb->Enabled());
    w->playflag = false;
    // Here the bar was disabled by other means and not by the pointer entering, so leaving must
    // not enable it.
    msb->SetEnabled(false);
    msb->SimulateMouseExit();
    EXPECT_FALSE(msb->Enabled());
    msb->SetEnabled(true);
}

using ClearScore = EditWindow;

// Scrolled by ten bars, the 30 notes have Lefts from -1304 to 88, so clearing must not depend on
// what is in view. ICV(0), the hidden template, has to survive, and key, time, title and the
// changed mark stay as they were.
TEST_F(ClearScore, ClearNotesEmptiesTheStaffFromAnyScroll) {
    for (int i = 0; i < 30; ++i) Put(136 + 48 * i, 144);
    w->MSB()->SetValue(1440);
    w->keyN = 3;
    w->timeN = 1;
    w->EF(0)->SetText("title");
    w->NoteChanged = true;
    w->ClearNotes();
    EXPECT_EQ(w->MSB()->Value(), 0);
    EXPECT_EQ(Count(), 0);
    EXPECT_NE(w->ICV(0), nullptr);
    EXPECT_EQ(w->preNote[0], 136);
    EXPECT_EQ(w->preCord[0], 0);
    EXPECT_EQ(w->keyN, 3);
    EXPECT_EQ(w->timeN, 1);
    EXPECT_EQ(w->EF(0)->Text(), "title");
    EXPECT_TRUE(w->NoteChanged);
    // An empty score: still back at the start.
    w->NoteChanged = false;
    // With no note to remove, the insertion point must still return to 136, and clearing nothing
    // must not mark the score as changed.
    w->preNote[0] = 500;
    w->ClearNotes();
    EXPECT_EQ(w->preNote[0], 136);
    EXPECT_FALSE(w->NoteChanged);
}

// PPlace holds note indexes for playback. After clearing, indexes 1 and 2 have no note behind
// them, so no entry may stay at 1 or above.
TEST_F(ClearScore, ClearNotesKeepsTheScheduleOffClosedNotes) {
    Put(136, 144);
    Put(168, 144);
    w->PPlace = {1, 2, 2, 1};
    w->ClearNotes();
    for (int64_t place : w->PPlace) EXPECT_LT(place, 1);
}

// Every setting is first moved off its default, so that the checks after ClearNotes2 prove a reset
// and not an untouched start value.
TEST_F(ClearScore, ClearNotes2ResetsToABlankScore) {
    Put(136, 144);
    ASSERT_EQ(w->tuningflag, 2);  // just intonation, tuned from the key's tonic
    const std::vector<int64_t> cMajor = w->p;
    ASSERT_TRUE(w->KCV()->SimulateContextualChoice(5, 5, "1:#"));
    // Shows that the tuning depends on the key; without this the comparison with cMajor at the end
    // could pass with no retuning at all.
    ASSERT_NE(w->p, cMajor);
    ASSERT_TRUE(w->KCV()->SimulateContextualChoice(5, 5, "3:###"));
    ASSERT_TRUE(w->TCV()->SimulateContextualChoice(5, 5, "1:6/8"));
    w->EF(0)->SetText("title");
    w->EF(1)->SetText("comment");
    w->EFC()->SetText("C G");
    w->ClearNotes2();
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(w->keyN, 0);
    EXPECT_EQ(w->KCV()->Backdrop(), S0());
    EXPECT_EQ(w->timeN, 0);
    EXPECT_EQ(w->TCV()->Backdrop(), T4());
    EXPECT_EQ(w->MCV()->Backdrop(), Sheet1());
    EXPECT_EQ(w->EF(0)->Text(), "");
    EXPECT_EQ(w->EF(1)->Text(), "");
    EXPECT_EQ(w->EFC()->Text(), "");
    EXPECT_EQ(w->preNote[0], 136);
    // Key name, signature and tuning agree: C major, tuned from C.
    EXPECT_EQ(w->ST(34)->Text(), "ハ長調/イ短調");
    for (size_t n = 21; n <= 108; ++n) EXPECT_EQ(w->p[n], cMajor[n]) << "key " << n;  // A0 … C8
}

// Answer is static and outlives a test, while the lambdas stored in it capture the test's locals
// or the fixture. It is emptied before the window is torn down so that no later test calls a dead
// capture.
class DeleteAll : public EditWindow {
protected:
    void TearDown() override {
        DeleteAllDialog::Answer = {};
        EditWindow::TearDown();
    }
};

// Answer replaces the box. A refusal must leave the note under both commands; after consent the
// first command keeps the title and the second clears it too. The lambda holds answer by
// reference, so changing the variable is enough.
TEST_F(DeleteAll, ConfirmationRunsTheClearingOfItsCommand) {
    std::string asked;
    bool answer = false;
    DeleteAllDialog::Answer = [&](const std::string& message, const std::string& explanation) {
        asked = message + "|" + explanation;
        return answer;
    };
    Put(136, 144);
    w->EF(0)->SetText("title");
    w->NoteDeleteDialog();
    EXPECT_EQ(asked, "楽譜の音符を全部削除しますか？|一度削除したら、元にはもどせません。 ");
    EXPECT_EQ(Count(), 1);
    w->NoteDeleteDialog2();
    EXPECT_EQ(Count(), 1);
    answer = true;
    w->NoteDeleteDialog();
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(w->EF(0)->Text(), "title");
    Put(136, 144);
    w->NoteDeleteDialog2();
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(w->EF(0)->Text(), "");
}

// The confirmation's own box from the keyboard: Return and Escape keep every note; only the
// "削除" button deletes.
TEST_F(DeleteAll, ReturnAndEscapeAtTheBoxKeepTheNotes) {
    // Sends the question to the real message box, so its default and escape buttons are what is
    // tested.
    DeleteAllDialog::Answer = [this](const std::string&, const std::string&) { return DeleteAllDialog::AskInBox(*w); };
    struct Case {
        const char* what;
        int key;  // 0: the 削除 button is clicked
        int left;
    } cases[] = {{"Return", Qt::Key_Return, 1}, {"Enter", Qt::Key_Enter, 1}, {"Escape", Qt::Key_Escape, 1},
                 {"削除", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first three cases keep their note; a new one is needed only if an earlier case
        // deleted it.
        if (Count() == 0) Put(136, 144);
        w->NoteChanged = false;
        bool shown = false;
        // NoteDeleteDialog blocks until the box closes, so the input is queued beforehand and runs
        // inside the box's own event loop.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            shown = true;
            if (c.key == 0) {
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == QString::fromUtf8("削除")) b->click();
                return;
            }
            // A real key press goes to the focused widget. If nothing inside the box has focus,
            // the box itself gets the key.
            QWidget* focus = QApplication::focusWidget();
            QWidget* target = focus && box->isAncestorOf(focus) ? focus : box;
            QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
            QKeyEvent release(QEvent::KeyRelease, c.key, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &press);
            QCoreApplication::sendEvent(target, &release);
            // If the key does not close the box, the test would hang, so after two seconds it
            // fails and closes the box. With box as context, the timer is dropped once the box is
            // destroyed.
            QTimer::singleShot(2000, box, [box] {
                ADD_FAILURE() << "the key left the box open";
                box->reject();
            });
        });
        w->NoteDeleteDialog();
        // Without this check the cases that keep the note would also pass if no box had appeared.
        EXPECT_TRUE(shown);
        EXPECT_EQ(Count(), c.left);
    }
}
