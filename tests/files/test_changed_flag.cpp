// The changed flag on a real main window: every change to what the score file holds
// marks the score, whatever its size, clicks that change nothing leave it, and the save
// prompt when the window is asked to close follows it.
#include "files_fixture.h"

#include <functional>

#include "editing/delete_dialog.h"
#include "editing/staff_clicks.h"
#include "platform/application.h"
#include "platform/bevel_button.h"
#include "platform/canvas.h"
#include "platform/menu.h"
#include "platform/popup_menu.h"
#include "platform/radio_button.h"
#include "platform/slider.h"
#include "platform/text_area.h"
#include "platform/text_field.h"
#include "score/note_mouse.h"

using kv::FileDialogs::SaveAnswer;
using kvtest::FilesWindow;

namespace {

// Two quarter notes in bar 0 and one in bar 1, titled, in C major 4/4.
const char* const kScore =
    "136,144,0,60,60,0,0,0,9,4,C494 168,144,0,60,60,0,0,0,9,4,C494 280,144,0,60,60,0,0,0,9,4,C494 "
    ";曲;解説;0;0;7;0;0;C;2";

// Puts the window on a clock that the tests move by hand and records each save question. Every
// step can thus start from a known score, with no click mistaken for part of an earlier double
// click.
class ChangedFlag : public FilesWindow {
protected:
    void SetUp() override {
        FilesWindow::SetUp();
        kv::SetStaffTicksSource([this] { return now; });
        kv::SetNoteTicksSource([this] { return now; });
        kv::FileDialogs::AskSave = [this](const std::string& message, const std::string& explanation) {
            // Both texts go into one entry, so the size of asked is the number of questions.
            asked.push_back(message + "|" + explanation);
            return answer;
        };
    }
    void TearDown() override {
        // The window is torn down first, while the clock it may still read is there. The sources
        // capture this and must be emptied before the fixture goes.
        FilesWindow::TearDown();
        kv::SetStaffTicksSource({});
        kv::SetNoteTicksSource({});
    }

public:  // for the tables' steps
    // The score above, loaded in edit mode: nothing unsaved.
    void Loaded() {
        // The row before leaves the score marked and the answer at cancel, so the mark is taken
        // off before the load can ask about it.
        w->NoteChanged = false;
        w->RBT(1)->SetValue(true);
        w->OpenFile1(kScore);
        // Bar 0 is the one acted on and bar 1 the one copied. Bar 1 holds a note, so the paste row
        // has something to bring over.
        w->preCord = {0, 1};
        // A long pause, so that a row's first click does not pair with the last click of the row
        // before.
        now += 1000;
        ASSERT_FALSE(w->NoteChanged);
    }
    // True when closing the window asks, once, and the answer "キャンセル" keeps it.
    bool QuitAsks() {
        asked.clear();
        answer = SaveAnswer::Cancel;
        // True means that the close is called off. Exactly one question is required, so asking
        // twice would fail as well.
        const bool kept = w->Event_CancelClose(false);
        return kept && asked.size() == 1;
    }
    void PlayPianoKey() {
        EXPECT_TRUE(w->PianoCV()->SimulateMouseDown(470, 150));
        w->PianoCV()->SimulateMouseUp(470, 150);
    }
    // The clock moves before the press. The default of 100 ticks makes a click stand alone, while
    // the table passes 5 to make the second of a double click.
    void ClickStaff(int x, int y, int64_t after = 100) {
        now += after;
        w->MCV()->SimulateMouseDown(x, y);
    }
    // Runs the command without opening the menu, on the bars that preCord names.
    bool Staff(const std::string& item) {
        plat::MenuItem choice(item);
        return w->MCV_ContextualMenuAction(*w->MCV(), choice);
    }

