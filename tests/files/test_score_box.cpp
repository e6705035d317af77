// The score box on a real main window: listing a category, the category buttons, loading
// and trashing by double-click, dragging a row out to the Desktop, filing dropped files.
#include "disk_faults.h"
#include "files_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "platform/bevel_button.h"
#include "platform/keyboard.h"
#include "platform/list_box.h"
#include "platform/text_area.h"

using kvtest::FilesWindow;
using kvtest::Said;
using kvtest::ReadAll;
using kvtest::WriteAll;

namespace {

// Works the score box through the list and buttons of a real window, then through the functions
// that place and move its folder, and checks the outcome in the list's cells, in the files on disk
// and in the messages gathered in Said(). In the window tests Put writes scores into a category,
// LBList or a category button lists them, an action follows, and Column reads the rows back. The
// ScoreBoxPlace tests use no window: they point XDG_DATA_HOME and the old folder into a temporary
// directory and call PrepareScoreBox or MoveScoreBox. Said() is shared, so it is cleared before a
// step whose messages are counted.
class ScoreBoxWindow : public FilesWindow {
protected:
    // Writes a score without notes, so the text starts at the first ";": the title "Erste" gives
    // ";Erste;;0;0;7;0;0;;2". The list does not change by this; a test has to call LBList or click
    // a category afterwards. The default title "t" lets a test notice a load it did not want.
    void Put(int category, const QString& name, const std::string& title = "t") {
        WriteAll(Category(category) + "/" + name, ";" + title + ";;0;0;7;0;0;;2");
    }
    // Reads the rows as they are now, column 0 for the numbers and column 1 for the names without
    // ".note". A copy taken before an action does not follow the list, so tests call this again
    // after each change.
    std::vector<std::string> Column(int col) const {
        std::vector<std::string> cells;
        for (int64_t r = 0; r < w->LB0()->ListCount(); ++r) cells.push_back(w->LB0()->Cell(r, col));
        return cells;
    }
};

// Of the 109 items made here 107 are listed: the 105 numbered scores, "a.notebook.note" and the
// folder "folder.note". "readme.txt" and "keynote" are left out, the latter because it has no dot
// before "note".
TEST_F(ScoreBoxWindow, ListsOnlyScoresNumberedByTwoCharacters) {
    // The number is padded to three digits, s000 to s104, so that the order by name is also the
    // order by number.
    for (int i = 0; i < 105; ++i) Put(0, QString("s%1.note").arg(i, 3, 10, QChar('0')));
    // ".note" stands twice in this name and only the one at the end may be cut off, which leaves
    // "a.notebook".
    Put(0, "a.notebook.note");
    Put(0, "readme.txt");
    Put(0, "keynote");
    QDir(Category(0)).mkpath("folder.note");
    w->LBList();
    const auto numbers = Column(0);
    const auto names = Column(1);
    // Fatal, because the fixed indexes below, up to 106, would read past the end of a shorter
    // list.
    ASSERT_EQ(numbers.size(), 107u);
    EXPECT_EQ(numbers[0], " 1");
    EXPECT_EQ(numbers[8], " 9");
    EXPECT_EQ(numbers[9], "10");
    EXPECT_EQ(numbers[98], "99");
    // Only the last two digits of a row's number are kept: row 100 shows "00" and row 107 shows
    // "07". Rows 1 to 9 are padded with a space instead, so " 7" and "07" are different rows.
    EXPECT_EQ(numbers[99], "00");
    EXPECT_EQ(numbers[106], "07");
    EXPECT_EQ(names[0], "a.notebook");
    EXPECT_EQ(names[1], "folder") << "the kind of an item is not looked at";
    EXPECT_EQ(w->LB0()->ListIndex(), 0);
}

TEST_F(ScoreBoxWindow, CategoryButtonsSwitchTheListAndThePressedButton) {
    Put(3, "drei.note");
    // The click alone has to fill the list; LBList is not called after Put here.
    w->MBB(3)->SimulateClick();
    EXPECT_EQ(w->selectDB, "Score03");
    for (int i = 0; i < 7; ++i) EXPECT_EQ(w->MBB(i)->Value(), i == 3) << i;
    EXPECT_EQ(Column(1), std::vector<std::string>{"drei"});
    w->MBB(6)->SimulateClick();
    EXPECT_EQ(w->LB0()->ListCount(), 0);
    // An empty list has no selected row, whereas a list with rows starts on row 0.
    EXPECT_EQ(w->LB0()->ListIndex(), -1);
    w->LB0()->SimulateDoubleClick(0);  // nothing to load, nothing breaks
    // The whole box goes, not only one category, so the next click looks for a category folder
    // whose parent is missing too.
    QDir(box).removeRecursively();
    w->MBB(1)->SimulateClick();
    EXPECT_EQ(w->LB0()->ListCount(), 0) << "a missing box lists nothing";
}

TEST_F(ScoreBoxWindow, DoubleClickLoadsTheRowsScore) {
    // The titles differ from the file names, so the title field shows that the file was read and
    // not that the row's name was copied.
    Put(0, "a.note", "Erste");
    Put(0, "b.note", "Zweite");
    w->LBList();
    w->LB0()->SimulateDoubleClick(1);
    EXPECT_EQ(w->EF(0)->Text(), "Zweite");
    EXPECT_FALSE(w->noteReading);

    w->repeatflag = true;
    // Row 0 is "Erste"; had the flag not stopped the load, the title would have changed from
    // "Zweite".
    w->LB0()->SimulateDoubleClick(0);
    EXPECT_EQ(w->EF(0)->Text(), "Zweite") << "nothing while the score list plays";
    w->repeatflag = false;

    // LBList is not called after this, so row 0 still stands for a file that is gone. The
    // double-click meets the failure, leaves the loaded score alone and lists the category again.
    QFile::remove(Category(0) + "/a.note");  // another program took it away
    w->LB0()->SimulateDoubleClick(0);
    EXPECT_EQ(w->EF(0)->Text(), "Zweite");
    EXPECT_FALSE(w->noteReading);
    EXPECT_EQ(Column(1), std::vector<std::string>{"b"}) << "listed again without the row";
}

TEST_F(ScoreBoxWindow, DeleteKeyPutsTheFileInTheTrash) {
    Put(0, "a.note");
    Put(0, "b.note");
    Put(0, "c.note");
    w->LBList();
    // The key has to be down while the double-click is handled, since that is what turns loading
    // into trashing. It is let go afterwards so that later double-clicks load again.
    plat::Keyboard::SimulateKey(51, true);
    w->LB0()->SimulateDoubleClick(1);
    plat::Keyboard::SimulateKey(51, false);
    EXPECT_FALSE(QFileInfo::exists(Category(0) + "/b.note"));
    EXPECT_TRUE(QFileInfo::exists(home.path() + "/Trash/b.note"));
    // The numbers belong to the rows and not to the files: "c" was 3 and becomes 2 once "b" is
    // gone.
    EXPECT_EQ(Column(0), (std::vector<std::string>{" 1", " 2"}));
    EXPECT_EQ(Column(1), (std::vector<std::string>{"a", "c"}));
    // The selection goes to the first row, although row 1 was the one clicked.
    EXPECT_EQ(w->LB0()->ListIndex(), 0);
    EXPECT_EQ(w->EF(0)->Text(), "") << "nothing is loaded";
}

// The real Trash, in a home whose data folder does not exist yet: the freedesktop layout
// is made there, and nothing lands in the working directory.
TEST_F(ScoreBoxWindow, TheTrashIsMadeInTheHomeWhereItIsMissing) {
    // Without the hook the file takes the real way, into Trash below the data folder, and not into
    // the Trash folder directly under the home that the test above looks in.
    kv::TrashHook = nullptr;
    const QString data = home.path() + "/data";  // XDG_DATA_HOME, not made by the fixture
    // If the folder existed already, the test would not show that trashing makes it.
    ASSERT_FALSE(QFileInfo::exists(data));
    QTemporaryDir work;
    const QString before = QDir::currentPath();
    // The current directory belongs to the whole process. It is an empty folder for the length of
    // the test, so that anything made under a relative path shows up there, and it is set back at
    // the end.
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    Put(0, "a.note");
    Put(0, "b.note");
    w->LBList();
    plat::Keyboard::SimulateKey(51, true);
    w->LB0()->SimulateDoubleClick(0);
    plat::Keyboard::SimulateKey(51, false);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Said().empty()) << Said().front();
    EXPECT_FALSE(QFileInfo::exists(Category(0) + "/a.note"));
    // The freedesktop layout keeps two entries for each item: the file itself under "files" and
    // its record under "info", with the same name plus ".trashinfo".
    EXPECT_TRUE(QFileInfo(data + "/Trash/files/a.note").isFile());
    EXPECT_TRUE(QFileInfo(data + "/Trash/info/a.note.trashinfo").isFile());

