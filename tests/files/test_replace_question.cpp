// The save question in front of every command that replaces or clears the whole score:
// asked only for unsaved changes; "キャンセル", a cancelled save dialog or a failed write
// keep the score as it was; "保存" writes the old score before it goes.
#include "files_fixture.h"

#include <functional>

#include "editing/delete_dialog.h"
#include "files/score_documents.h"
#include "platform/canvas.h"
#include "platform/list_box.h"
#include "platform/menu.h"
#include "platform/radio_button.h"
#include "platform/text_area.h"
#include "platform/text_field.h"

using kv::FileDialogs::SaveAnswer;
using kvtest::FilesWindow;

namespace {

// The two scores differ in their notes and title, so a replacement cannot go unnoticed when
// `Score` values are compared.
const char* const kMine = "136,144,0,60,60,0,0,0,9,4,C494 280,144,0,64,64,0,0,0,9,4,E494 ;Mein Lied;;0;0;7;0;0;C G;2";
const char* const kOther = "136,117,0,67,67,0,0,0,9,2,G492 ;Anderes;;0;0;7;3;0;Am;2";

// What the score file would hold, as far as the paths below change it.
struct Score {
    std::vector<std::string> notes;
    std::string title, chords;
    int64_t keyN = 0;
    bool operator==(const Score&) const = default;
};

// The save question and the delete confirmation are answered by hooks that also record each call.
// A test sets `answer`, loads its score with `Mine`, runs one path and compares `Now` with the
// state before.
class ReplaceQuestion : public FilesWindow {
protected:
    void SetUp() override {
        FilesWindow::SetUp();
        kv::FileDialogs::AskSave = [this](const std::string& message, const std::string& explanation) {
            asked.push_back(message + "|" + explanation);
            return answer;
        };
        // Always agrees, so when a score stays as it was, that is owed to the save question and
        // not to this confirmation.
        kv::DeleteAllDialog::Answer = [this](const std::string&, const std::string&) {
            ++confirmed;
            return true;
        };
        other = home.path() + "/Anderes.note";
        kvtest::WriteAll(other, kOther);
        // The copy in the category folder is for the score box. It has to be written before
        // `LBList` fills the box, so that row 0 exists for the double-click.
        kvtest::WriteAll(Category(0) + "/Anderes.note", kOther);
        w->LBList();
        openAnswer = other.toStdString();
        w->RBT(1)->SetValue(true);
    }
    void TearDown() override {
        // The hook captures this fixture and must not outlive it.
        kv::DeleteAllDialog::Answer = {};
        FilesWindow::TearDown();
    }
public:  // for the table's steps
    // My score, loaded, with an unsaved note from the piano when `edited`.
    void Mine(bool edited) {
        // Changes left by the previous path are dropped first, so loading does not start from an
        // unsaved score.
        w->NoteChanged = false;
        w->OpenFile1(kMine);
        if (edited) {
            // A press and release on the piano adds a note the way a user does, which sets
            // `NoteChanged` through the program's own code.
            EXPECT_TRUE(w->PianoCV()->SimulateMouseDown(470, 150));
            w->PianoCV()->SimulateMouseUp(470, 150);
        }
        ASSERT_EQ(w->NoteChanged, edited);
        // Cleared only after loading and clicking, so the records hold nothing but what the path
        // under test causes.
        asked.clear();
        confirmed = 0;
        kvtest::Said().clear();
    }
    Score Now() const {
        Score s{{}, w->EF(0)->Text(), w->EFC()->Text(), w->keyN};
        // Notes are numbered from 1, and the first null ends the loop, so the count need not be
        // known. Each note is kept as "left,top,name", which catches a moved note as well as a
        // missing one.
        for (int64_t i = 1; kv::NoteCV* n = w->ICV(i); ++i)
            s.notes.push_back(std::to_string(n->Left()) + "," + std::to_string(n->Top()) + "," + n->note());
        return s;
    }
    // Calls the menu's handler directly with an item of the given text, so no menu has to open.
    bool Staff(const std::string& item) {
        plat::MenuItem choice(item);
        return w->MCV_ContextualMenuAction(*w->MCV(), choice);
    }

