// The score on a real main window: loading token lists and scales, the notes' own key and
// hover events, the staff canvas's paint and printing to PDF.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <QEvent>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>

#include "app/groval_module.h"
#include "mainwindow/mw.h"
#include "tests/window_fixture.h"
#include "pictures/pictures.h"
#include "platform/canvas.h"
#include "platform/menu.h"
#include "platform/page_panel.h"
#include "editing/staff_length.h"
#include "platform/scroll_bar.h"
#include "platform/text_area.h"
#include "score/note_cv.h"
#include "score/scale_examples.h"
#include "score/staff_paint.h"

using namespace kv;

namespace {

// Opens a window per test through OpenedWindowTest and adds helpers that empty and count the
// staff. Notes are numbered from 1 without gaps, and index 0 holds a hidden template, so both
// helpers start at 1 and leave the template alone.
class ScoreWindow : public OpenedWindowTest {
protected:
    // The notes are closed first, while the window still exists; the base class takes its turn
    // after that.
    void TearDown() override {
        ClearStaff();
        OpenedWindowTest::TearDown();
    }
    // Closing a note moves the ones above it down by one, so closing number 1 until there is none
    // empties the staff; counting an index upwards would skip every second note. The scroll goes
    // back to 0 first, where the window has a scroll bar, and the last line delivers the events
    // still queued.
    void ClearStaff() {
        if (plat::ScrollBar* msb = w->MSB()) msb->SetValue(0);
        while (NoteCV* n = w->ICV(1)) n->Close();
        QCoreApplication::sendPostedEvents();
    }
    // Walks up from 1 to the first index without a note. With 18 notes the loop stops at 19 and
    // the result is 18; a gap in the numbering would end the count early.
    int64_t Count() const {
        int64_t i = 1;
        while (w->ICV(i)) ++i;
        return i - 1;
    }
};

// Counts the page objects in the raw bytes of the file. The lookahead keeps "/Type /Pages", the
// node that groups the pages, out of the count, and Latin-1 turns each byte into one character, so
// binary streams do no harm to the search. A file that cannot be opened, or does not start as a
// PDF, gives -1, which no expected count equals.
int PdfPageCount(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    QByteArray data = f.readAll();
    if (!data.startsWith("%PDF")) return -1;
    return static_cast<int>(QString::fromLatin1(data).count(QRegularExpression("/Type\\s*/Page(?!s)")));
}

}  // namespace

// Asking for index 0 gives the template, which the other tests of this file must not find among
// the loaded notes.
TEST_F(ScoreWindow, TemplateStaysHiddenAtItsOpenValues) {
    NoteCV* t = w->ICV(0);
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->Visible());
    EXPECT_EQ(t->Left(), 120);
    EXPECT_EQ(t->Top(), 117);
    EXPECT_EQ(t->note(), "C494");
    EXPECT_EQ(t->noteNo(), 60);
}

TEST_F(ScoreWindow, ScaleZeroLoadsAsEighteenNoteControls) {
    w->ChangeNuvik(ScaleExampleTable(0));
    ASSERT_EQ(Count(), 18);
    // Four tokens fill a bar of 144 pixels: they stand 32 apart, and the next bar adds 16 more, as
    // in 224 + 48 = 272. The first notes of the bars are therefore at 128, 272, 416, 560 and 704.
    const int lefts[18] = {128, 160, 192, 224, 272, 304, 336, 368, 416,
                           448, 480, 512, 560, 592, 624, 656, 704, 736};
    // One scale step is 3 pixels, and a smaller Top is higher: C4 at 144 climbs to C5 at 123. The
    // two values of 136, at the ninth and the last place, belong to rests, which do not follow the
    // pitch rows.
    const int tops[18] = {144, 141, 138, 135, 132, 129, 126, 123, 136,
                          123, 126, 129, 132, 135, 138, 141, 144, 136};
    for (int i = 1; i <= 18; ++i) {
        NoteCV* n = w->ICV(i);
        EXPECT_EQ(n->Left(), lefts[i - 1]) << i;
        EXPECT_EQ(n->Top(), tops[i - 1]) << i;
        EXPECT_TRUE(n->Visible()) << i;
        EXPECT_EQ(n->Parent(), w->MCV()) << i;
        EXPECT_FALSE(n->position) << i;
        EXPECT_EQ(n->Index, i);
    }
    EXPECT_EQ(w->ICV(1)->Backdrop(), n8());
    EXPECT_EQ(w->ICV(8)->Backdrop(), n2());
    EXPECT_EQ(w->ICV(9)->Backdrop(), r8());
    EXPECT_EQ(w->ICV(9)->note(), "0008");
    EXPECT_EQ(w->ICV(9)->noteNo(), 0);
    EXPECT_TRUE(w->ICV(9)->IsRest());
    EXPECT_EQ(w->ICV(2)->note(), "D498");
    EXPECT_EQ(w->ICV(2)->noteNo(), 62);
    // The insertion point follows the last token by one step: 736 + 32 = 768.
    EXPECT_EQ(w->preNote[0], 768);
    EXPECT_EQ(w->ICV(19), nullptr);
}