    // No trash can be made (a file stands where the data folder would be): said, kept.
    QDir(data).removeRecursively();
    // No folder can be made below a regular file, not even by root, whom missing write permission
    // would not stop.
    WriteAll(data, "no folder");
    Said().clear();
    plat::Keyboard::SimulateKey(51, true);
    w->LB0()->SimulateDoubleClick(0);
    plat::Keyboard::SimulateKey(51, false);
    ASSERT_EQ(Said().size(), 1u);
    EXPECT_NE(Said()[0].find("b.note"), std::string::npos) << Said()[0];
    EXPECT_TRUE(QFileInfo::exists(Category(0) + "/b.note"));
    // The row has to stay as well, because its file is still in the category.
    EXPECT_EQ(Column(1), std::vector<std::string>{"b"});
    EXPECT_TRUE(QDir(work.path()).isEmpty()) << "nothing in the working directory";
    QDir::setCurrent(before);
}

// The result of SimulateDragRow says whether the row could be dragged, not whether its file moved:
// it is true for the name clash below, where the file stays, and false only while a score plays.
TEST_F(ScoreBoxWindow, DraggingARowOutMovesItsFileToTheDesktop) {
    Put(0, "a.note");
    Put(0, "b.note");
    w->LBList();
    EXPECT_TRUE(w->LB0()->SimulateDragRow(1));
    EXPECT_TRUE(QFileInfo::exists(home.path() + "/Desktop/b.note"));
    EXPECT_EQ(Column(1), std::vector<std::string>{"a"});

    Put(0, "b.note");  // the Desktop already holds that name: nothing is overwritten
    // The content differs from what Put writes, so an overwritten file would be noticed.
    kvtest::WriteAll(home.path() + "/Desktop/b.note", "mine");
    w->LBList();
    EXPECT_TRUE(w->LB0()->SimulateDragRow(1));
    EXPECT_EQ(kvtest::ReadAll(home.path() + "/Desktop/b.note"), "mine");
    EXPECT_TRUE(QFileInfo::exists(Category(0) + "/b.note"));
    ASSERT_FALSE(Said().empty());

    w->playflag = true;
    // Row 0 is a.note, whose name is free on the Desktop, so nothing but the flag can be what
    // stops this drag.
    EXPECT_FALSE(w->LB0()->SimulateDragRow(0)) << "refused while a score plays";
    EXPECT_TRUE(QFileInfo::exists(Category(0) + "/a.note"));
}