    QString other;
    std::vector<std::string> asked;
    SaveAnswer answer = SaveAnswer::Cancel;
    int confirmed = 0;
};

struct Path {
    const char* what;
    std::function<void(ReplaceQuestion&, kv::MW&)> run;
};

// Each entry is run by all three table tests, so a new command that replaces the score needs only
// a line here. The full reset has to stay last, because the final check on `confirmed` in the test
// without unsaved changes sees only the last path.
const Path kPaths[] = {
    {"the File menu's open", [](ReplaceQuestion&, kv::MW& w) { w._FileOpen_Action(); }},
    {"the staff menu's open", [](ReplaceQuestion& t, kv::MW&) { t.Staff("7:楽譜を開く"); }},
    {"a file dropped on the window", [](ReplaceQuestion& t, kv::MW& w) { w.DropFiles({t.other.toStdString()}); }},
    {"a document handed over by the system",
     [](ReplaceQuestion& t, kv::MW& w) { kv::OpenScoreDocument(w, t.other.toStdString()); }},
    {"a score-box double-click", [](ReplaceQuestion&, kv::MW& w) { w.LB0()->SimulateDoubleClick(0); }},
    {"a scale example", [](ReplaceQuestion&, kv::MW& w) { w._Scales_Action(1); }},
    {"a chord-progression preset", [](ReplaceQuestion&, kv::MW& w) { w._cordpatt_Action(0); }},
    {"the chord text converted", [](ReplaceQuestion&, kv::MW& w) { w.MCBB_Action(*w.MCBB()); }},
    {"the staff menu's delete-all", [](ReplaceQuestion& t, kv::MW&) { t.Staff("6:全音符を削除"); }},
    {"the full reset of the Edit menu", [](ReplaceQuestion&, kv::MW& w) { w._EditBar_Action(6); }},
};

// Joined with "|" as the hook records it. The comparison is exact, including the space at the end.
const std::string kQuestion = "変更した楽譜を保存しますか？|保存しない場合は、変更した部分は破棄されます。 ";

TEST_F(ReplaceQuestion, CancelOrAFailedSaveKeepsTheUnsavedScore) {
    struct Answer {
        const char* what;
        SaveAnswer answer;
        const char* saveTo;  // nullptr: the save dialog is cancelled
        bool said;
    } answers[] = {
        {"キャンセル", SaveAnswer::Cancel, nullptr, false},
        {"保存, the save dialog cancelled", SaveAnswer::Save, nullptr, false},
        {"保存 into a missing folder", SaveAnswer::Save, "/kein Ordner/x.note", true},
    };
    for (const Path& p : kPaths) {
        for (const Answer& a : answers) {
            SCOPED_TRACE(std::string(p.what) + ": " + a.what);
            Mine(true);
            const Score before = Now();
            answer = a.answer;
            // An empty name stands for a cancelled save dialog. The third case names a folder that
            // does not exist, so the write itself fails and has to be reported once.
            saveAnswer = a.saveTo ? (home.path() + a.saveTo).toStdString() : std::string();
            p.run(*this, *w);
            // Comparing the whole list also rules out a second question within the same command.
            EXPECT_EQ(asked, std::vector<std::string>{kQuestion});
            // The full reset has a confirmation of its own, which must not appear once the save
            // question has stopped the command.
            EXPECT_EQ(confirmed, 0);
            EXPECT_TRUE(Now() == before);
            EXPECT_TRUE(w->NoteChanged);
            EXPECT_EQ(kvtest::Said().size(), a.said ? 1u : 0u);
            EXPECT_FALSE(w->noteReading);
            // Events still queued by this path are delivered now, so they cannot act on the score
            // that the next pass loads.
            QCoreApplication::sendPostedEvents();
        }
    }
}

TEST_F(ReplaceQuestion, SavedOrGivenUpTheScoreIsReplaced) {
    int saved = 0;
    for (const Path& p : kPaths) {
        for (SaveAnswer a : {SaveAnswer::Save, SaveAnswer::DontSave}) {
            SCOPED_TRACE(std::string(p.what) + (a == SaveAnswer::Save ? ": 保存" : ": 保存しない"));
            Mine(true);
            const Score before = Now();
            answer = a;
            // Every pass gets a new number, also those that do not save: the first path uses 1 for
            // saving and 2 for giving up. A file from an earlier pass can therefore neither
            // satisfy nor spoil a check.
            const QString file = home.path() + QString("/Gesichert %1.note").arg(++saved);
            saveAnswer = file.toStdString();
            p.run(*this, *w);
            EXPECT_EQ(asked.size(), 1u);
            EXPECT_FALSE(Now() == before);
            if (a == SaveAnswer::Save) {
                const std::string written = kvtest::ReadAll(file);
                // The old title in the file shows that the save came before the replacement and
                // not after it.
                EXPECT_NE(written.find(";Mein Lied;"), std::string::npos) << written;
                EXPECT_NE(written.find("C4"), std::string::npos) << "the unsaved piano note: " << written;
            } else {
                EXPECT_FALSE(QFileInfo::exists(file));
            }
            QCoreApplication::sendPostedEvents();
        }
    }
}

TEST_F(ReplaceQuestion, AScoreWithoutUnsavedChangesIsReplacedWithoutAQuestion) {
    for (const Path& p : kPaths) {
        SCOPED_TRACE(p.what);
        Mine(false);
        const Score before = Now();
        p.run(*this, *w);
        EXPECT_TRUE(asked.empty());
        EXPECT_FALSE(Now() == before);
        QCoreApplication::sendPostedEvents();
    }
    // `Mine` sets the counter back on each pass, so this 1 belongs to the last path alone, the
    // full reset.
    EXPECT_EQ(confirmed, 1) << "the full reset still confirms, as it always has";
}

TEST_F(ReplaceQuestion, AFileThatIsNoScoreAsksNothing) {
    Mine(true);
    const Score before = Now();
    const QString broken = home.path() + "/kaputt.note";
    // The length is given because the text would otherwise end at its first NUL and the file would
    // be empty.
    kvtest::WriteAll(broken, std::string("\0\0", 2));
    w->DropFiles({broken.toStdString()});
    // The file is judged before the question comes up, so nobody is asked to save for a file that
    // cannot be opened. The unsaved score stays, and one message is given.
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(Now() == before);
    EXPECT_EQ(kvtest::Said().size(), 1u);
}

}  // namespace