TEST_F(ScoreWindow, AccidentalsAndUPicturesFromTheTokens) {
    w->ChangeNuvik("E4b98 F4#98 B5F4 A398");
    ASSERT_EQ(Count(), 4);
    NoteCV* e = w->ICV(1);
    // The line and the accidental are kept apart: E4 is 64, the flat adds -1, and the sounding
    // number is 63. The sign index in sib is 2 for a flat and 1 for a sharp, so F4# gives 65 + 1 =
    // 66.
    EXPECT_EQ(e->nline(), 64);
    EXPECT_EQ(e->sf(), -1);
    EXPECT_EQ(e->sib, 2);
    EXPECT_EQ(e->noteNo(), 63);
    EXPECT_EQ(e->note(), "E4b98");
    EXPECT_EQ(w->ICV(2)->sib, 1);
    EXPECT_EQ(w->ICV(2)->noteNo(), 66);
    EXPECT_TRUE(w->ICV(3)->position);
    EXPECT_EQ(w->ICV(3)->Backdrop(), u4());
    EXPECT_EQ(w->ICV(4)->Backdrop(), u8());
    EXPECT_EQ(w->ICV(4)->Top(), 150);
}

TEST_F(ScoreWindow, LongListsLoadTheirFirst192Tokens) {
    std::string s;
    // The blank goes before each token but the first, so the list has exactly 200 tokens and no
    // empty one at its start.
    for (int i = 0; i < 200; ++i) s += (i ? " " : "") + std::string("G498");
    w->ChangeNuvik(s);
    EXPECT_EQ(Count(), 192);
    // Token 192 is the fourth of the 48th bar: 128 + 47 * 144 + 3 * 32 = 6992. The insertion point
    // 32 further on shows that the tokens cut off did not move it.
    EXPECT_EQ(w->ICV(192)->Left(), 6992);
    EXPECT_EQ(w->preNote[0], 7024);
}

TEST_F(ScoreWindow, ScaleMenuLoadsTitlesAndMovesTheCheckMark) {
    // Scale 0 is made the checked one and NPP is moved off 0, so that the changes expected below
    // can be told from values that were there already.
    w->mIndex[0] = 0;
    w->Scales(0)->Checked = true;
    w->NPP()->SetValue(1);
    // The action returns false after loading a scale too, so its result does not tell whether
    // anything was done; the note count and mIndex do.
    EXPECT_FALSE(w->_Scales_Action(18));
    EXPECT_EQ(Count(), 16);
    EXPECT_EQ(w->mIndex[0], 18);
    EXPECT_TRUE(w->Scales(18)->Checked);
    EXPECT_FALSE(w->Scales(0)->Checked);
    EXPECT_EQ(w->NPP()->Value(), 0);
    EXPECT_EQ(w->EF(0)->Text(), w->Scales(18)->Text + "スケール");

    ClearStaff();
    w->_Scales_Action(24);
    EXPECT_EQ(Count(), 14);
    EXPECT_EQ(w->EF(0)->Text(), w->Scales(24)->Text + "スケール");
}