// Filing is less strict than listing. "keynote" is taken into the category although it has no dot
// before "note", and then gets no row, because the list wants names ending in ".note"; "y.txt" is
// not taken at all.
TEST_F(ScoreBoxWindow, DroppedFilesAreFiledIntoTheCategoryShown) {
    w->MBB(2)->SimulateClick();
    const QString score = home.path() + "/x.note";
    const QString keynote = home.path() + "/keynote";
    const QString other = home.path() + "/y.txt";
    WriteAll(score, ";x");
    WriteAll(keynote, "k");
    WriteAll(other, "y");
    w->LB0()->SimulateDrop({score.toStdString(), other.toStdString()});
    EXPECT_TRUE(QFileInfo::exists(Category(2) + "/x.note"));
    EXPECT_TRUE(QFileInfo::exists(other)) << "only the first file of a drop";
    EXPECT_EQ(Column(1), std::vector<std::string>{"x"});
    w->LB0()->SimulateDrop({keynote.toStdString()});
    EXPECT_TRUE(QFileInfo::exists(Category(2) + "/keynote")) << "filed, but shown as no row";
    // Still one row, x: the category folder now holds two files, but only one of them is listed.
    EXPECT_EQ(w->LB0()->ListCount(), 1);
    w->LB0()->SimulateDrop({other.toStdString()});
    EXPECT_TRUE(QFileInfo::exists(other));
}

