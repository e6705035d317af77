// Saving and loading on a real main window: the line written, the dialogs' answers, the
// changed flag, the loader's settings and notes, damaged files, drops and the indicator.
#include "files_fixture.h"

#include <QFileInfo>

#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <functional>

#include "files/failure_reasons.h"
#include "files/score_documents.h"
#include "files/score_line.h"
#include "pictures/pictures.h"
#include "platform/bevel_button.h"
#include "platform/canvas.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/popup_menu.h"
#include "platform/slider.h"
#include "platform/text_area.h"
#include "platform/text_field.h"

using kvtest::FilesWindow;
using kvtest::ReadAll;
using kvtest::Said;
using kvtest::WriteAll;

namespace {

// Saves and loads scores in a real main window and compares the text written, the notes and
// settings shown, the flags and the messages. AddNote puts a note into the window by hand;
// saveAnswer and openAnswer stand in for the file dialogs, with an empty answer for a cancelled
// one. A score comes in as plain text through OpenFile1, or as a file through OpenFile, DropFiles
// or OpenScoreDocument, and a load that fails has to leave the earlier score as it was.
// NoteChanged is cleared by a save that succeeded and stays set after one that was cancelled or
// failed.
kv::NoteCV* AddNote(kv::MW& w, int left, int top, int64_t nline, int64_t sf, const std::string& ve,
                    const std::string& dr) {
    kv::NoteCV* n = kv::NewNoteControl(w);
    n->SetLeft(left);
    n->SetTop(top);
    n->SetPitch(nline, sf, 0);
    n->SetVe(ve);
    n->SetDr(dr);
    n->SetVisible(true);
    return n;
}

// Adds nothing to the fixture; it gives these tests a suite name of their own, which the second
// namespace below uses as well.
class ScoreFileWindow : public FilesWindow {};

TEST_F(ScoreFileWindow, SaveWritesOneLineInIndexOrderAndClearsTheFlag) {
    // Entered first but standing further right than the next note. The notes are written by index,
    // so this one must come first in the line in spite of its place.
    AddNote(*w, 400, 141, 62, -1, "9", "4");   // entered first, further right
    AddNote(*w, 136, 144, 60, 0, "0", "2");    // a rest
    w->EF(0)->SetText("夜想曲");
    w->EF(1)->SetText("作曲家, 解説");
    w->keyN = 9;
    w->timeN = 2;
    w->tuningflag = 3;
    w->NoteChanged = true;
    saveAnswer = (home.path() + "/夜想曲.note").toStdString();
    w->SaveFile();
    ASSERT_EQ(proposedNames.size(), 1u);
    EXPECT_EQ(proposedNames[0], "夜想曲");
    const std::string text = ReadAll(QString::fromStdString(saveAnswer));
    const std::string notes = text.substr(0, text.find(';'));
    // Left 400 and top 141 come first; 61 is the row 62 lowered by the sf of -1, and both row and
    // sf are written after it. Then come sib, ks, ve and dr.
    EXPECT_EQ(notes.rfind("400,141,0,61,62,-1,0,0,9,4,", 0), 0u) << text;
    // The space in front shows that notes are parted by one space. A rest has 0 where the other
    // note has 61 but keeps its row 60, so that it can be put back at its height.
    EXPECT_NE(notes.find(" 136,144,0,0,60,0,0,0,0,2,0002 "), std::string::npos) << text;  // silent, on its row
    EXPECT_EQ(notes.back(), ' ');
    // The two menus and the slider are read from the window, as this test does not set them. The
    // fields after the notes are title, comment, the two menus, the slider, keyN, timeN, the
    // chords, empty here, and the tuning.
    EXPECT_EQ(text.substr(text.find(';')), ";夜想曲;作曲家, 解説;" + std::to_string(w->BBI0()->MenuValue()) + ";" +
                                                std::to_string(w->BBI1()->MenuValue()) + ";" +
                                                std::to_string(w->SL(1)->Value()) + ";9;2;;3\n");
    EXPECT_FALSE(w->NoteChanged);
}

TEST_F(ScoreFileWindow, CancelledOrFailedSaveKeepsTheFlagAndTheOldFile) {
    w->NoteChanged = true;
    saveAnswer.clear();
    w->SaveFile();
    EXPECT_TRUE(w->NoteChanged) << "cancelled dialog";

    saveAnswer = (home.path() + "/no/such/folder/x.note").toStdString();
    w->SaveFile();
    EXPECT_TRUE(w->NoteChanged) << "failed write";
    ASSERT_FALSE(Said().empty());
    EXPECT_NE(Said().back().find("保存できませんでした"), std::string::npos);

    // A folder in the file's place: nothing is written over it.
    const QString folder = home.path() + "/taken.note";
    // The folder has something in it, so the check below would notice if the save had replaced the
    // folder or cleared it.
    QDir().mkpath(folder + "/inside");
    saveAnswer = folder.toStdString();
    w->SaveFile();
    EXPECT_TRUE(QFileInfo(folder + "/inside").isDir());
    EXPECT_TRUE(w->NoteChanged);
}

// A failure the user causes is said every time, with the file's name: saving to the same
// failing path again, or opening the same refused file again, is said again.
TEST_F(ScoreFileWindow, EveryFailureIsSaidEachTimeWithTheFileName) {
    const QString broken = home.path() + "/kaputt.note";
    // The length is given because the text contains zero bytes: without it the string would end
    // after the first 4 of its 12 bytes.
    WriteAll(broken, std::string("PK\x03\x04\0\0binary", 12));
    // Each row is one way to run into a failure, with the file name its message must contain. The
    // actions capture by reference and set the dialog answers themselves, so they can be repeated
    // in any order.
    const struct {
        const char* what;
        std::function<void()> act;
        std::string name;
    } cases[] = {
        {"save", [&] { saveAnswer = (home.path() + "/fehlt/neu.note").toStdString(); w->SaveFile(); }, "neu.note"},
        {"open dialog", [&] { openAnswer = broken.toStdString(); w->OpenFile(); }, "kaputt.note"},
        {"drop", [&] { w->DropFiles({broken.toStdString()}); }, "kaputt.note"},
        {"document", [&] { kv::OpenScoreDocument(*w, broken.toStdString()); }, "kaputt.note"},
        {"unreadable drop", [&] { w->DropFiles({(home.path() + "/weg.note").toStdString()}); }, "weg.note"},
    };
    for (const auto& c : cases) {
        for (int time = 1; time <= 2; ++time) {
            // Cleared before each try, so that a message held back as a repetition would show as a
            // count of 0 the second time.
            Said().clear();
            c.act();
            ASSERT_EQ(Said().size(), 1u) << c.what << ", time " << time;
            EXPECT_NE(Said()[0].find(c.name), std::string::npos) << c.what << ": " << Said()[0];
        }
    }
}

TEST_F(ScoreFileWindow, MenuCommandsDoNothingWhileBusy) {
    // One flag at a time, so that each is shown to block the commands by itself.
    for (bool kv::MW::*flag : {&kv::MW::noteReading, &kv::MW::playflag, &kv::MW::repeatflag}) {
        w->*flag = true;
        int asked = 0;
        // Both hooks count into `asked` by reference and are set anew in each round, because the
        // variable ends with the round. They answer with an empty path, as a cancelled dialog
        // does.
        kv::FileDialogs::ChooseSaveFile = [&](const std::string&, const std::string&) { ++asked; return std::string(); };
        kv::FileDialogs::ChooseOpenFile = [&](const std::string&) { ++asked; return std::string(); };
        EXPECT_FALSE(w->_FileSave_Action());
        EXPECT_FALSE(w->_FileOpen_Action());
        EXPECT_EQ(asked, 0);
        w->*flag = false;
        // The result is false here too, since the dialog is cancelled. Only the count tells this
        // from being blocked: it goes from 0 to 2, one for each command.
        EXPECT_FALSE(w->_FileSave_Action());
        EXPECT_FALSE(w->_FileOpen_Action());
        EXPECT_EQ(asked, 2);
    }
}

TEST_F(ScoreFileWindow, LoadRestoresNotesAndSettings) {
    w->keyN = 3;
    // A note and a key from before, which the load has to replace: three notes are expected below,
    // not four.
    AddNote(*w, 200, 150, 65, 0, "9", "4");
    // Three notes and a title with a stray carriage return. In the second note 1 is the position,
    // -1 the sf and 2 the sib; in the third, a rest, the position is no number and the -1 is the
    // ks. The line ends in CR LF, which must not spoil the last field, the tuning 6.
    w->OpenFile1("136,144,0,60,60,0,0,0,9,4,C494 150,141,1,61,62,-1,2,0,A,2,D4bA2 164,150,x,0,58,0,0,-1,0,3,00 "
                 ";題\r名;解説;0;0;12;14;2;C Am;6\r\n");
    // Fatal, because the checks below reach for notes 1 to 3.
    ASSERT_EQ(Count(), 3);
    kv::NoteCV* a = w->ICV(1);
    EXPECT_EQ(a->Left(), 136);
    EXPECT_EQ(a->Top(), 144);
    EXPECT_FALSE(a->position);
    EXPECT_EQ(a->Backdrop(), kv::n4());
    kv::NoteCV* b = w->ICV(2);
    EXPECT_TRUE(b->position);
    EXPECT_EQ(b->sf(), -1);
    EXPECT_EQ(b->sib, 2);
    EXPECT_EQ(b->Backdrop(), kv::u2());
    EXPECT_EQ(w->ICV(3)->Backdrop(), kv::r3()) << "a rest gets its rest picture whatever value 3 says";
    EXPECT_EQ(w->ICV(3)->ks(), -1);
    EXPECT_TRUE(w->ICV(3)->Visible());
    EXPECT_EQ(w->EF(0)->Text(), "題名");
    EXPECT_EQ(w->EF(1)->Text(), "解説");
    EXPECT_EQ(w->SL(1)->Value(), 12);
    EXPECT_EQ(w->keyN, 14);
    EXPECT_EQ(w->timeN, 2);
    EXPECT_EQ(w->EFC()->Text(), "C Am");
    EXPECT_EQ(w->KCV()->Backdrop(), kv::F7());
    EXPECT_EQ(w->ST(34)->Text(), "変ハ長調/変イ短調");
    EXPECT_EQ(w->TCV()->Backdrop(), kv::T3());
    EXPECT_EQ(w->MCV()->Backdrop(), kv::Sheet2());
    EXPECT_EQ(w->PMS()->ListIndex(), 6);
    // Equal to the left edge of the first loaded note.
    EXPECT_EQ(w->preNote[0], 136);

    // 4/4 after 3/4 sets the sheet back; keys and times outside their tables keep the pictures.
    w->OpenFile1(";;;0;0;7;15;0;;");
    EXPECT_EQ(Count(), 0);
    // The number is kept although there is no picture for it. The picture of key 14 from the load
    // before stays, and the key's name is cleared.
    EXPECT_EQ(w->keyN, 15);
    EXPECT_EQ(w->KCV()->Backdrop(), kv::F7());
    EXPECT_EQ(w->ST(34)->Text(), "");
    EXPECT_EQ(w->MCV()->Backdrop(), kv::Sheet1());
    // The load before chose 6, so 2 is a default and not a value left over. Opening through the
    // dialog has another default, 0, as a later test shows.
    EXPECT_EQ(w->tuningflag, 2) << "an empty tuning field through OpenFile1";
    // Numbers far beyond any staff are held to sound ranges, never summed past the ends.
    w->OpenFile1("99999999999999999999,-99999999999999999999,0,0,9223372036854775807,9223372036854775807,0,"
                 "9223372036854775807,9,4,x ;;;0;0;7;0;0;;");
    ASSERT_EQ(Count(), 1);
    EXPECT_GT(w->ICV(1)->Left(), 1000000);
    EXPECT_LT(w->ICV(1)->Top(), -1000000);
    // Row, sf and ks are each given as the largest 64-bit number and held to 1048576, which makes
    // 3145728; added as they stand, they would overflow. The 0 in the fourth field is not used for
    // this: the note number is worked out again.
    EXPECT_EQ(w->ICV(1)->noteNo(), 3 * (int64_t(1) << 20));
    // Just the ve "9" and the dr "4". The "x" from the file is not taken over, as the name is
    // built anew.
    EXPECT_EQ(w->ICV(1)->note(), "94") << "no pitch name for a note beyond the keyboard";
    w->OpenFile1(";;;0;0;7;-1;-9;;");
    // Below the table the rule is the same as above it: the number is kept and the picture of the
    // previous load, with time 0, stays.
    EXPECT_EQ(w->timeN, -9);
    EXPECT_EQ(w->TCV()->Backdrop(), kv::T4());
}

TEST_F(ScoreFileWindow, OpenDialogLoadsWithEqualTemperamentAsTheDefault) {
    const QString file = home.path() + "/a.note";
    // The line ends after the empty chord field, so there is no tuning in it, and the 4 set below
    // must give way to the default.
    WriteAll(file, "136,144,0,60,60,0,0,0,9,4,C494 ;A;B;0;0;7;0;0;\n");
    w->tuningflag = 4;
    openAnswer = file.toStdString();
    w->OpenFile();
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(w->tuningflag, 0);
    EXPECT_EQ(w->EF(0)->Text(), "A");
    openAnswer.clear();
    w->OpenFile();
    EXPECT_EQ(Count(), 1) << "a cancelled dialog changes nothing";
}

TEST_F(ScoreFileWindow, ABrokenFileIsSaidAndChangesNothing) {
    // A good score with key 1 first, so that there is something a failed load could damage.
    w->OpenFile1("136,144,0,60,60,0,0,0,9,4,C494 ;keep;me;0;0;7;1;0;;2");
    ASSERT_EQ(Count(), 1);
    const std::string broken = std::string("PK\x03\x04\0\0binary", 12);
    w->OpenFile1(broken);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(w->EF(0)->Text(), "keep");
    EXPECT_EQ(w->keyN, 1);
    ASSERT_FALSE(Said().empty());
    EXPECT_NE(Said().back().find("楽譜ファイルではありません"), std::string::npos);

    const QString file = home.path() + "/broken.note";
    WriteAll(file, broken);
    openAnswer = file.toStdString();
    w->OpenFile();
    EXPECT_EQ(Count(), 1);
    // Through a file the message names it; the plain text given to OpenFile1 above has no name to
    // tell.
    EXPECT_NE(Said().back().find("broken.note"), std::string::npos);
}

TEST_F(ScoreFileWindow, SavedScoreLoadsBackTheSame) {
    AddNote(*w, 136, 144, 60, 0, "9", "4");
    AddNote(*w, 164, 141, 62, 1, "C", "8");
    // A ";" parts the fields of the line, so it cannot be written as it is; the save puts the
    // full-width "；" in its place.
    w->EF(0)->SetText("a;b");
    w->keyN = 2;
    w->tuningflag = 1;
    saveAnswer = (home.path() + "/round.note").toStdString();
    w->SaveFile();
    const std::string text = ReadAll(QString::fromStdString(saveAnswer));
    const auto before = kv::ParseNoteFileText(text);
    ASSERT_TRUE(before.ok);
    EXPECT_EQ(before.score.title, "a；b") << "a \";\" in a text would shift every later field";
    w->OpenFile1(text);
    saveAnswer = (home.path() + "/round2.note").toStdString();
    w->SaveFile();
    // Comparing the second file with the first byte by byte covers every field at once, the notes
    // included.
    EXPECT_EQ(ReadAll(QString::fromStdString(saveAnswer)), text);
}

TEST_F(ScoreFileWindow, IndicatorAndDrops) {
    w->ReadNote(1);
    // Started twice but ended once below: the indicator is either on or off and does not count its
    // starts.
    w->ReadNote(1);
    EXPECT_TRUE(w->noteReading);
    EXPECT_TRUE(w->ST(17)->Visible());
    w->ReadNote(0);
    EXPECT_FALSE(w->noteReading);
    EXPECT_FALSE(w->ST(17)->Visible());

    const QString first = home.path() + "/first.note";
    const QString second = home.path() + "/second.note";
    WriteAll(first, ";eins;;0;0;7;0;0;;5");
    WriteAll(second, ";zwei;;0;0;7;0;0;;5");
    // DropFiles is a callable that has to be filled before it can be used, hence the fatal check.
    ASSERT_TRUE(w->DropFiles);
    w->DropFiles({first.toStdString(), second.toStdString()});
    EXPECT_EQ(w->EF(0)->Text(), "eins") << "only the first file of a drop";
    EXPECT_FALSE(w->noteReading);
    EXPECT_EQ(w->PMS()->ListIndex(), 5);

    plat::DragItem nothing;
    // A drag item that carries no file is passed over without touching the score.
    w->Event_DropObject(nothing, 0);
    EXPECT_EQ(w->EF(0)->Text(), "eins");
    w->playflag = true;
    // The file is a good one, so only the flag can be the reason that "zwei" does not appear.
    w->DropFiles({second.toStdString()});
    EXPECT_EQ(w->EF(0)->Text(), "eins") << "ignored while busy";
    w->playflag = false;
    w->DropFiles({(home.path() + "/gone.note").toStdString()});
    EXPECT_FALSE(w->noteReading) << "the indicator goes off on a failed read";
    EXPECT_EQ(w->EF(0)->Text(), "eins");
}

TEST_F(ScoreFileWindow, DocumentsFromTheSystemLoadWithoutTheIndicator) {
    const QString file = home.path() + "/Lied.txt";  // any file the system hands over is read as a score
    WriteAll(file, "136,144,0,60,60,0,0,0,9,4,C494 ;Lied;;0;0;7;0;0;;2\n");
    w->playflag = true;
    // The result tells whether the document was loaded. Being busy gives false just as a missing
    // file does further down.
    EXPECT_FALSE(kv::OpenScoreDocument(*w, file.toStdString()));
    EXPECT_EQ(Count(), 0) << "ignored while a score plays";
    w->playflag = false;
    EXPECT_TRUE(kv::OpenScoreDocument(*w, file.toStdString()));
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(w->EF(0)->Text(), "Lied");
    EXPECT_FALSE(w->ST(17)->Visible());
    EXPECT_FALSE(kv::OpenScoreDocument(*w, (home.path() + "/fehlt.note").toStdString()));
    EXPECT_EQ(Count(), 1);
    EXPECT_NE(Said().back().find("fehlt.note"), std::string::npos);
}

}  // namespace