TEST_F(ScoreWindow, ChoosingAnotherScaleReplacesTheScoreAndClearsTheKey) {
    w->_Scales_Action(18);
    ASSERT_EQ(Count(), 16);
    // Key and scroll are moved off their defaults so that their reset can be seen. A note's Left
    // depends on the scroll, so the 128 expected for the first note also shows that the new score
    // stands on an unscrolled staff.
    w->keyN = 3;
    w->MSB()->SetValue(144);
    w->_Scales_Action(24);
    EXPECT_EQ(Count(), 14);
    EXPECT_EQ(w->keyN, 0);
    EXPECT_EQ(w->MSB()->Value(), 0);
    const std::string list = ScaleExampleTable(24);
    const std::string first = list.substr(0, list.find(' '));
    EXPECT_EQ(w->ICV(1)->note(), first);
    EXPECT_EQ(w->ICV(1)->Left(), 128);
}

TEST_F(ScoreWindow, ScaleMenuDoesNothingWhileBusyOrForAnUnknownScale) {
    w->mIndex[0] = 3;
    // One busy flag at a time is raised through the member pointer and lowered again, so each of
    // the three must block the action by itself.
    for (bool MW::*flag : {&MW::noteReading, &MW::playflag, &MW::repeatflag}) {
        w->*flag = true;
        EXPECT_FALSE(w->_Scales_Action(5));
        w->*flag = false;
    }
    // Both ends of the range are tried: 36 and -1 name no scale and must leave the staff and the
    // remembered index 3 as they were.
    EXPECT_FALSE(w->_Scales_Action(36));
    EXPECT_FALSE(w->_Scales_Action(-1));
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(w->mIndex[0], 3);
}

TEST_F(ScoreWindow, BackspaceClosesTheNoteAfterItsOwnEvent) {
    w->ChangeNuvik("C494 D494 E494");
    NoteCV* second = w->ICV(2);
    NoteCV* third = w->ICV(3);
    // The note handles the key inside its own event, so it must outlive the call that closes it.
    // True means the key was taken; the "a" further down is not taken and gives false.
    EXPECT_TRUE(second->SimulateKeyDown("\b"));
    // Gone from the score at once, the members above moved down ...
    EXPECT_EQ(w->ICV(2), third);
    EXPECT_EQ(third->Index, 2);
    EXPECT_EQ(w->ICV(3), nullptr);
    // ... and still a live object until the event loop frees it.
    EXPECT_TRUE(second->IsClosed());
    // The pointer second may dangle from here on, so the rest of the test fetches its note from
    // the window again.
    QCoreApplication::sendPostedEvents(nullptr, 0);

    NoteCV* first = w->ICV(1);
    EXPECT_FALSE(first->SimulateKeyDown("a"));
    EXPECT_EQ(w->ICV(1), first);
    EXPECT_EQ(first->widget()->cursor().shape(), Qt::OpenHandCursor);
}

TEST_F(ScoreWindow, HoverRemembersTheSoundedNoteButNotForARest) {
    w->ChangeNuvik("C494 0008");
    NoteCV* note = w->ICV(1);
    NoteCV* rest = w->ICV(2);
    note->SimulateMouseEnter();
    // Entering a note stores its number, and leaving keeps it. A rest has noteNo 0, so its field
    // stays at 0.
    EXPECT_EQ(note->oldNoteNo, 60);
    note->SimulateMouseExit();
    EXPECT_EQ(note->oldNoteNo, 60);
    rest->SimulateMouseEnter();
    EXPECT_EQ(rest->oldNoteNo, 0);
}

TEST_F(ScoreWindow, StaffCanvasShowsTheSheetOfTheTimeSignatureFromTheScroll) {
    plat::Canvas* mcv = w->MCV();
    ASSERT_NE(mcv, nullptr);
    // Draws the staff through the window's own paint handler. The scroll must be set before the
    // call, because the handler takes the offset from the window, not from an argument.
    auto paint = [&](int64_t timeN, int scroll) {
        w->timeN = timeN;
        auto pic = plat::NewPicture(kStaffViewWidth, kStaffViewHeight);
        pic->graphics().ClearRect(0, 0, kStaffViewWidth, kStaffViewHeight);
        w->MSB()->SetValue(scroll);
        w->MCV_Paint(*mcv, pic->graphics());
        return pic->image();
    };
    // Builds the picture to compare with straight from a sheet. Both pictures start from the same
    // cleared state, so pixels that neither drawing covers are equal as well.
    auto sheetPart = [&](const plat::PicturePtr& sheet, int scroll) {
        auto pic = plat::NewPicture(kStaffViewWidth, kStaffViewHeight);
        pic->graphics().ClearRect(0, 0, kStaffViewWidth, kStaffViewHeight);
        PaintStaffSheet(pic->graphics(), sheet, scroll);
        return pic->image();
    };
    if (!Sheet1() || !Sheet2()) GTEST_SKIP() << "staff sheets not in the resource folder";
    for (int64_t t : {1, 2, 5, 7, 8}) EXPECT_EQ(paint(t, 0), sheetPart(Sheet2(), 0)) << t;
    for (int64_t t : {0, 3, 4, 6, 9}) EXPECT_EQ(paint(t, 0), sheetPart(Sheet1(), 0)) << t;
    EXPECT_EQ(paint(0, 288), sheetPart(Sheet1(), 288));
    // Guards the comparisons above: a handler that ignored the scroll would give the same picture
    // twice.
    EXPECT_NE(paint(0, 288), paint(0, 0));
    w->timeN = 0;
}