TEST_F(ScoreBoxWindow, AFolderOrPipeNamedLikeAScoreIsNotFiled) {
    const QString folder = home.path() + "/Sammlung.note";
    // Nothing else makes the folder Sammlung.note, so this test relies on WriteAll making the
    // missing parent folders.
    WriteAll(folder + "/inside.note", ";x");
    const QString pipe = home.path() + "/rohr.note";
    // Opening a pipe for reading waits until somebody writes to it, so the kind of the file has to
    // be looked at before it is opened; otherwise the drop below would hang the test.
    ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    for (const QString& path : {folder, pipe}) {
        Said().clear();
        w->LB0()->SimulateDrop({path.toStdString()});
        ASSERT_EQ(Said().size(), 1u) << path.toStdString();
        EXPECT_NE(Said()[0].find(QFileInfo(path).fileName().toStdString()), std::string::npos) << Said()[0];
        EXPECT_TRUE(QFileInfo::exists(path)) << "stays where it is";
        EXPECT_EQ(w->LB0()->ListCount(), 0);
    }
    // The folder must be left alone with its contents, not emptied into the category.
    EXPECT_TRUE(QFileInfo(folder + "/inside.note").isFile());
}

// Out to the Desktop and back in from it (how a score goes from one category to another)
// onto a disk that runs full: the score stays whole where it was and the reason is said;
// with room, it is whole in its new place only.
TEST_F(ScoreBoxWindow, DragsOntoAFullDiskKeepTheScoreWholeInOnePlace) {
    const std::string bytes = kvtest::ScoreBytes(30000, 1);
    const QString inBox = Category(0) + "/lied.note", onDesktop = home.path() + "/Desktop/lied.note";
    WriteAll(inBox, bytes);
    w->LBList();
    // Two ways to run out of room for 30000 bytes: with 0 free the first write fails, with 20000
    // free the copy breaks off after two thirds. The limit holds as long as `disk` lives, here for
    // one round of the loop.
    for (const size_t free : {size_t(0), size_t(20000)}) {
        kvtest::FillingDisk disk(free);
        Said().clear();
        EXPECT_TRUE(w->LB0()->SimulateDragRow(0));
        EXPECT_EQ(ReadAll(inBox), bytes);
        // The begun copy has to be taken away again. A leftover would pass for a score and would
        // also block the name for the next drag.
        EXPECT_FALSE(QFileInfo::exists(onDesktop));
        ASSERT_EQ(Said().size(), 1u);
        EXPECT_NE(Said()[0].find("ディスクの空き容量が足りません"), std::string::npos) << Said()[0];
        EXPECT_NE(Said()[0].find("lied.note"), std::string::npos) << Said()[0];
        EXPECT_EQ(Column(1), std::vector<std::string>{"lied"});
    }
    {
        // 1048576 bytes are free, far more than the score needs, so the same drag that failed
        // twice now goes through.
        kvtest::FillingDisk disk(size_t(1) << 20);
        EXPECT_TRUE(w->LB0()->SimulateDragRow(0));
    }
    EXPECT_EQ(ReadAll(onDesktop), bytes);
    EXPECT_FALSE(QFileInfo::exists(inBox));

    // The drop files into the category shown, so the score that left category 0 comes back into
    // category 3.
    w->MBB(3)->SimulateClick();
    // 29999 is the nearest miss, one byte less than the score needs: a copy that lacks only its
    // last byte must not count as done.
    for (const size_t free : {size_t(0), size_t(29999)}) {
        kvtest::FillingDisk disk(free);
        Said().clear();
        w->LB0()->SimulateDrop({onDesktop.toStdString()});
        EXPECT_EQ(ReadAll(onDesktop), bytes);
        EXPECT_FALSE(QFileInfo::exists(Category(3) + "/lied.note"));
        ASSERT_EQ(Said().size(), 1u);
        EXPECT_NE(Said()[0].find("ディスクの空き容量が足りません"), std::string::npos) << Said()[0];
    }
    {
        kvtest::FillingDisk disk(size_t(1) << 20);
        w->LB0()->SimulateDrop({onDesktop.toStdString()});
    }
    // After the move the bytes are in the new place and the Desktop file is gone; the source may
    // be removed only when the copy is complete.
    EXPECT_EQ(ReadAll(Category(3) + "/lied.note"), bytes);
    EXPECT_FALSE(QFileInfo::exists(onDesktop));
    EXPECT_EQ(Column(1), std::vector<std::string>{"lied"});
}