namespace {

// What a loaded score brings with it, whatever the window held before: the tuning of its
// own key, its whole chord text, its first note where the file puts it.
TEST_F(ScoreFileWindow, LoadTunesTheLoadedKeyOnTheRowAlreadySelected) {
    ASSERT_EQ(w->PMS()->ListIndex(), 2);  // just intonation, tuned for C at the start
    // A copy, because the tuning table in the window is changed by the load that follows.
    const std::vector<int64_t> inC = w->p;
    // The tuning 2 is the row already selected, so the selection does not change, and the table
    // still has to be worked out again for G major. Otherwise the score would sound in the tuning
    // made for C.
    w->OpenFile1(";G-Dur;;0;0;7;1;0;;2");  // G major, just intonation: the same row
    EXPECT_EQ(w->ST(34)->Text(), "ト長調/ホ短調");
    const std::vector<int64_t> loaded = w->p;
    EXPECT_NE(loaded, inC);
    // The tuning that choosing G major gives.
    ASSERT_TRUE(w->KCV()->SimulateContextualChoice(5, 5, "0:ハ長調"));
    // C major is chosen first, so that choosing G major is a real change of key and not a choice
    // of what is already set.
    ASSERT_TRUE(w->KCV()->SimulateContextualChoice(5, 5, "1:#"));
    // The 88 keys of a piano, from 21 to 108; the rest of the table is not compared.
    for (size_t n = 21; n <= 108; ++n) EXPECT_EQ(loaded[n], w->p[n]) << "key " << n;
}

TEST_F(ScoreFileWindow, AChordTextOfAnyLengthLoadsAndSavesWhole) {
    std::string chords;
    while (chords.size() < 40000) chords += "C Am F G7 ";
    // 4000 rounds of ten characters make exactly 40000, and the text ends in a space, which has to
    // survive as well.
    w->OpenFile1(";lang;;0;0;7;0;0;" + chords + ";2");
    EXPECT_EQ(w->EFC()->Text().size(), chords.size());
    saveAnswer = (home.path() + "/lang.note").toStdString();
    w->SaveFile();
    const auto saved = kv::ParseNoteFileText(ReadAll(QString::fromStdString(saveAnswer)));
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(saved.score.chords, chords);
}

TEST_F(ScoreFileWindow, AByteOrderMarkBeforeTheFirstNoteIsSkipped) {
    const QString file = home.path() + "/bom.note";
    // The mark is a literal of its own because a \x escape takes in every hex digit that follows:
    // joined to the next literal, \xBF would also swallow the 136.
    WriteAll(file, "\xEF\xBB\xBF" "136,144,0,60,60,0,0,0,9,4,C494 168,144,0,62,62,0,0,0,9,4,D494 ;BOM;;0;0;7;0;0;;2\n");
    w->DropFiles({file.toStdString()});
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(w->ICV(1)->Left(), 136);
    EXPECT_EQ(w->ICV(1)->Top(), 144);
    EXPECT_EQ(w->EF(0)->Text(), "BOM");
}

// Only regular files are read: a pipe or a folder named like a score is said and left,
// and the program does not wait on it.
TEST_F(ScoreFileWindow, WhatIsNoRegularFileIsNotRead) {
    const QString pipe = home.path() + "/rohr.note";
    // Nobody writes to this pipe, so opening it for reading in the ordinary way would wait for
    // ever.
    ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    const QString folder = home.path() + "/ordner.note";
    QDir().mkpath(folder);
    w->OpenFile1(";bleibt;;0;0;7;0;0;;2");
    for (const QString& path : {pipe, folder}) {
        Said().clear();
        w->DropFiles({path.toStdString()});
        EXPECT_FALSE(kv::OpenScoreDocument(*w, path.toStdString()));
        openAnswer = path.toStdString();
        w->OpenFile();
        // Three ways in, three messages: the drop, the document from the system and the open
        // dialog each have to report the refusal themselves.
        ASSERT_EQ(Said().size(), 3u) << path.toStdString();
        for (const std::string& m : Said()) EXPECT_NE(m.find(QFileInfo(path).fileName().toStdString()), std::string::npos) << m;
        EXPECT_EQ(w->EF(0)->Text(), "bleibt");
        EXPECT_FALSE(w->noteReading);
    }
}

// A write that fails part-way (here at the process's file-size limit) is said with its
// reason, and the file keeps its old content.
TEST_F(ScoreFileWindow, AWriteThatFailsPartWaySaysWhyAndKeepsTheOldFile) {
    const QString file = home.path() + "/voll.note";
    WriteAll(file, "old");
    // Each note takes 31 characters, so 60 of them make 1860 bytes before the title fields, well
    // over the limit of 1000 set below.
    for (int i = 0; i < 60; ++i) AddNote(*w, 136 + 8 * i, 144, 60, 0, "9", "4");
    w->NoteChanged = true;
    saveAnswer = file.toStdString();
    struct sigaction ignore {}, before {};
    ignore.sa_handler = SIG_IGN;
    // By default this signal ends the process when a file grows past the limit. Ignored, it lets
    // the write fail with an error, which is what the save has to report.
    sigaction(SIGXFSZ, &ignore, &before);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Only the soft limit is lowered. With the hard limit unchanged, the old value can be set
    // again without special rights.
    small.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &small);
    w->SaveFile();
    // Limit and signal are put back before the first check, because they hold for the whole
    // process and a failed ASSERT would leave the test without restoring them.
    setrlimit(RLIMIT_FSIZE, &saved);
    sigaction(SIGXFSZ, &before, nullptr);
    ASSERT_EQ(Said().size(), 1u);
    EXPECT_NE(Said()[0].find("ファイルの大きさの上限を超えました"), std::string::npos) << Said()[0];
    EXPECT_NE(Said()[0].find("voll.note"), std::string::npos) << Said()[0];
    EXPECT_EQ(ReadAll(file), "old");
    EXPECT_TRUE(w->NoteChanged);
}

// A known system error wins over the toolkit's: ENOSPC together with WriteError gives the full
// disk, not the general write failure. With error number 0 the toolkit's error decides, and a
// number without a reason of its own is shown in the text, as 4095 is.
TEST(FailureReasons, SystemErrorsFirstThenTheToolkitsThenTheNumber) {
    const struct { int errnum; QFileDevice::FileError error; const char* reason; } cases[] = {
        {ENOSPC, QFileDevice::WriteError, "ディスクの空き容量が足りません"},
        {EACCES, QFileDevice::OpenError, "アクセスする権限がありません"},
        {0, QFileDevice::WriteError, "書き込みに失敗しました"},
        {0, QFileDevice::UnspecifiedError, "原因不明のエラー"},
        {4095, QFileDevice::NoError, "原因不明のエラー (エラー番号 4095)"},
    };
    for (const auto& c : cases) EXPECT_EQ(kv::FailureReason(c.errnum, c.error), c.reason) << c.errnum;
}

}  // namespace