TEST_F(ScoreWindow, TheNumberOverABarStaysWithTheBarAsTheStaffScrolls) {
    if (!Sheet1()) GTEST_SKIP() << "staff sheets not in the resource folder";
    // The scroll bar must reach end + 144 = 81 * 144 = 11664. The helper below checks that the bar
    // really took the value, since a value held back would compare the wrong bars.
    LengthenStaffTo(*w, 88);
    // The strip above the staff where bar k of the view (0 … 5) shows its number.
    auto numberOf = [&](int scroll, int k) {
        w->MSB()->SetValue(scroll);
        EXPECT_EQ(w->MSB()->Value(), scroll);
        auto pic = plat::NewPicture(kStaffViewWidth, kStaffViewHeight);
        w->MCV_Paint(*w->MCV(), pic->graphics());
        // Cuts out 40 by 13 pixels, starting 2 pixels right of where bar k begins. Rows 0 to 12
        // hold the number; the staff is compared separately from row 14 down.
        return pic->image().copy(144 * k + 2, 0, 40, 13);
    };
    const int end = 80 * 144;  // an 86-bar song scrolled to its end: bars 81 … 86 in view
    // Scrolling on by one bar moves a number one place to the left: with 80 bars scrolled off,
    // place 1 shows bar 82, and with 81 off, place 0 does.
    EXPECT_EQ(numberOf(end, 1), numberOf(end + 144, 0));  // "82"
    EXPECT_EQ(numberOf(end, 5), numberOf(end + 144, 4));  // "86"
    EXPECT_EQ(numberOf(144, 1), numberOf(288, 0));        // "3", inside the sheet
    EXPECT_NE(numberOf(end, 0), numberOf(0, 0));          // "81", not "1"
    EXPECT_NE(numberOf(end, 1), numberOf(end, 0));
    // The staff itself under the numbers is the sheet's, there as at the start.
    auto staffOf = [&](int scroll) {
        w->MSB()->SetValue(scroll);
        auto pic = plat::NewPicture(kStaffViewWidth, kStaffViewHeight);
        w->MCV_Paint(*w->MCV(), pic->graphics());
        return pic->image().copy(0, 14, kStaffViewWidth, kStaffViewHeight - 14);
    };
    // The comparison is with scroll 144 and not 0, because at 0 the sheet's own first bar would be
    // in view.
    EXPECT_EQ(staffOf(end), staffOf(144));
    w->MSB()->SetValue(0);
}