// The same on a real Desktop that is full (a tmpfs with a few KiB free).
TEST_F(ScoreBoxWindow, ADragOntoAFullTmpfsDesktopKeepsTheScore) {
    // The Desktop becomes a file system of its own, so the score cannot simply be renamed into it
    // but has to be copied.
    kvtest::SmallDisk disk(home.path() + "/Desktop", "size=64k");
    if (!disk.mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
    // tmpfs hands out whole pages. With pages of 4 KiB, 64k are 16 pages and the filler takes 13
    // of them, which leaves 12288 bytes for a score of 30000.
    WriteAll(home.path() + "/Desktop/filler", std::string(52000, 'x'));
    const std::string bytes = kvtest::ScoreBytes(30000, 2);
    WriteAll(Category(0) + "/lied.note", bytes);
    w->LBList();
    EXPECT_TRUE(w->LB0()->SimulateDragRow(0));
    EXPECT_EQ(ReadAll(Category(0) + "/lied.note"), bytes);
    EXPECT_FALSE(QFileInfo::exists(home.path() + "/Desktop/lied.note"));
    ASSERT_EQ(Said().size(), 1u);
    EXPECT_NE(Said()[0].find("ディスクの空き容量が足りません"), std::string::npos) << Said()[0];
}

// The box lives in the user's data folder, never beside the program in the build tree,
// and a box left there by an earlier version is moved over once, with a word.
class ScoreBoxPlace : public ::testing::Test {
protected:
    // The environment, the old folder and the message hooks belong to the whole process, so the
    // old values are kept here for TearDown. Neither `old` nor `box` is created: each test makes
    // what it needs, and a missing folder is a case of its own.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        savedData = qgetenv("XDG_DATA_HOME");
        savedOld = kv::OldScoreBoxFolder();
        qputenv("XDG_DATA_HOME", (tmp.path() + "/data").toUtf8());
        kv::SetScoreBoxFolder("");
        old = tmp.path() + "/build/ScoreBox";
        box = tmp.path() + "/data/Kalvendora/ScoreBox";
        kv::SetOldScoreBoxFolder(old.toStdString());
        Said().clear();
        // Both kinds of message go into one list and carry their kind in front, so a test can
        // count them together and still tell a problem from a notice.
        plat::SetProblemHook([](const std::string& m) { Said().push_back("problem: " + m); });
        plat::SetNoticeHook([](const std::string& m) { Said().push_back("notice: " + m); });
    }
    // The hooks are taken out and the saved values put back, so that tests running later in this
    // process do not see this test's folders.
    void TearDown() override {
        plat::SetProblemHook(nullptr);
        plat::SetNoticeHook(nullptr);
        kv::SetOldScoreBoxFolder(savedOld);
        qputenv("XDG_DATA_HOME", savedData);
    }
    // Shared by the simulated full disk and the real tmpfs. The caller has to set up the limit
    // first, with room for one score of 40000 bytes but not for two.
    void MoveOntoAFullDisk();
    QTemporaryDir tmp;
    QByteArray savedData;
    std::string savedOld;
    QString old, box;
};

