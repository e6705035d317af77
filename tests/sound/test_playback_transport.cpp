// The transport buttons on a real window: play and stop with their flags, timers and
// pictures, the list of stored scores, the MIDI scripts, and the busy guards.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "files/file_io.h"
#include "files/score_box.h"
#include "files/score_line.h"
#include "pictures/pictures.h"
#include "platform/canvas.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/popup_menu.h"
#include "platform/radio_button.h"
#include "platform/resources.h"
#include "sound/script_runs.h"
#include "sound/transport.h"
#include "tests/stand_in_programs.h"
#include "test_playback_fixture.h"

namespace {

// Collects the messages of both hooks. It is a static because the hooks outlive a single call and
// capture nothing; it therefore also survives from test to test and has to be cleared in SetUp.
std::vector<std::string>& Said() {
    static std::vector<std::string> said;
    return said;
}

class TransportWindow : public playback_test::PlaybackWindow {
protected:
    void SetUp() override {
        PlaybackWindow::SetUp();
        Said().clear();
        plat::SetProblemHook([](const std::string& m) { Said().push_back(m); });
        // The prefix lets a test tell a notice from a problem, since both go into one list.
        plat::SetNoticeHook([](const std::string& m) { Said().push_back("notice: " + m); });
        // Runs left by earlier tests (and a volume step waiting behind one) end first.
        for (int k = 0; k < 2; ++k) {
            // Two rounds are needed: ending a run can let the waiting volume step start once
            // events are processed, and the second round ends that one.
            kvtest::ClearStandIns();
            QCoreApplication::processEvents();
        }
    }
    // The hooks, the score folder and the environment variable belong to the whole process, so
    // they are put back here, before the next test builds its window.
    void TearDown() override {
        plat::SetProblemHook(nullptr);
        plat::SetNoticeHook(nullptr);
        kv::SetScoreBoxFolder("");
        qunsetenv("KALVENDORA_RESOURCES");
        PlaybackWindow::TearDown();
    }
    // Returns the handler's answer: true when the press was accepted, false when it was refused.
    // Only the mouse-down is sent; tests that care about the button's picture send enter, up and
    // exit themselves.
    bool Press(int64_t i) { return w->PlayCV_MouseDown(*w->PlayCV(i), 5, 5); }
    // Two stored scores of one note each in category 0, listed with row 0 selected.
    void TwoStoredScores() {
        // A failed ASSERT leaves only this helper; the calling test carries on after it.
        ASSERT_TRUE(box.isValid());
        for (int i = 0; i < 7; ++i) QDir(box.path()).mkpath(QString("Score0%1").arg(i));
        // The keys differ so that Pnote[1] tells which of the two scores is loaded.
        const int64_t keys[] = {60, 72};
        for (int i = 0; i < 2; ++i) {
            kv::NoteFileText score;
            score.notes.push_back({136, 117, "0", keys[i], keys[i], 0, 0, 0, "9", "4", "C494"});
            score.title = "曲" + std::to_string(i);
            score.tempo = 7;
            score.tuning = 2;
            QFile f(box.path() + QString("/Score00/%1.note").arg(QString::fromStdString(score.title)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray::fromStdString(kv::WriteNoteFileText(score)));
        }
        // The files must be on disk before LBList fills the list from this folder.
        kv::SetScoreBoxFolder(box.path().toStdString());
        w->LBList();
        w->LB0()->SetListIndex(0);
        ASSERT_EQ(w->LB0()->ListCount(), 2);
    }
    // A resource folder holding the three scripts, runnable unless `runnable` is false.
    void ScriptFolder(bool runnable = true) {
        // The variable set below also moves the place pictures are read from, and the new folder
        // holds only scripts, so these pictures have to be loaded first.
        for (auto picture : {kv::PlayMidi1, kv::MidiToAiff1, kv::PlayAiff1}) picture();  // cached before the move
        ASSERT_TRUE(resources.isValid());
        for (const char* name : kv::kTransportScripts) {
            QFile f(resources.path() + "/" + name);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            if (runnable) f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        }
        qputenv("KALVENDORA_RESOURCES", resources.path().toUtf8());
    }
    // Buttons 4 to 6 map to entries 0 to 2 of kTransportScripts.
    std::string Script(int64_t i) const { return resources.path().toStdString() + "/" + kv::kTransportScripts[i - 4]; }
    QTemporaryDir box;
    QTemporaryDir resources;
};

}  // namespace

TEST_F(TransportWindow, PlayRefusesAnEmptyStaffAndASecondPress) {
    EXPECT_FALSE(Press(0));
    EXPECT_FALSE(w->playflag);
    EXPECT_TRUE(w->LB0()->Enabled());
    EXPECT_EQ(w->Ti2()->Mode(), 0);
    Put(136, 60);
    EXPECT_TRUE(Press(0));
    EXPECT_FALSE(Press(0));
    // While a score is being read even the stop button is refused, and playback keeps its flag.
    w->noteReading = true;
    EXPECT_FALSE(Press(1));
    EXPECT_TRUE(w->playflag);
}

// Play mode runs Ti2 and edit mode, chosen with RBT(1), runs Ti21; the other timer stays off.
// Starting also scrolls the staff back from 288 to 0.
TEST_F(TransportWindow, PlayStartsTheTimerOfTheMode) {
    Put(136, 60);
    w->MSB()->SetValue(288);
    EXPECT_TRUE(Press(0));
    EXPECT_TRUE(w->playflag);
    EXPECT_FALSE(w->LB0()->Enabled());
    EXPECT_FALSE(w->PMS()->Enabled());
    EXPECT_EQ(w->MSB()->Value(), 0);
    EXPECT_TRUE(w->ST(13)->Visible());
    EXPECT_EQ(w->PlayCV(0)->Backdrop(), kv::PlayButtonB());
    EXPECT_EQ(w->noteCount, 2);
    EXPECT_EQ(w->Ti2()->Mode(), 2);
    EXPECT_EQ(w->Ti21()->Mode(), 0);
    // Playback has to end before the mode is switched, because a second press of play would be
    // refused.
    EXPECT_TRUE(Press(1));

    w->RBT(1)->SetValue(true);
    EXPECT_TRUE(Press(0));
    EXPECT_EQ(w->Ti2()->Mode(), 0);
    EXPECT_EQ(w->Ti21()->Mode(), 2);
}

TEST_F(TransportWindow, StopEndsEveryNoteAndPutsTheLightOut) {
    EXPECT_FALSE(Press(1));  // nothing played yet: the note-offs go out, then refused
    EXPECT_TRUE(w->LB0()->Enabled());

    Put(136, 60);
    Put(1100, 64, "2");
    // Edit mode, because its timer is the one that lights notes and turns pages. Events 1 and 2
    // belong to the first note, so event 3 is the note-on at 1100, and stopping there catches a
    // note that is sounding, lit and paged.
    w->RBT(1)->SetValue(true);
    ASSERT_TRUE(Press(0));
    AtEvent(3);
    w->Ti21_Action(*w->Ti21());  // up to the second note, far right: the staff pages
    ASSERT_TRUE(Sounding(64));
    ASSERT_NE(w->MSB()->Value(), 0);
    ASSERT_TRUE(w->ICV(2)->nOnFlag);
    EXPECT_TRUE(Press(1));
    EXPECT_FALSE(w->playflag);
    EXPECT_EQ(w->Ti21()->Mode(), 0);
    EXPECT_FALSE(w->ST(13)->Visible());
    EXPECT_TRUE(w->LB0()->Enabled());
    EXPECT_TRUE(w->PMS()->Enabled());
    EXPECT_FALSE(Sounding(64));
    EXPECT_FALSE(w->ICV(2)->nOnFlag);
    EXPECT_EQ(w->MSB()->Value(), 0);
    EXPECT_EQ(w->PlayCV(0)->Backdrop(), kv::PlayButton());
    EXPECT_EQ(w->PlayCV(1)->Backdrop(), kv::StopButtonB());
}

TEST_F(TransportWindow, ThePlayAndListButtonsShowTheirPressedPictureWhileTheyPlay) {
    Put(136, 60);
    TwoStoredScores();
    struct ButtonCase {
        int64_t member;
        // Kept as functions and called at each comparison, so that the table itself loads no
        // picture.
        kv::PictureAccessor normal, lit;
    } buttons[] = {{0, kv::PlayButton, kv::PlayButtonB}, {2, kv::RepeatButton, kv::RepeatButtonB}};
    for (const ButtonCase& b : buttons) {
        SCOPED_TRACE(b.member);
        plat::Canvas& button = *w->PlayCV(b.member);
        w->PlayCV_MouseEnter(button);
        EXPECT_EQ(button.Backdrop(), b.lit());
        ASSERT_TRUE(Press(b.member));
        w->PlayCV_MouseUp(button, 5, 5);
        EXPECT_EQ(button.Backdrop(), b.lit());  // let go while it plays
        w->PlayCV_MouseExit(button);
        EXPECT_EQ(button.Backdrop(), b.lit());  // left while it plays
        w->PlayCV_MouseEnter(button);
        w->PlayCV_MouseExit(button);
        EXPECT_EQ(button.Backdrop(), b.lit());
        Press(1);
        EXPECT_EQ(button.Backdrop(), b.normal());
        w->PlayCV_MouseEnter(button);
        w->PlayCV_MouseExit(button);
        EXPECT_EQ(button.Backdrop(), b.normal());
        // Without a mouse-down nothing is playing, so letting go brings back the normal picture
        // instead of keeping the lit one.
        w->PlayCV_MouseEnter(button);
        w->PlayCV_MouseUp(button, 5, 5);
        EXPECT_EQ(button.Backdrop(), b.normal());  // a press that started nothing
    }
}

TEST_F(TransportWindow, ListPlaysTheStoredScoresOneAfterAnother) {
    EXPECT_FALSE(Press(2));  // fewer than two rows
    TwoStoredScores();
    // Edit mode gives the list timer Ti41, which goes on to the next score without a pause.
    w->RBT(1)->SetValue(true);
    ASSERT_TRUE(Press(2));
    EXPECT_TRUE(w->repeatflag);
    EXPECT_FALSE(w->noteReading);
    EXPECT_TRUE(w->ST(13)->Visible());
    EXPECT_EQ(w->Ti41()->Mode(), 2);
    EXPECT_FALSE(Press(2));
    ASSERT_EQ(w->noteCount, 2);
    EXPECT_EQ(w->Pnote[1], 60);
    At(10e6);
    // This call already plays out the score and moves on; the next one, at the same clock, finds
    // the new score's first note still a lead-in away, so the cursor stays at 1.
    w->Ti41_Action(*w->Ti41());
    w->Ti41_Action(*w->Ti41());  // the end of the first score loads the second
    EXPECT_EQ(w->LB0()->ListIndex(), 1);
    EXPECT_EQ(w->Pnote[1], 72);
    EXPECT_EQ(w->PlaybackCursor(), 1);
    // At counts from PlaybackStart, which the load has moved, so this is again past the end of the
    // score now playing.
    At(10e6);
    w->Ti41_Action(*w->Ti41());
    w->Ti41_Action(*w->Ti41());  // after the last row, row 0 again
    EXPECT_EQ(w->LB0()->ListIndex(), 0);
    EXPECT_EQ(w->Pnote[1], 60);
    EXPECT_TRUE(Press(1));
    EXPECT_FALSE(w->repeatflag);
    EXPECT_EQ(w->Ti41()->Mode(), 0);
}

TEST_F(TransportWindow, TheListAsksBeforeItReplacesAnUnsavedScore) {
    TwoStoredScores();
    Put(136, 64);
    w->NoteChanged = true;
    int asked = 0;
    kv::FileDialogs::SaveAnswer answer = kv::FileDialogs::SaveAnswer::Cancel;
    // The lambda refers to the locals above, so changing answer changes the next reply, and the
    // hook has to be cleared before they go out of scope.
    kv::FileDialogs::AskSave = [&](const std::string&, const std::string&) {
        ++asked;
        return answer;
    };
    EXPECT_FALSE(Press(2));
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(w->repeatflag);
    EXPECT_TRUE(w->LB0()->Enabled());
    ASSERT_NE(w->ICV(1), nullptr);
    EXPECT_EQ(w->ICV(1)->noteNo(), 64) << "the unsaved score stays";
    EXPECT_TRUE(w->NoteChanged);

    answer = kv::FileDialogs::SaveAnswer::DontSave;
    ASSERT_TRUE(Press(2));
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(w->repeatflag);
    EXPECT_EQ(w->Pnote[1], 60) << "the list's first score plays";
    EXPECT_TRUE(Press(1));
    kv::FileDialogs::AskSave = nullptr;
}

// In play mode the end of a pass only switches Ti4 off and hands over a continuation. The next
// score is loaded when the test runs that continuation, not before.
TEST_F(TransportWindow, PlayModeListPausesThenLoadsTheNextScore) {
    TwoStoredScores();
    ASSERT_TRUE(Press(2));
    EXPECT_EQ(w->Ti4()->Mode(), 2);
    At(10e6);
    w->Ti4_Action(*w->Ti4());  // the whole score, and the end of the pass
    EXPECT_EQ(w->Ti4()->Mode(), 0);
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_EQ(w->LB0()->ListIndex(), 0);  // nothing loaded before the pause
    pauses[0]();
    EXPECT_EQ(w->Ti4()->Mode(), 2);
    EXPECT_EQ(w->LB0()->ListIndex(), 1);
    EXPECT_EQ(w->Pnote[1], 72);
    EXPECT_FALSE(w->noteReading);
    EXPECT_TRUE(w->ST(13)->Visible());

    // Stopped during the next pause: the continuation loads nothing and starts nothing.
    At(10e6);
    w->Ti4_Action(*w->Ti4());
    ASSERT_EQ(pauses.size(), 2u);
    // Ti4 is already off during the pause, yet stop is accepted and clears the flag; the
    // continuation then finds the list stopped.
    EXPECT_TRUE(Press(1));
    pauses[1]();
    EXPECT_EQ(w->Ti4()->Mode(), 0);
    EXPECT_EQ(w->LB0()->ListIndex(), 1);
}

// The new pass is counted from the moment before the load. At 110 a minute the first note stays
// due 545454 µs after that moment, so a load of 300000 µs leaves 245454 µs of the lead-in instead
// of delaying the note.
TEST_F(TransportWindow, TheLoadOfTheNextScoreStaysOutOfItsLeadIn) {
    TwoStoredScores();
    plat::ListBox& list = *w->LB0();
    // The capture copies the old handler before the assignment replaces it, so the real load still
    // runs after the clock is moved.
    list.Change = [this, change = list.Change] {
        now += 300000;  // a load that takes 300 ms
        if (change) change();
    };
    for (bool editMode : {true, false}) {
        SCOPED_TRACE(editMode ? "edit mode" : "play mode");
        w->RBT(editMode ? 1 : 0)->SetValue(true);
        ASSERT_TRUE(Press(2));
        At(10e6);
        const double ended = now;  // the last note of the first score, or the end of the pause
        if (editMode) {
            w->Ti41_Action(*w->Ti41());
        } else {
            w->Ti4_Action(*w->Ti4());
            ASSERT_FALSE(pauses.empty());
            // Runs the newest continuation; the edit-mode round adds none.
            pauses.back()();
        }
        EXPECT_EQ(w->LB0()->ListIndex(), 1);
        EXPECT_EQ(w->PlaybackStart(), ended);
        EXPECT_TRUE(Press(1));
        // Back to the first row, so that the second round also has row 1 as its next score.
        list.SetListIndex(0);
    }
}

TEST_F(TransportWindow, ScriptsStartFromTheResourceFolderWithoutArguments) {
    ScriptFolder();
    // The scripts need neither a note on the staff nor a selected score, unlike buttons 0 and 2.
    for (int64_t i = 4; i <= 6; ++i) EXPECT_TRUE(Press(i)) << i;
    const auto& started = kvtest::StandIns().started;
    ASSERT_EQ(started.size(), 3u);
    for (int64_t i = 4; i <= 6; ++i) {
        EXPECT_EQ(started[static_cast<size_t>(i - 4)].program, Script(i));
        EXPECT_TRUE(started[static_cast<size_t>(i - 4)].args.empty());
    }
    EXPECT_EQ(w->PlayCV(5)->Backdrop(), kv::MidiToAiff1());
    EXPECT_FALSE(w->playflag);
    EXPECT_TRUE(Said().empty());
}

TEST_F(TransportWindow, AScriptThatCannotStartIsReportedEveryTimeAndPlaybackGoesOn) {
    // Loaded here because the cases below point the resource folder elsewhere before ScriptFolder
    // gets to run.
    for (auto picture : {kv::PlayMidi1, kv::MidiToAiff1, kv::PlayAiff1}) picture();
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    Put(136, 60);
    ASSERT_TRUE(Press(0));
    const struct {
        const char* folder;  // "" for the folder of non-executable scripts
        const char* says;
    } cases[] = {{"/nonexistent/Resources", "リソースフォルダがありません"},
                 {"empty", "ファイルがありません"},
                 {"", "実行できるファイルではありません"}};
    for (const auto& c : cases) {
        // The word "empty" is only a marker: the temporary folder's real path is known at run
        // time, so it cannot stand in the table.
        if (std::string(c.folder) == "empty") qputenv("KALVENDORA_RESOURCES", empty.path().toUtf8());
        else if (*c.folder) qputenv("KALVENDORA_RESOURCES", c.folder);
        else ScriptFolder(false);
        Said().clear();
        // The second press shows that a failure is not remembered and silently swallowed.
        for (int press = 0; press < 2; ++press) EXPECT_FALSE(Press(4)) << c.says;
        ASSERT_EQ(Said().size(), 2u) << c.says;  // every time
        EXPECT_NE(Said()[1].find(c.says), std::string::npos) << Said()[1];
        // The score plays on: its timer, its flag and its sounding note are left alone.
        EXPECT_EQ(w->Ti2()->Mode(), 2) << c.says;
        EXPECT_TRUE(w->playflag);
    }
    EXPECT_TRUE(kvtest::StandIns().started.empty());
    qunsetenv("KALVENDORA_RESOURCES");
    EXPECT_TRUE(Press(1));
    EXPECT_FALSE(w->playflag);
}

TEST_F(TransportWindow, APlayerEndsTheOneStillPlayingAndAConversionRunsOnce) {
    ScriptFolder();
    const auto& log = kvtest::StandIns();
    ASSERT_TRUE(Press(4));
    ASSERT_TRUE(Press(4));  // PlayMidi again
    ASSERT_TRUE(Press(6));  // PlayAiff
    // The first PlayMidi is stopped by the second, and the second by PlayAiff, so the same path
    // appears twice and only PlayAiff is left running.
    EXPECT_EQ(log.stopped, (std::vector<std::string>{Script(4), Script(4)}));
    ASSERT_EQ(log.running.size(), 1u);

    ASSERT_TRUE(Press(5));
    ASSERT_TRUE(Press(5));  // while converting: said, not started again
    // Three player starts and one conversion make 4. The second press of 5 returns true but starts
    // nothing, and the conversion runs beside the player, which it does not stop.
    EXPECT_EQ(log.started.size(), 4u);
    EXPECT_EQ(log.running.size(), 2u);
    ASSERT_EQ(Said().size(), 1u);
    EXPECT_NE(Said()[0].find("変換中"), std::string::npos) << Said()[0];

    // What a script says when it ends is shown; a silent good end says nothing.
    Said().clear();
    // The newest run is the conversion. Once it has ended it leaves the list, so the next back()
    // is the PlayAiff run, whose error output is ignored because it ended with code 0.
    log.running.back()->End({0, "AIFFファイルを書き出しました: /tmp/曲.aiff\n", ""});
    log.running.back()->End({0, "", "noise"});
    EXPECT_EQ(Said(), (std::vector<std::string>{"notice: AIFFファイルを書き出しました: /tmp/曲.aiff"}));
    ASSERT_TRUE(Press(5));
    EXPECT_EQ(log.started.size(), 5u);
}

// Standard output wins whatever the exit code, trimmed of surrounding space. Without it, code 0
// says nothing even if there is error output, a failure gives its code and the last error line,
// and -1 is reported as a run that broke off.
TEST(ScriptEnd, WhatTheUserIsTold) {
    const struct {
        plat::ChildExit exit;
        const char* told;  // "" for nothing; otherwise a part of the message
    } cases[] = {{{0, "  書き出しました\n", ""}, "書き出しました"},
                 {{1, "MIDIファイルがまだありません。\n", "x"}, "MIDIファイルがまだありません。"},
                 {{0, "", "fluidsynth: warning"}, ""},
                 {{1, "", "first\nfluidsynth: error: no audio device\n"}, "（終了コード 1）。\nfluidsynth: error: no audio device"},
                 {{-1, "", ""}, "「PlayMidi.command」が途中で終わりました。"}};
    for (const auto& c : cases) {
        const std::string told = kv::ScriptEndMessage("PlayMidi.command", c.exit);
        // Searching for an empty part would succeed in any message, so silence needs its own exact
        // comparison.
        if (!*c.told) EXPECT_EQ(told, "") << c.exit.err;
        else EXPECT_NE(told.find(c.told), std::string::npos) << told;
    }
}

TEST_F(TransportWindow, AScoreThatCannotBeReadStopsNothingButTheList) {
    TwoStoredScores();
    // The row is already listed, so the press gets as far as reading and fails there. It returns
    // false but leaves repeatflag set, which is why a stop press has to follow.
    QFile::remove(box.path() + "/Score00/曲0.note");
    EXPECT_FALSE(Press(2));
    EXPECT_FALSE(w->noteReading);  // the stop button still works
    EXPECT_FALSE(Said().empty());
    EXPECT_TRUE(w->repeatflag);
    EXPECT_FALSE(Press(1));  // no schedule built yet, but the flag is cleared
    EXPECT_FALSE(w->repeatflag);

    // A list whose next score is gone halts with a message.
    TwoStoredScores();
    w->RBT(1)->SetValue(true);
    ASSERT_TRUE(Press(2));
    // Removed while the first score plays, so the failure comes when the list moves on. The timer
    // is then switched off, and the second call adds no further message.
    QFile::remove(box.path() + "/Score00/曲1.note");
    Said().clear();
    At(10e6);
    w->Ti41_Action(*w->Ti41());
    w->Ti41_Action(*w->Ti41());
    EXPECT_EQ(w->Ti41()->Mode(), 0);
    EXPECT_EQ(Said().size(), 1u);
    // Accepted this time, unlike the stop above, because the first score did build a schedule.
    EXPECT_TRUE(Press(1));
}
