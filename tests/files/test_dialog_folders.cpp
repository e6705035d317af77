// The folders the open and save dialogs start in: the score box's category at first, then
// the folder last used for that kind of file, kept across runs in the preferences.
#include "files_fixture.h"

#include <QFileInfo>
#include <QStandardPaths>

#include "files/dialog_folders.h"
#include "platform/list_box.h"
#include "platform/text_area.h"

using kvtest::FilesWindow;
using kvtest::Said;
using kvtest::WriteAll;

namespace {

class DialogFolders : public FilesWindow {
protected:
    void Reopen() {
        w->PrefFile("save");
        window.reset();
        QCoreApplication::sendPostedEvents();
        window = std::make_unique<kv::MW>();
        window->RunOpenEvents();
        w = window.get();
    }
    std::string Folder(const QString& name) {
        QDir(home.path()).mkpath(name);
        return (home.path() + "/" + name).toStdString();
    }
};

TEST_F(DialogFolders, ScoresStartInTheBoxThenWhereTheLastScoreWent) {
    EXPECT_EQ(kv::ScoreDialogFolder(*w), Category(0).toStdString());
    // Saved into the category shown, a score joins its list at once.
    w->EF(0)->SetText("曲");
    saveAnswer = Category(0).toStdString() + "/曲.note";
    w->SaveFile();
    ASSERT_EQ(w->LB0()->ListCount(), 1);
    EXPECT_EQ(w->LB0()->Cell(0, 1), "曲");

    saveAnswer = Folder("楽譜") + "/a.note";
    w->SaveFile();
    EXPECT_EQ(kv::ScoreDialogFolder(*w), Folder("楽譜"));
    EXPECT_EQ(w->LB0()->ListCount(), 1);

    WriteAll(QString::fromStdString(Folder("other") + "/b.note"), ";b;;0;0;7;0;0;;2");
    openAnswer = Folder("other") + "/b.note";
    w->OpenFile();
    EXPECT_EQ(kv::ScoreDialogFolder(*w), Folder("other"));
    // A cancelled dialog moves nothing.
    openAnswer.clear();
    w->OpenFile();
    EXPECT_EQ(kv::ScoreDialogFolder(*w), Folder("other"));

    Reopen();
    EXPECT_EQ(kv::ScoreDialogFolder(*w), Folder("other"));
    // A folder that has gone since gives the box again.
    ASSERT_TRUE(QDir(QString::fromStdString(Folder("other"))).removeRecursively());
    EXPECT_EQ(kv::ScoreDialogFolder(*w), Category(0).toStdString());
    EXPECT_TRUE(Said().empty()) << Said()[0];
}

TEST_F(DialogFolders, MidiFilesStartWhereTheLastOneWasWritten) {
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    EXPECT_EQ(kv::MidiDialogFolder(*w), (QFileInfo(music).isDir() ? music : home.path()).toStdString());
    saveAnswer = Folder("midi") + "/x";
    w->SaveMidi();
    ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(saveAnswer + ".mid")));
    EXPECT_EQ(kv::MidiDialogFolder(*w), Folder("midi"));
    EXPECT_EQ(kv::ScoreDialogFolder(*w), Category(0).toStdString()) << "each kind keeps its own folder";
    Reopen();
    EXPECT_EQ(kv::MidiDialogFolder(*w), Folder("midi"));
}

}  // namespace