TEST_F(ScoreBoxPlace, TheBoxIsInTheDataFolderWhateverTheProgramsFolder) {
    EXPECT_EQ(kv::ScoreBoxFolder(), box.toStdString());
    kv::SetOldScoreBoxFolder("");
    // The build tree is writable; the box is not put there.
    EXPECT_NE(kv::OldScoreBoxFolder(), kv::ScoreBoxFolder());
    EXPECT_EQ(kv::ScoreBoxFolder(), box.toStdString());
}

// The move has to carry over every category that holds scores, make the others, and remove the old
// folder.
TEST_F(ScoreBoxPlace, AnOldBoxMovesOverOnceAndTheMoveIsSaid) {
    WriteAll(old + "/Score00/a.note", "A");
    WriteAll(old + "/Score03/b.note", "B");
    kv::PrepareScoreBox();
    ASSERT_EQ(Said().size(), 1u);
    // The whole text is compared: a notice with both folders is what a complete move says, and
    // nothing may be added to it.
    EXPECT_EQ(Said()[0], "notice: 楽譜ボックスを移動しました: " + old.toStdString() + " → " + box.toStdString());
    EXPECT_EQ(ReadAll(box + "/Score00/a.note"), "A");
    EXPECT_EQ(ReadAll(box + "/Score03/b.note"), "B");
    EXPECT_FALSE(QFileInfo::exists(old));
    // All seven categories must be there afterwards, although only 0 and 3 came with scores.
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(QFileInfo(box + QString("/Score0%1").arg(i)).isDir()) << i;
    // Once: the next start finds nothing to move and says nothing.
    kv::PrepareScoreBox();
    // Said() was not cleared in between, so the count of one still belongs to the first start.
    EXPECT_EQ(Said().size(), 1u);
}

