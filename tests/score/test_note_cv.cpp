/*
 * Exercises one note control without a window: its fields, the number and token derived from them,
 * its choice of picture and what it paints. The setters feed the number and token, and painting
 * derives them again from the same fields. The paint tests draw onto pictures of their own and
 * compare pixels, so they need the note pictures from the resource folder.
 */
#include <gtest/gtest.h>

#include "pictures/pictures.h"
#include "platform/picture.h"
#include "score/note_cv.h"
#include "score/note_pictures.h"

using namespace kv;

TEST(NoteCV, DesignThenOpenValues) {
    NoteCV n(1);
    EXPECT_EQ(n.ClassName, "MW.ICV");
    EXPECT_EQ(n.Name, "ICV");
    EXPECT_EQ(n.Index, 1);
    EXPECT_EQ(n.Width(), 15);
    EXPECT_EQ(n.Height(), 35);
    EXPECT_EQ(n.Left(), 120);
    EXPECT_EQ(n.Top(), 60);
    EXPECT_FALSE(n.Visible());
    EXPECT_TRUE(n.AcceptFocus);
    EXPECT_EQ(n.note(), "");
    EXPECT_EQ(n.noteNo(), 0);

    n.Event_Open();
    EXPECT_EQ(n.Left(), 120);
    EXPECT_EQ(n.Top(), 117);
    EXPECT_EQ(n.noteNo(), 60);
    EXPECT_EQ(n.note(), "C494");
    EXPECT_EQ(n.ve(), "9");
    EXPECT_EQ(n.dr(), "4");
    // Opening gives number 60 but leaves nline at 0, so the two disagree until the paint below
    // derives the number again.
    EXPECT_EQ(n.nline(), 0);

    // Its first repaint spells what its fields say: MIDI number 0.
    auto pic = plat::NewPicture(15, 35);
    n.Event_Paint(pic->graphics());
    EXPECT_EQ(n.noteNo(), 0);
    EXPECT_EQ(n.note(), "0094");
}

// The number is nline + sf + ks, and the token is the name followed by ve and dr. So 71 with ks -1
// gives 70, spelled A4#, while sf -1 gives the same 70 as B4b. A rest has number 0 and the name
// "00"; 109 has no name, which leaves "98".
TEST(NoteCV, TokenAndNumberFollowEveryFieldAtOnce) {
    struct Step { const char* what; int64_t nline, sf, ks; const char* ve; const char* dr;
                  int64_t noteNo; const char* note; } steps[] = {
        {"natural", 71, 0, 0, "9", "4", 71, "B494"},
        {"lowered by the key", 71, 0, -1, "9", "4", 70, "A4#94"},
        {"written flat", 71, -1, 0, "9", "4", 70, "B4b94"},
        {"written sharp", 60, 1, 0, "9", "4", 61, "C4#94"},
        {"flat spelling only for sf -1", 62, 0, -1, "9", "4", 61, "C4#94"},
        {"rest keeps its row, sounds none", 60, 0, 0, "0", "8", 0, "0008"},
        {"off the piano", 108, 1, 0, "9", "8", 109, "98"},
    };
    NoteCV n(1);
    n.Event_Open();
    for (const auto& s : steps) {
        // Each step sets all five fields, so nothing carries over from the step before.
        n.SetNline(s.nline);
        n.SetSf(s.sf);
        n.SetKs(s.ks);
        n.SetVe(s.ve);
        n.SetDr(s.dr);
        EXPECT_EQ(n.noteNo(), s.noteNo) << s.what;
        EXPECT_EQ(n.note(), s.note) << s.what;
        EXPECT_EQ(n.IsRest(), std::string(s.ve) == "0") << s.what;
    }
    // Only the pitch changes here: 64 - 1 is 63, and the "98" stays from the last step. The sf of
    // -1 also makes NoteStr spell 61 as a flat.
    n.SetPitch(64, -1, 0);
    EXPECT_EQ(n.note(), "E4b98");
    EXPECT_EQ(n.NoteStr(61), "D4b");
    EXPECT_EQ(n.NoteStr(-1), "");
}

TEST(NoteCV, ChoosersSetPositionOnlyForACodeWithoutAPicture) {
    NoteCV n(1);
    // Starts at the opposite of what the u chooser sets, so that the change can be seen.
    n.position = false;
    EXPECT_EQ(n.uNotePicture(""), nullptr);
    EXPECT_TRUE(n.position);
    EXPECT_EQ(n.nNotePicture("G"), nullptr);
    EXPECT_FALSE(n.position);
    n.position = true;
    n.uNotePicture("4");
    n.nNotePicture("4");
    EXPECT_TRUE(n.position);  // a valid code leaves it to the caller
}