TEST_F(ScoreWindow, PrintsTheScoreToPdfFromTheUnscrolledStaff) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    w->ChangeNuvik(ScaleExampleTable(0));
    // A scrolled staff shifts each note's Left by the scroll, so printing has to go back to 0
    // first, or the notes would land 288 pixels off on the page. The scroll stays at 0 afterwards.
    w->MSB()->SetValue(288);
    QString one = dir.filePath("score.pdf");
    ASSERT_TRUE(w->PrintScoreToPdf(one.toStdString()));
    EXPECT_EQ(w->MSB()->Value(), 0);
    EXPECT_EQ(PdfPageCount(one), 1);
    ASSERT_NE(w->printerP, nullptr);
    EXPECT_EQ(w->printerP->Width(), 855);
    EXPECT_EQ(w->printerP->Height(), 1210);

    // A note past the tenth system goes on a second page, not off the first.
    NoteCV* far = NewNoteControl(*w);
    // (8040 - 120) / 720 = 11, so the note stands in the twelfth system, two past the ten that a
    // portrait page holds.
    far->SetLeft(8040);
    far->SetVisible(true);
    QString two = dir.filePath("long.pdf");
    ASSERT_TRUE(w->PrintScoreToPdf(two.toStdString()));
    EXPECT_EQ(PdfPageCount(two), 2);

    // In landscape a score of ten systems takes two sheets, and the page the print command
    // keeps has the paper's shape: 855 pixels across 605 points, and as many down 595.
    for (int64_t s = 1; s <= 9; ++s) {
        NoteCV* n = NewNoteControl(*w);
        // Puts one note at the start of systems 1 to 9, on the lowest row. With the scale in
        // system 0, and the far note closed after the loop, exactly ten systems are left.
        n->SetLeft(120 + 720 * s);
        n->SetTop(213);
        n->SetVisible(true);
    }
    far->Close();
    // The setup string is static and outlives this window, so the old value is kept and put back
    // after the landscape and portrait runs.
    const std::string setup = GrovalModule::printerSetupStr;
    GrovalModule::printerSetupStr = "paperPoints=595.276 841.89\norientation=landscape";
    QString landscape = dir.filePath("landscape.pdf");
    ASSERT_TRUE(w->PrintScoreToPdf(landscape.toStdString()));
    EXPECT_EQ(PdfPageCount(landscape), 2);
    EXPECT_EQ(w->printerP->Width(), 855);
    EXPECT_NEAR(w->printerP->Height() * 605.0 / 855, 595, 1);
    GrovalModule::printerSetupStr = "paperPoints=595.276 841.89\norientation=portrait";
    // The same score and file name as before, now upright: ten systems fit one page again, and the
    // page picture is back at 1210 pixels.
    ASSERT_TRUE(w->PrintScoreToPdf(landscape.toStdString()));
    EXPECT_EQ(PdfPageCount(landscape), 1);
    EXPECT_EQ(w->printerP->Height(), 1210);
    GrovalModule::printerSetupStr = setup;

    // An empty score prints its page all the same.
    ClearStaff();
    QString empty = dir.filePath("empty.pdf");
    ASSERT_TRUE(w->PrintScoreToPdf(empty.toStdString()));
    EXPECT_EQ(PdfPageCount(empty), 1);
}

TEST_F(ScoreWindow, PrintCommandDoesNothingWhileBusy) {
    // An empty printerP and a scroll of 288 both show whether printing began: a print run fills
    // the first and sets the second to 0.
    w->printerP = nullptr;
    w->MSB()->SetValue(288);
    w->playflag = true;
    EXPECT_FALSE(w->_FilePrint_Action());
    EXPECT_EQ(w->printerP, nullptr);
    EXPECT_EQ(w->MSB()->Value(), 288);
    w->playflag = false;
}

TEST_F(ScoreWindow, WindowConversionsAndTheStaffAsATokenList) {
    // The key decides how a black key is spelled: pitch 61 is C4# under key 0 and D4b under key 2.
    w->preKNBB = 0;
    EXPECT_EQ(w->NoteStr(61), "C4#");
    w->preKNBB = 2;  // Db
    EXPECT_EQ(w->NoteStr(61), "D4b");
    w->preKNBB = 0;
    double saved = w->d;
    w->d = 1.5;
    EXPECT_EQ(w->NoteDur("4"), 720000);
    w->d = saved;
    EXPECT_EQ(w->NoteVel("9"), 75);
    EXPECT_EQ(w->NotePit("00"), 60);
    EXPECT_EQ(w->NoteLine(72), 123);
    // NotePosition puts the black key 61 on the row above, D4 at 141, where NoteLine would keep it
    // on the row of C4 at 144.
    EXPECT_EQ(w->NotePosition(61), 141);
    EXPECT_EQ(w->rNotePicture("8"), r8());
    EXPECT_EQ(w->nNotePicture(""), nullptr);
    EXPECT_EQ(w->uNotePicture("F"), uF());

    w->ChangeNuvik("E498 C494 0008");
    // The first note moves from 128 to 300, past the others at 160 and 192. The list is written by
    // position and not by index, so E498 comes last; a blank follows each token, the last one too.
    w->ICV(1)->SetLeft(300);  // now last in time
    EXPECT_EQ(w->MakeNuvik(), "C494 0008 E498 ");
}