// a.note and d.note exist on both sides with different contents, and only c.note has a free name.
// So one score moves, two stay, and neither version of a clashing score is lost.
TEST_F(ScoreBoxPlace, IntoABoxAlreadyThereOnlyFreeNamesMoveAndTheOthersAreNamed) {
    WriteAll(box + "/Score00/a.note", "new A");
    WriteAll(box + "/Score04/d.note", "new D");
    WriteAll(old + "/Score00/a.note", "old A");
    WriteAll(old + "/Score04/d.note", "old D");
    WriteAll(old + "/Score01/c.note", "C");
    // Called directly, so that `whole` and the message can be looked at before any start has told
    // them.
    const kv::ScoreBoxMove move = kv::MoveScoreBox(old.toStdString(), box.toStdString());
    EXPECT_FALSE(move.whole);
    EXPECT_NE(move.message.find("楽譜を 1 個だけ移動しました"), std::string::npos) << move.message;
    EXPECT_NE(move.message.find("同じ名前の楽譜があるため、次の 2 個の楽譜は元の場所に残っています:\n　Score00/a.note\n　Score04/d.note"),
              std::string::npos)
        << move.message;
    EXPECT_NE(move.message.find(old.toStdString() + " にそのまま置いておき、次回の起動時にもう一度移動します"), std::string::npos)
        << move.message;
    EXPECT_NE(move.message.find("名前を変えるか"), std::string::npos) << move.message;
    EXPECT_EQ(ReadAll(box + "/Score00/a.note"), "new A");
    EXPECT_EQ(ReadAll(old + "/Score00/a.note"), "old A");
    EXPECT_EQ(ReadAll(old + "/Score04/d.note"), "old D");
    EXPECT_EQ(ReadAll(box + "/Score01/c.note"), "C");
    // A category folder that was emptied goes away, while Score00 and Score04 stay because they
    // still hold a score.
    EXPECT_FALSE(QFileInfo::exists(old + "/Score01"));
    // What stayed is a problem to tell, at every start until it is settled.
    for (int start = 0; start < 2; ++start) {
        Said().clear();
        kv::PrepareScoreBox();
        ASSERT_EQ(Said().size(), 1u);
        // rfind with position 0 matches only at the very start of the text. The opening words
        // differ from the first move's, because c.note is already over and these starts move
        // nothing.
        EXPECT_EQ(Said()[0].rfind("problem: 楽譜ボックスを移動できませんでした", 0), 0u) << Said()[0];
        EXPECT_NE(Said()[0].find("Score04/d.note"), std::string::npos) << Said()[0];
    }
}