TEST(NoteCV, PaintDrawsTheSignAndDigitAndTheHighlightLast) {
    NoteCV n(1);
    n.Event_Open();
    n.SetPitch(60, 0, 0);
    // Each call paints on a fresh cleared picture, so no result holds traces of an earlier one.
    auto paint = [&] {
        auto pic = plat::NewPicture(15, 35);
        pic->graphics().ClearRect(0, 0, 15, 35);
        n.Event_Paint(pic->graphics());
        return pic->image();
    };
    auto blank = [] {
        auto pic = plat::NewPicture(15, 35);
        pic->graphics().ClearRect(0, 0, 15, 35);
        return pic;
    };
    ASSERT_NE(Sh(), nullptr) << "note pictures missing from the resource folder";

    // Velocity "0" keeps the digit away, so the sign can be compared alone.
    n.SetVe("0");  // a rest without a sign paints nothing
    EXPECT_EQ(paint(), blank()->image());
    n.sib = 1;     // the sharp at (0, 6)
    auto sharp = blank();
    sharp->graphics().DrawPicture(Sh(), 0, 6);
    EXPECT_EQ(paint(), sharp->image());
    n.sib = 4;     // no sign for other values
    EXPECT_EQ(paint(), blank()->image());

    n.SetVe("9");  // a note shows its velocity digit
    n.sib = 0;
    QImage digit = paint();
    EXPECT_NE(digit, blank()->image());
    n.sib = 2;
    QImage flat = paint();
    n.sib = 3;
    EXPECT_NE(paint(), flat);

    n.nOnFlag = true;  // the highlight over sign and digit
    n.sib = 2;
    // The expected picture has the highlight drawn over the finished flat and digit; painting it
    // earlier would give other pixels where they overlap.
    auto lit = std::make_shared<plat::Picture>(flat);
    lit->graphics().DrawPicture(nOn(), 0, 0);
    EXPECT_EQ(paint(), lit->image());
    n.nOnFlag = false;
    EXPECT_EQ(paint(), flat);
}

// The velocity digit stands clear of the note: painted over every note picture, with every
// velocity code, it touches none of the picture's pixels, leaves a row clear above and
// below the head's rows (16 … 21), so an open head stays open, and stays inside the control.
TEST(NoteCV, VelocityDigitNeverCoversTheHead) {
    // Tries both families with 16 durations and 15 velocities; "0" is left out because a rest
    // shows no digit.
    for (char family : {'n', 'u'})
        for (char dr : std::string("0123456789ABCDEF")) {
            plat::PicturePtr picture = DurationPicture(family, std::string(1, dr));
            ASSERT_NE(picture, nullptr) << "note pictures missing from the resource folder";
            const QImage& drawn = picture->drawable();
            // The codes compare as characters, so this takes '0', '1' and '2'. The pixel lies
            // within the head and must be transparent.
            if (dr <= '2') {
                EXPECT_EQ(qAlpha(drawn.pixel(9, 18)), 0) << family << dr << ": an open head";
            }
            for (char ve : std::string("123456789ABCDEF")) {
                SCOPED_TRACE((std::string{family, dr, ' ', ve}));
                NoteCV n(1);
                n.Event_Open();
                n.position = family == 'u';
                n.SetDr(std::string(1, dr));
                n.SetVe(std::string(1, ve));
                // A larger surface shows whatever the digit would lose to the control's edges.
                auto bare = plat::NewPicture(25, 45);
                bare->graphics().ClearRect(0, 0, 25, 45);
                bare->graphics().DrawPicture(picture, 0, 0);
                // Starts as a copy of bare, so any pixel that differs afterwards was put there by
                // Event_Paint.
                auto painted = std::make_shared<plat::Picture>(bare->image());
                n.Event_Paint(painted->graphics());
                int digit = 0;
                for (int y = 0; y < 45; ++y)
                    for (int x = 0; x < 25; ++x) {
                        if (painted->image().pixel(x, y) == bare->image().pixel(x, y)) continue;
                        ++digit;
                        // Comes first because the check on the note's picture below reads the same
                        // x and y, which must lie within the control.
                        ASSERT_TRUE(x < 15 && y < 35) << "cut off at " << x << "," << y;
                        // Rows 15 to 22 must stay untouched: the head's six rows and one blank row
                        // on each side.
                        ASSERT_TRUE(y < 15 || y > 22) << "beside the head at " << x << "," << y;
                        ASSERT_EQ(qAlpha(drawn.pixel(x, y)), 0) << "over the note at " << x << "," << y;
                    }
                // Without a minimum, a digit that was not drawn at all would pass the checks
                // above.
                EXPECT_GT(digit, 10);
            }
        }
}
