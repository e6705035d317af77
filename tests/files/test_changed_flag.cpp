// The changed flag on a real main window: the twenty-note rule, the title and comment
// areas, and the save prompt when the window is asked to close.
#include "files_fixture.h"

#include "platform/canvas.h"
#include "platform/radio_button.h"
#include "platform/text_area.h"

using kv::FileDialogs::SaveAnswer;
using kvtest::FilesWindow;

namespace {

class ChangedFlag : public FilesWindow {
protected:
    void Notes(int count) {
        for (int i = 0; i < count; ++i) {
            kv::NoteCV* n = kv::NewNoteControl(*w);
            n->SetLeft(136 + 10 * i);
            n->SetVisible(true);
        }
    }
};

TEST_F(ChangedFlag, TwentyNotesMarkTheScoreAndFewerClearIt) {
    Notes(19);
    w->NoteChanged = true;
    w->noteChangedCheck();
    EXPECT_FALSE(w->NoteChanged) << "19 notes count as unchanged, even after an edit";
    Notes(1);
    w->noteChangedCheck();
    EXPECT_TRUE(w->NoteChanged);
    w->ICV(1)->Close();
    EXPECT_TRUE(w->NoteChanged) << "deleting does not clear the flag by itself";
    w->noteChangedCheck();
    EXPECT_FALSE(w->NoteChanged);
}

TEST_F(ChangedFlag, OnlyAnEnabledAreaMarksTheScore) {
    plat::TextArea* title = w->EF(0);
    title->SetEnabled(false);
    title->SetText("im Spielmodus");
    EXPECT_FALSE(w->NoteChanged);
    title->SetEnabled(true);
    title->SetText("bearbeitet");
    EXPECT_TRUE(w->NoteChanged);
    w->NoteChanged = false;
    w->EF(1)->SetEnabled(true);
    w->OpenFile1(";A;B;0;0;7;0;0;;2");
    EXPECT_TRUE(w->NoteChanged) << "loading sets the enabled areas' texts";
}

TEST_F(ChangedFlag, FocusFollowsTheAreas) {
    EXPECT_EQ(w->focusEF, 0);
    w->EF(1)->SimulateGotFocus();
    EXPECT_EQ(w->focusEF, 1);
    w->EF(0)->SimulateGotFocus();
    EXPECT_EQ(w->focusEF, 0);
}

TEST_F(ChangedFlag, SavePromptAtClose) {
    std::vector<std::string> asked;
    SaveAnswer answer = SaveAnswer::Cancel;
    kv::FileDialogs::AskSave = [&](const std::string& message, const std::string& explanation) {
        asked.push_back(message + "|" + explanation);
        return answer;
    };
    EXPECT_FALSE(w->Event_CancelClose(false)) << "an unchanged score closes without a question";
    EXPECT_TRUE(asked.empty());

    w->NoteChanged = true;
    EXPECT_TRUE(w->Event_CancelClose(true)) << "cancel keeps the window";
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "アプリを閉じる前に、変更した楽譜を保存しますか？|保存しない場合は、変更した部分は破棄されます。 ");
    EXPECT_TRUE(w->NoteChanged);

    answer = SaveAnswer::DontSave;
    EXPECT_FALSE(w->Event_CancelClose(false));
    EXPECT_TRUE(proposedNames.empty()) << "no save dialog";

    // "保存" quits only once the file is written: a cancelled save dialog or a failed
    // write keeps the window, its message and its score.
    Notes(1);
    answer = SaveAnswer::Save;
    saveAnswer.clear();
    EXPECT_TRUE(w->Event_CancelClose(false)) << "a cancelled save dialog keeps the window";
    EXPECT_EQ(proposedNames.size(), 1u);
    EXPECT_TRUE(w->NoteChanged);

    saveAnswer = (home.path() + "/kein Ordner/beim Beenden.note").toStdString();
    kvtest::Said().clear();
    EXPECT_TRUE(w->Event_CancelClose(true)) << "a failed save keeps the window";
    ASSERT_EQ(kvtest::Said().size(), 1u);
    EXPECT_NE(kvtest::Said()[0].find("beim Beenden.note"), std::string::npos) << kvtest::Said()[0];
    EXPECT_TRUE(w->NoteChanged);
    EXPECT_NE(w->ICV(1), nullptr);

    saveAnswer = (home.path() + "/beim Beenden.note").toStdString();
    EXPECT_FALSE(w->Event_CancelClose(false)) << "written: the close goes on";
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(saveAnswer)));
    EXPECT_FALSE(w->NoteChanged);
}

TEST_F(ChangedFlag, PianoEntryKeepsAnEarlierMarkAndCountsItsOwnNote) {
    w->RBT(1)->SetValue(true);  // edit mode: the piano writes, the areas are enabled
    const auto playC4 = [&] {
        EXPECT_TRUE(w->PianoCV()->SimulateMouseDown(470, 150));
        w->PianoCV()->SimulateMouseUp(470, 150);
    };
    Notes(5);
    w->EF(0)->SetText("題名");
    ASSERT_TRUE(w->NoteChanged);
    playC4();
    ASSERT_NE(w->ICV(6), nullptr);
    EXPECT_TRUE(w->NoteChanged) << "a typed title stays marked after a piano note";

    w->NoteChanged = false;
    playC4();
    EXPECT_FALSE(w->NoteChanged) << "seven notes, nothing else changed";
    Notes(12);
    playC4();
    ASSERT_NE(w->ICV(20), nullptr);
    EXPECT_TRUE(w->NoteChanged) << "the twentieth note counts at once";
}

TEST_F(ChangedFlag, WithoutAScreenThePromptTakesItsDefault) {
    w->NoteChanged = true;
    EXPECT_FALSE(w->Event_CancelClose(true)) << "\"保存しない\" is the default button";
}

}  // namespace