// Three scores of an old box moved at start onto a disk that runs full during the copy: the
// first goes over, the second fails part-way, the third finds no room. Every score stays
// whole in exactly one place, and one message names those that stayed and why.
void ScoreBoxPlace::MoveOntoAFullDisk() {
    const QString names[] = {"Score00/a.note", "Score02/b.note", "Score05/c.note"};
    const std::string bytes[] = {kvtest::ScoreBytes(40000, 7), kvtest::ScoreBytes(40000, 8), kvtest::ScoreBytes(40000, 9)};
    for (int i = 0; i < 3; ++i) WriteAll(old + "/" + names[i], bytes[i]);
    // With 50000 bytes free, a.note takes 40000, b.note breaks off after the remaining 10000, and
    // c.note does not fit either. On a tmpfs of 64k less than 25600 bytes are left after a.note,
    // with the same outcome.
    kv::PrepareScoreBox();
    for (int i = 0; i < 3; ++i) {
        const bool there = QFileInfo::exists(box + "/" + names[i]), here = QFileInfo::exists(old + "/" + names[i]);
        // Exactly one of the two must be true: both would mean a duplicate or a half-written copy
        // left behind, neither a lost score.
        EXPECT_NE(there, here) << "in exactly one place: " << names[i].toStdString();
        EXPECT_EQ(ReadAll((there ? box : old) + "/" + names[i]), bytes[i]) << names[i].toStdString();
        EXPECT_EQ(there, i == 0) << names[i].toStdString();
    }
    ASSERT_EQ(Said().size(), 1u) << "one message";
    const std::string& said = Said()[0];
    EXPECT_EQ(said.rfind("problem: 楽譜ボックスの楽譜を 1 個だけ移動しました: " + old.toStdString(), 0), 0u) << said;
    EXPECT_NE(said.find("移動先に書き込めない (ディスクの空き容量が足りません) ため、次の 2 個の楽譜は元の場所に残っています:"
                        "\n　Score02/b.note\n　Score05/c.note"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("次回の起動時にもう一度移動します"), std::string::npos) << said;
    // The words of the complete move must not appear, since two scores are still in the old
    // folder.
    EXPECT_EQ(said.find("楽譜ボックスを移動しました"), std::string::npos) << said;
}

TEST_F(ScoreBoxPlace, OntoADiskThatRunsFullNothingIsLostAndOneMessageSaysWhy) {
    {
        // The block ends the limit before the next start, which then has room for the two scores
        // that stayed.
        kvtest::FillingDisk disk(50000);
        MoveOntoAFullDisk();
    }
    // With room, the next start finishes the move.
    Said().clear();
    kv::PrepareScoreBox();
    ASSERT_EQ(Said().size(), 1u);
    // Only b.note and c.note were left to move, yet this is the notice of a complete move: what
    // counts is that the old folder holds nothing any more.
    EXPECT_EQ(Said()[0], "notice: 楽譜ボックスを移動しました: " + old.toStdString() + " → " + box.toStdString());
    EXPECT_FALSE(QFileInfo::exists(old));
    EXPECT_EQ(ReadAll(box + "/Score05/c.note"), kvtest::ScoreBytes(40000, 9));
}

TEST_F(ScoreBoxPlace, OntoAFullTmpfsNothingIsLostAndOneMessageSaysWhy) {
    // Mounted on the data folder, so the box lies on the small file system while the old one stays
    // outside it.
    kvtest::SmallDisk disk(tmp.path() + "/data", "size=64k");
    if (!disk.mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
    MoveOntoAFullDisk();
}

// A data folder that cannot be written: one message with the reason and the old folder,
// not one for each file and folder; every score stays where it was.
TEST_F(ScoreBoxPlace, IntoAFolderThatCannotBeWrittenOneMessageSaysWhy) {
    const QString data = tmp.path() + "/data";
    // Tried first because root is not held back by permissions, only by a read-only mount. Where
    // mounting is not possible, taking the write permission away has the same effect, but the
    // system gives another reason, so the expected text changes with it.
    kvtest::SmallDisk readOnly(data, "size=64k", true);
    std::string reason = "読み出し専用の場所です";
    if (!readOnly.mounted()) {
        ASSERT_TRUE(QFile::setPermissions(data, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        reason = "アクセスする権限がありません";
    }
    std::vector<QString> names;
    // Eight scores over seven categories: i = 7 gives Score00/s7.note, so category 0 holds two and
    // each of the others one.
    for (int i = 0; i < 8; ++i) names.push_back(QString("Score0%1/s%2.note").arg(i % 7).arg(i));
    for (const QString& n : names) WriteAll(old + "/" + n, n.toStdString());
    kv::PrepareScoreBox();
    // Given back before the first check, since a failed ASSERT leaves the test at once and the
    // temporary folder could then not be cleared.
    QFile::setPermissions(data, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_EQ(Said().size(), 1u);
    const std::string& said = Said()[0];
    EXPECT_EQ(said.rfind("problem: 楽譜ボックスを移動できませんでした: " + old.toStdString(), 0), 0u) << said;
    EXPECT_NE(said.find("(" + reason + ") ため、次の 8 個の楽譜は元の場所に残っています"), std::string::npos) << said;
    // That the box folder could not be made is part of the same message, with the same reason, and
    // not a second one.
    EXPECT_NE(said.find("楽譜ボックスのフォルダを作れません (" + reason + "): " + box.toStdString()), std::string::npos) << said;
    for (const QString& n : names) {
        EXPECT_EQ(ReadAll(old + "/" + n), n.toStdString());
        EXPECT_NE(said.find(n.toStdString()), std::string::npos) << n.toStdString();
    }
}

// Two cases without a score: first the old folder does not exist, then it holds seven empty
// categories. Both give an empty message, and the second still counts as a whole move and clears
// the folders away.
TEST_F(ScoreBoxPlace, AnEmptyOrMissingOldBoxIsNothingToSay) {
    EXPECT_EQ(kv::MoveScoreBox(old.toStdString(), box.toStdString()).message, "");
    for (int i = 0; i < 7; ++i) QDir(old).mkpath(QString("Score0%1").arg(i));
    const kv::ScoreBoxMove move = kv::MoveScoreBox(old.toStdString(), box.toStdString());
    EXPECT_EQ(move.message, "");
    EXPECT_TRUE(move.whole);
    EXPECT_FALSE(QFileInfo::exists(old)) << "empty folders are not left behind";
}

}  // namespace