    int64_t now = 1000;
    std::vector<std::string> asked;
    SaveAnswer answer = SaveAnswer::Cancel;
};

// One row of a table: a name for the failure trace and the step to run. The step gets the fixture
// as a ChangedFlag&, through which a derived test could not reach protected members, hence the
// public section above.
struct Edit {
    const char* what;
    std::function<void(ChangedFlag&, kv::MW&)> run;
};

TEST_F(ChangedFlag, EveryChangeToTheScoreMarksItAndTheQuitAsks) {
    const Edit changes[] = {
        {"a piano note", [](ChangedFlag& t, kv::MW&) { t.PlayPianoKey(); }},
        {"a piano rest",
         [](ChangedFlag& t, kv::MW& w) {
             // With preNBB at 20 the same key press writes a rest in place of a note.
             w.preNBB = 20;
             t.PlayPianoKey();
         }},
        {"a note by a double click on the staff",
         [](ChangedFlag& t, kv::MW&) {
             // The first click comes 100 ticks after the pause and writes nothing by itself; the
             // second, 5 ticks later, writes the note.
             t.ClickStaff(400, 102);
             t.ClickStaff(400, 102, 5);
         }},
        {"a note dragged",
         [](ChangedFlag& t, kv::MW& w) {
             kv::NoteCV* n = w.ICV(1);
             // A failed ASSERT leaves only this step; the checks after it still run for the row.
             ASSERT_TRUE(n->SimulateMouseDown(5, 20));
             n->SimulateMouseDrag(5, 20 + 9);
             n->SimulateMouseUp(5, 20);
             t.now += 1000;
         }},
        {"a note deleted by a second mouse-down",
         [](ChangedFlag& t, kv::MW& w) {
             kv::NoteCV* n = w.ICV(2);
             ASSERT_TRUE(n->SimulateMouseDown(5, 20));
             n->SimulateMouseUp(5, 20);
             // Just 3 ticks separate the two presses, and no release follows the second: the press
             // itself deletes the note.
             t.now += 3;
             n->SimulateMouseDown(5, 20);
         }},
        {"a duration from the note's menu",
         [](ChangedFlag&, kv::MW& w) { EXPECT_TRUE(w.ICV(1)->SimulateContextualChoice(0, 0, "8:8音符")); }},
        {"the notes an octave up", [](ChangedFlag&, kv::MW& w) { w.KCV()->SimulateContextualChoice(5, 5, "15:オクターブ上"); }},
        {"a bar cut", [](ChangedFlag& t, kv::MW&) { t.Staff("0:小節カット"); }},
        {"a bar pasted", [](ChangedFlag& t, kv::MW&) { t.Staff("2:小節ペースト"); }},
        {"a bar cleared", [](ChangedFlag& t, kv::MW&) { t.Staff("3:小節クリア"); }},
        {"a bar inserted", [](ChangedFlag& t, kv::MW&) { t.Staff("4:小節挿入"); }},
        {"the piece repeated", [](ChangedFlag& t, kv::MW&) { t.Staff("5:全音符を2倍にする"); }},
        {"every note deleted from the staff menu", [](ChangedFlag& t, kv::MW&) { t.Staff("6:全音符を削除"); }},
        {"four bars of chord input",
         [](ChangedFlag&, kv::MW& w) {
             for (int i = 0; i < 4; ++i) w.CIBB_Action(*w.CIBB());
         }},
        {"the chord text converted", [](ChangedFlag&, kv::MW& w) { w.MCBB_Action(*w.MCBB()); }},
        {"a chord-progression preset", [](ChangedFlag&, kv::MW& w) { w._cordpatt_Action(0); }},
        {"a scale example", [](ChangedFlag&, kv::MW& w) { w._Scales_Action(1); }},
        {"the title typed", [](ChangedFlag&, kv::MW& w) { w.EF(0)->SimulateKey("x"); }},
        {"the comment typed", [](ChangedFlag&, kv::MW& w) { w.EF(1)->SimulateKey("x"); }},
        {"the chord text typed", [](ChangedFlag&, kv::MW& w) { w.EFC()->SimulateKey("G"); }},
        {"the key", [](ChangedFlag&, kv::MW& w) { w.KCV()->SimulateContextualChoice(5, 5, "1:#"); }},
        {"the time signature", [](ChangedFlag&, kv::MW& w) { w.TCV()->SimulateContextualChoice(5, 5, "2:3/4"); }},
        {"the tempo step", [](ChangedFlag&, kv::MW& w) { w.SL(1)->SimulateDrag(w.SL(1)->Value() + 1); }},
        {"the tempo step from the keyboard in play mode",
         [](ChangedFlag&, kv::MW& w) {
             // Play mode lasts for this row only, as Loaded selects edit mode again.
             w.RBT(0)->SetValue(true);
             w.Event_KeyDown(std::string(1, char(29)));
         }},
        {"the instrument family", [](ChangedFlag&, kv::MW& w) { EXPECT_TRUE(w.BBI0()->SimulateMenuChoice(1)); }},
        {"the instrument", [](ChangedFlag&, kv::MW& w) { EXPECT_TRUE(w.BBI1()->SimulateMenuChoice(1)); }},
        {"the tuning", [](ChangedFlag&, kv::MW& w) { w.PMS()->SimulateChoice(0); }},
    };
    for (const Edit& e : changes) {
        SCOPED_TRACE(e.what);
        // Reloading discards the previous row's change, so a mark found below comes from this
        // row's step alone.
        Loaded();
        e.run(*this, *w);
        EXPECT_TRUE(w->NoteChanged);
        EXPECT_TRUE(QuitAsks());
        EXPECT_TRUE(w->NoteChanged) << "cancelled: still marked";
        // Delivers what the step queued before the next row loads, or a late event could touch the
        // fresh score.
        QCoreApplication::sendPostedEvents();
    }
}

TEST_F(ChangedFlag, WhatChangesNothingMarksNothing) {
    // The counterparts of the rows above: a single click instead of a double one, a press without
    // a drag, a copy instead of a paste, and a key or time signature chosen again at its present
    // value.
    const Edit idle[] = {
        {"a click on the staff", [](ChangedFlag& t, kv::MW&) { t.ClickStaff(400, 102); }},
        {"a page turn", [](ChangedFlag&, kv::MW& w) { w.MSB()->SimulatePageStep(1); }},
        {"a note clicked",
         [](ChangedFlag&, kv::MW& w) {
             ASSERT_TRUE(w.ICV(1)->SimulateMouseDown(5, 20));
             w.ICV(1)->SimulateMouseUp(5, 20);
         }},
        {"a bar copied", [](ChangedFlag& t, kv::MW&) { t.Staff("1:小節コピー"); }},
        {"the key it has", [](ChangedFlag&, kv::MW& w) { w.KCV()->SimulateContextualChoice(5, 5, "0:ハ長調"); }},
        {"the time signature it has", [](ChangedFlag&, kv::MW& w) { w.TCV()->SimulateContextualChoice(5, 5, "0:4/4"); }},
        {"the play mode and back",
         [](ChangedFlag&, kv::MW& w) {
             w.RBT(0)->SetValue(true);
             w.RBT(1)->SetValue(true);
         }},
        {"a duration button", [](ChangedFlag&, kv::MW& w) { w.NBB(8)->SimulateClick(); }},
        {"an accompaniment pattern", [](ChangedFlag&, kv::MW& w) { w._patt_Action(3); }},
        {"the volume", [](ChangedFlag&, kv::MW& w) { w.SL(0)->SimulateDrag(w.SL(0)->Value() + 1); }},
    };
    for (const Edit& e : idle) {
        SCOPED_TRACE(e.what);
        Loaded();
        e.run(*this, *w);
        EXPECT_FALSE(w->NoteChanged);
        asked.clear();
        // The call only answers whether the close is called off; the window stays in use for the
        // next row.
        EXPECT_FALSE(w->Event_CancelClose(false)) << "closes without a question";
        EXPECT_TRUE(asked.empty());
        QCoreApplication::sendPostedEvents();
    }
}

TEST_F(ChangedFlag, NineteenPianoNotesAskAtQuit) {
    w->RBT(1)->SetValue(true);
    ASSERT_FALSE(w->NoteChanged);
    for (int i = 0; i < 19; ++i) PlayPianoKey();
    // Together with the next check this fixes the count at exactly nineteen: every press wrote one
    // note into an empty score.
    ASSERT_NE(w->ICV(19), nullptr);
    EXPECT_EQ(w->ICV(20), nullptr);
    EXPECT_TRUE(QuitAsks());
}

TEST_F(ChangedFlag, ALogOutFollowsTheMark) {
    Loaded();
    // The session's end goes through the same question as closing the window, so an unmarked score
    // lets it pass unasked.
    EXPECT_TRUE(plat::Application::SessionMayEnd());
    EXPECT_TRUE(asked.empty());
    PlayPianoKey();
    EXPECT_FALSE(plat::Application::SessionMayEnd()) << "キャンセル cancels the log-out";
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_FALSE(w->IsClosed());
    EXPECT_TRUE(w->NoteChanged);
    // With the mark still set, a refusal to save is enough to let the session end.
    answer = SaveAnswer::DontSave;
    EXPECT_TRUE(plat::Application::SessionMayEnd());
}

TEST_F(ChangedFlag, OnlyASaveALoadOrAResetClearsTheMark) {
    Loaded();
    PlayPianoKey();
    // The score is marked at this point, so a question before the load must not be answered with
    // cancel, the default.
    answer = SaveAnswer::DontSave;
    w->OpenFile1(kScore);
    EXPECT_FALSE(w->NoteChanged) << "a load in edit mode, its texts set in enabled areas";

    PlayPianoKey();
    // Three loaded notes and the piano's one make four; closing the first three leaves one. The
    // mark does not depend on the number of notes.
    for (int i = 0; i < 3; ++i) w->ICV(1)->Close();
    EXPECT_TRUE(w->NoteChanged) << "fewer notes than before keep the mark";

    saveAnswer = (home.path() + "/gespeichert.note").toStdString();
    w->SaveFile();
    EXPECT_FALSE(w->NoteChanged);

    PlayPianoKey();
    kv::DeleteAllDialog::Answer = [](const std::string&, const std::string&) { return true; };
    answer = SaveAnswer::DontSave;
    w->_EditBar_Action(6);
    // The base fixture does not reset this hook, so it would stay in force for later tests.
    kv::DeleteAllDialog::Answer = {};
    EXPECT_EQ(w->ICV(1), nullptr);
    EXPECT_FALSE(w->NoteChanged) << "the full reset";
}

TEST_F(ChangedFlag, TheOpeningLeavesTheScoreUnchanged) {
    EXPECT_FALSE(w->NoteChanged);
    // Runs the timer's action directly instead of waiting for it. If the title found afterwards
    // counted as an edit, a window just opened would ask to save when closed.
    w->DelayTimer_Action(*w->DelayTimer());
    EXPECT_EQ(w->EF(0)->Text(), "曲名");
    EXPECT_FALSE(w->NoteChanged);
}

TEST_F(ChangedFlag, OnlyAnEnabledAreaMarksTheScore) {
    plat::TextArea* title = w->EF(0);
    // The same call is made twice, and only the enabled state differs, so that state decides
    // whether a new text counts as an edit.
    title->SetEnabled(false);
    title->SetText("im Spielmodus");
    EXPECT_FALSE(w->NoteChanged);
    title->SetEnabled(true);
    title->SetText("bearbeitet");
    EXPECT_TRUE(w->NoteChanged);
}

TEST_F(ChangedFlag, FocusFollowsTheAreas) {
    EXPECT_EQ(w->focusEF, 0);
    // focusEF starts at 0, so area 1 goes first; starting with area 0 would pass even if nothing
    // were recorded.
    w->EF(1)->SimulateGotFocus();
    EXPECT_EQ(w->focusEF, 1);
    w->EF(0)->SimulateGotFocus();
    EXPECT_EQ(w->focusEF, 0);
}

TEST_F(ChangedFlag, SavePromptAtClose) {
    EXPECT_FALSE(w->Event_CancelClose(false)) << "an unchanged score closes without a question";
    EXPECT_TRUE(asked.empty());

    w->NoteChanged = true;
    EXPECT_TRUE(w->Event_CancelClose(true)) << "cancel keeps the window";
    ASSERT_EQ(asked.size(), 1u);
    // The message and the explanation as joined by the hook; the space at the end belongs to the
    // expected text.
    EXPECT_EQ(asked[0], "アプリを閉じる前に、変更した楽譜を保存しますか？|保存しない場合は、変更した部分は破棄されます。 ");
    EXPECT_TRUE(w->NoteChanged);

    answer = SaveAnswer::DontSave;
    EXPECT_FALSE(w->Event_CancelClose(false));
    EXPECT_TRUE(proposedNames.empty()) << "no save dialog";

    // "保存" quits only once the file is written: a cancelled save dialog or a failed
    // write keeps the window, its message and its score.
    kv::NoteCV* n = kv::NewNoteControl(*w);
    n->SetLeft(136);
    n->SetVisible(true);
    answer = SaveAnswer::Save;
    // An empty answer from the save dialog stands for its cancellation. The dialog is still
    // counted, through the name proposed to it.
    saveAnswer.clear();
    EXPECT_TRUE(w->Event_CancelClose(false)) << "a cancelled save dialog keeps the window";
    EXPECT_EQ(proposedNames.size(), 1u);
    EXPECT_TRUE(w->NoteChanged);

    // The folder in this path is never created, so the write has to fail.
    saveAnswer = (home.path() + "/kein Ordner/beim Beenden.note").toStdString();
    // Emptied so that the count below covers this save's message alone.
    kvtest::Said().clear();
    EXPECT_TRUE(w->Event_CancelClose(true)) << "a failed save keeps the window";
    ASSERT_EQ(kvtest::Said().size(), 1u);
    EXPECT_NE(kvtest::Said()[0].find("beim Beenden.note"), std::string::npos) << kvtest::Said()[0];
    EXPECT_TRUE(w->NoteChanged);
    EXPECT_NE(w->ICV(1), nullptr);

    // The same file name in a folder that exists: now the write succeeds, the mark goes and the
    // close is let through.
    saveAnswer = (home.path() + "/beim Beenden.note").toStdString();
    EXPECT_FALSE(w->Event_CancelClose(false)) << "written: the close goes on";
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(saveAnswer)));
    EXPECT_FALSE(w->NoteChanged);
}

TEST_F(ChangedFlag, WithoutAScreenNobodyIsAskedAndTheCloseGoesOn) {
    // Without the hook there is no one to answer. The close is then let through even though the
    // score is marked, unlike after a cancel.
    kv::FileDialogs::AskSave = nullptr;
    w->NoteChanged = true;
    EXPECT_FALSE(w->Event_CancelClose(true)) << "with nobody to ask, the close goes on";
}

}  // namespace
