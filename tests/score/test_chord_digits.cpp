// Velocity digits of notes and chords on a rendered staff: every chord shows its velocity,
// each digit whole, a pixel clear of every head, stem, flag and sign of its chord, and
// knocked out of the staff lines under it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

#include "mainwindow/mw.h"
#include "pictures/pictures.h"
#include "platform/canvas.h"
#include "score/note_cv.h"
#include "score/note_pictures.h"
#include "score/staff_geometry.h"
#include "score/velocity_digit.h"
#include "tests/window_fixture.h"

using namespace kv;

namespace {

// The inherited w is the window whose staff widget the chords are shown on and grabbed from.
class ChordDigits : public OpenedWindowTest {};

// The digit's blue.
bool Blue(QRgb p) { return qBlue(p) > qRed(p) + 40; }

// Gives the picture for a note's sib, and null for 0 or a value outside 1 to 3. The callers take
// null to mean that there is no sign to check or mark.
plat::PicturePtr Sign(int sib) {
    switch (sib) {
        case 1: return Sh();
        case 2: return Fl();
        case 3: return Nt();
        default: return nullptr;
    }
}

// A note by the top of its control, not by its pitch. One staff step is 3 pixels and a smaller top
// is a higher note: C4 at 144 is two steps above A3 at 150.
struct Member {
    int top;
    int sib;
};
// A chord in one column, its notes listed from the lowest up. The code in dr is shared by the
// whole chord and picks each note's picture.
struct Chord {
    const char* name;
    std::vector<Member> notes;  // a third apart: 6 pixels
    const char* dr;
};

// A3 150, C4 144, E4 138 take stems away from each other, as chord conversion writes them.
const Chord kChords[] = {
    {"single C4", {{144, 0}}, "4"},
    {"single B5 with a sharp", {{105, 1}}, "8"},
    {"Am A3 C4 E4 whole", {{150, 0}, {144, 0}, {138, 0}}, "0"},
    {"Am A3 C4 E4 half", {{150, 0}, {144, 0}, {138, 0}}, "2"},
    {"Am A3 C4 E4 quarter", {{150, 0}, {144, 0}, {138, 0}}, "4"},
    {"Am A3 C4 E4 eighth", {{150, 0}, {144, 0}, {138, 0}}, "8"},
    {"A3 C#4 E4 triplet eighth", {{150, 0}, {144, 1}, {138, 0}}, "A"},
    {"A3 C4 triplet eighth, stems apart", {{150, 0}, {144, 0}}, "A"},
    {"G3 C4 triplet sixteenth, stems apart", {{153, 0}, {144, 0}}, "E"},
    {"A5 C6 triplet eighth, stems towards", {{108, 0}, {102, 0}}, "A"},
    {"F#3 A3 C4 E4 sixteenth", {{156, 1}, {150, 0}, {144, 0}, {138, 0}}, "B"},
    {"A3 C4 Eb4 quarter", {{150, 0}, {144, 0}, {138, 2}}, "4"},
    {"A3 C4 Eb4 eighth", {{150, 0}, {144, 0}, {138, 2}}, "8"},
    {"A3 C4 Eb4 triplet eighth", {{150, 0}, {144, 0}, {138, 2}}, "A"},
    {"F3 A3 C4 half, stems apart", {{156, 0}, {150, 0}, {144, 0}}, "2"},
    {"C4 E4 G4 B4 quarter, stem up", {{144, 0}, {138, 0}, {132, 0}, {126, 0}}, "4"},
    {"A2 C3 E3 G3 eighth, stem down", {{171, 0}, {165, 0}, {159, 0}, {153, 0}}, "8"},
    {"G5 B5 D6 F6 half, stems towards", {{111, 0}, {105, 0}, {99, 0}, {93, 0}}, "2"},
    {"G5 B5 D6 F6 eighth, stems towards", {{111, 0}, {105, 3}, {99, 0}, {93, 0}}, "8"},
};

}  // namespace

// The ink boxes the placing relies on hold every pixel of every note picture and sign.
TEST(VelocityDigitPlace, TheNotesInkLiesInItsBoxes) {
    // The letters name the two picture families; 'u' goes with a position of true, both here and
    // on the staff.
    for (char family : {'n', 'u'})
        for (char dr : std::string("0123456789ABCDEF"))
            for (int sib = 0; sib <= 3; ++sib) {
                SCOPED_TRACE((std::string{family, dr, ' '} + std::to_string(sib)));
                plat::PicturePtr picture = DurationPicture(family, std::string(1, dr));
                ASSERT_NE(picture, nullptr) << "note pictures missing from the resource folder";
                // The note's top is given as 0, so the boxes come out in the picture's own
                // coordinates and compare directly with its pixels.
                const std::vector<InkBox> boxes = NoteInk({0, family == 'u', dr, sib});
                // A pixel is put to the boxes as a box whose two corners coincide. Meeting one box
                // is enough, since head, stem and sign may each have their own.
                auto inBoxes = [&](int x, int y) {
                    return std::any_of(boxes.begin(), boxes.end(),
                                       [&](const InkBox& b) { return b.Meets({x, y, x, y}); });
                };
                const QImage& drawn = picture->drawable();
                for (int y = 0; y < drawn.height(); ++y)
                    for (int x = 0; x < drawn.width(); ++x)
                        if (qAlpha(drawn.pixel(x, y)) > 0) {
                            // Any alpha above 0 counts as ink, so the faint edge pixels of a
                            // smoothed line must lie in a box too.
                            ASSERT_TRUE(inBoxes(x, y)) << x << "," << y;
                        }
                if (plat::PicturePtr sign = Sign(sib)) {
                    const QImage& s = sign->drawable();
                    for (int y = 0; y < s.height(); ++y)
                        for (int x = 0; x < s.width(); ++x)
                            if (qAlpha(s.pixel(x, y)) > 0) {
                                // A sign is drawn 6 rows below the top of its control, so its row
                                // 0 is row 6 of the note. Without the shift the wrong rows would
                                // be compared with the boxes.
                                ASSERT_TRUE(inBoxes(x, y + 6)) << x << "," << y;
                            }
                }
            }
}

// All notes of a case get the same glyph, and the result has one entry per note in the chord's
// order. An entry without a value is a note that leaves the digit to another. The cases differ in
// stem direction, flag and sign, which decide who writes it: for stems apart at '4' the lowest
// does, at '8' the highest.
TEST(VelocityDigitPlace, AChordWhoseDigitsAllFaceItWritesOneBesideAStem) {
    const InkBox glyph = VelocityDigitGlyph("9");
    ASSERT_FALSE(glyph.Empty());
    struct Case {
        const char* name;
        std::vector<ChordNote> chord;
        std::vector<bool> written;
    } cases[] = {
        {"a single n note", {{144, false, '4', 0}}, {true}},
        {"a single u note", {{150, true, '4', 0}}, {true}},
        {"stem up triad: its lowest", {{144, false, '4', 0}, {138, false, '4', 0}, {132, false, '4', 0}},
         {true, false, false}},
        {"stems apart: the lowest, beside its stem", {{150, true, '4', 0}, {144, false, '4', 0}, {138, false, '4', 0}},
         {true, false, false}},
        {"stems apart, flagged: the highest, left of its stem",
         {{150, true, '8', 0}, {144, false, '8', 0}, {138, false, '8', 0}},
         {false, false, true}},
        {"and with a sign on the highest: the highest, over its sign",
         {{150, true, '8', 0}, {144, false, '8', 0}, {138, false, '8', 2}},
         {false, false, true}},
        {"a sign and a triplet mark on the highest: the lowest, in its corner",
         {{150, true, 'A', 0}, {144, false, 'A', 0}, {138, false, 'A', 2}},
         {true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto places = VelocityDigitPlaces(c.chord, glyph);
        // The sizes must agree before the loop, which uses one index for both vectors.
        ASSERT_EQ(places.size(), c.written.size());
        for (size_t i = 0; i < places.size(); ++i) EXPECT_EQ(places[i].has_value(), c.written[i]) << i;
    }
    // Stems apart: the digit goes below the lowest head, clear of the notes above.
    const auto apart = VelocityDigitPlaces({{150, true, '4', 0}, {144, false, '4', 0}}, glyph);
    // The place is optional, so it has to be present before its baseline is read.
    ASSERT_TRUE(apart[0]);
    // The glyph's top is relative to the baseline, so the sum is the digit's first inked row.
    // Greater than the last head row plus 1 leaves one blank row: with a head ending on row 21,
    // row 22 stays empty and the digit starts at 23 or lower.
    EXPECT_GT(apart[0]->baseline + glyph.top, kHeadLastRow + 1);
}

// For each chord and velocity the staff is grabbed with the notes on it, then its blue pixels are
// compared with two things built apart from the placing code: a mask of the chord's ink, and the
// same digit painted alone. Working from pixels means that the test need not know which note wrote
// the digit or where.
TEST_F(ChordDigits, EveryChordShowsItsDigitWholeAndClearOfItsNotes) {
    QWidget* staff = w->MCV()->widget();
    ASSERT_NE(staff, nullptr);
    // Gathered over all the rounds, since a single chord may well have its digit between the
    // lines. It shows that the knocking out of staff lines was really put to the test.
    bool overALine = false;
    for (const Chord& chord : kChords)
        for (const char* ve : {"4", "8", "9", "A", "C", "F"}) {
            SCOPED_TRACE(std::string(chord.name) + " velocity " + ve);
            std::vector<NoteCV*> notes;
            for (const Member& m : chord.notes) {
                NoteCV* n = NewNoteControl(*w);
                n->SetVe(ve);
                n->SetDr(chord.dr);
                n->sib = m.sib;
                // The position follows from the row and must be set before the backdrop, which is
                // chosen by it.
                n->position = UsesUPictures(BandSet::Standard, m.top);
                // One left for all the notes puts their controls in one column, so the x0 taken
                // from the first note serves for the others.
                n->SetLeft(static_cast<int>(kStaffLeft) + 40);
                n->SetTop(m.top);
                n->SetBackdrop(DurationPicture(n->position ? 'u' : 'n', chord.dr));
                ASSERT_NE(n->Backdrop(), nullptr) << "note pictures missing from the resource folder";
                n->SetVisible(true);
                notes.push_back(n);
            }
            // Qt can hold changes to widgets as posted events. Delivering them now lets the grab
            // show the notes as they were just set up.
            QCoreApplication::sendPostedEvents();
            const QImage all = staff->grab().toImage();

            // The chord's ink, from its pictures and signs.
            QImage ink(all.size(), QImage::Format_Mono);
            // A new QImage has undefined contents, so the mask is cleared before ink is set to 1
            // in it.
            ink.fill(0);
            const int x0 = notes.front()->widget()->x();
            for (NoteCV* n : notes) {
                const int y0 = n->widget()->y();
                // Copies the shape of one picture into the mask, dy rows below the top of the
                // note's control. A null picture, as for a note without a sign, marks nothing.
                auto mark = [&](const plat::PicturePtr& p, int dy) {
                    if (!p) return;
                    const QImage& d = p->drawable();
                    for (int y = 0; y < d.height(); ++y)
                        for (int x = 0; x < d.width(); ++x)
                            if (qAlpha(d.pixel(x, y)) > 0) ink.setPixel(x0 + x, y0 + dy + y, 1);
                };
                mark(n->Backdrop(), 0);
                mark(Sign(static_cast<int>(n->sib)), 6);
            }

            // The same digit written alone on blank paper: what each digit must look like.
            QImage reference;
            {
                // This note gets no backdrop and no sign and is painted straight onto a picture,
                // so the digit is the only blue there.
                NoteCV alone(1);
                alone.Event_Open();
                alone.SetVe(ve);
                auto paper = plat::NewPicture(NoteCV::kWidth, NoteCV::kHeight);
                // The ground is the colour that the digit's paper must have on the staff, so one
                // comparison covers both the digit and the paper round it.
                paper->graphics().ForeColor = kVelocityDigitPaper;
                paper->graphics().FillRect(0, 0, NoteCV::kWidth, NoteCV::kHeight);
                alone.Event_Paint(paper->graphics());
                reference = paper->drawable().copy();
            }
            std::vector<QPoint> shape;
            for (int y = 0; y < reference.height(); ++y)
                for (int x = 0; x < reference.width(); ++x)
                    if (Blue(reference.pixel(x, y))) shape.push_back({x, y});
            // Too small a shape would make the matching below prove little, and an empty one would
            // leave no first pixel to take.
            ASSERT_GT(shape.size(), 8u);
            QRect box;
            for (QPoint p : shape) box |= QRect(p, p);
            // The topmost row wins, then the leftmost pixel in it. That is the order in which the
            // blue pixels are collected below, so the first one still unmatched there corresponds
            // to this pixel.
            const QPoint origin = *std::min_element(shape.begin(), shape.end(), [](QPoint a, QPoint b) {
                return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
            });

            // Each blue pixel is a digit's, a pixel clear of the chord's ink; the digits are
            // whole and they and the paper round them read as on blank paper, staff lines or not.
            std::vector<QPoint> blue;
            // The scan reaches 8 columns beyond each side of the control. With a width of 15 it
            // covers x0 - 8 to x0 + 22, so blue that strays out of the control is examined as
            // well.
            for (int y = 0; y < all.height(); ++y)
                for (int x = x0 - 8; x < x0 + NoteCV::kWidth + 8; ++x)
                    if (Blue(all.pixel(x, y))) blue.push_back({x, y});
            // The 3 by 3 block round each blue pixel must be free of ink, which also rules out
            // touching at a corner.
            for (QPoint p : blue)
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        ASSERT_FALSE(ink.pixelIndex(p.x() + dx, p.y() + dy))
                            << "a digit touches the chord at " << p.x() << "," << p.y();
            size_t digits = 0;
            // Runs parallel to blue. A pixel is ticked off when a digit claims it, so a chord that
            // shows several digits has each counted once.
            std::vector<bool> used(blue.size(), false);
            // The smallest rectangle round all the notes' controls, gaps between them included.
            QRect controls;
            for (NoteCV* n : notes) controls |= n->widget()->geometry();
            for (size_t i = 0; i < blue.size(); ++i) {
                if (used[i]) continue;
                // blue[i] is the first pixel, in reading order, of a digit not yet matched.
                const QPoint at = blue[i] - origin;
                // The whole shape is laid at the offset found. With origin (3, 2) and a first
                // pixel at (45, 140), at is (42, 138) and shape pixel (5, 4) must be blue at (47,
                // 142). A stray blue pixel fails here too, as it starts a match that finds no
                // digit.
                for (QPoint s : shape) {
                    const QPoint p = s + at;
                    auto found = std::find(blue.begin(), blue.end(), p);
                    ASSERT_NE(found, blue.end()) << "a digit cut at " << p.x() << "," << p.y();
                    used[found - blue.begin()] = true;
                }
                // The box is widened by one pixel on each side to take in the rim of paper. A
                // staff line left under the digit or in that rim would differ from the blank
                // reference.
                for (int y = box.top() - 1; y <= box.bottom() + 1; ++y)
                    for (int x = box.left() - 1; x <= box.right() + 1; ++x) {
                        const QPoint q(x, y);
                        // The control's edge may cut the box of paper.
                        const QPoint on = q + at;
                        if (!reference.rect().contains(q) || !controls.contains(on)) continue;
                        // The mask drops the alpha byte, so that only the colours are compared.
                        EXPECT_EQ(all.pixel(on) & 0xFFFFFF, reference.pixel(q) & 0xFFFFFF)
                            << "the digit or its paper differs at " << on.x() << "," << on.y();
                    }
                ++digits;
            }
            // More than one digit is accepted; only a chord that shows none fails.
            EXPECT_GE(digits, 1u) << "the chord shows no velocity";

            // Whether some digit of the table lies across a staff line.
            for (NoteCV* n : notes) n->SetVisible(false);
            QCoreApplication::sendPostedEvents();
            const QImage bare = staff->grab().toImage();
            for (QPoint p : blue) overALine = overALine || qGray(bare.pixel(p)) < 120;
            // The notes are closed in each round, so that they don't appear in the grab of the
            // next chord.
            for (NoteCV* n : notes) n->Close();
            QCoreApplication::sendPostedEvents();
        }
    EXPECT_TRUE(overALine) << "no digit was tried over a staff line";
}

// Every digit and duration on two- and three-note chords from a second to a sixth anywhere on
// the staff, each note's stem as the staff gives it, with a sign on any note of two and on
// the outer notes of three: each chord writes its digit somewhere.
TEST(VelocityDigitPlace, EveryChordOfEveryDigitWritesIt) {
    // There is no "0" here, since that velocity makes a rest, which has no digit to place.
    const std::string digits = "123456789ABCDEF";
    const std::string durations = "0123456789ABCDEF";
    // Sixteen pairs: each sib from 0 to 3 on the lower note with each on the upper.
    const std::vector<std::vector<int>> twoSigns = [] {
        std::vector<std::vector<int>> all;
        for (int a = 0; a < 4; ++a)
            for (int b = 0; b < 4; ++b) all.push_back({a, b});
        return all;
    }();
    // Signs are listed from the lowest note up, and the middle one stays 0. The last row has signs
    // on both outer notes at once.
    const std::vector<std::vector<int>> threeSigns = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0},
                                                      {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {2, 0, 1}};
    // Failures are gathered instead of stopping at the first, so one run tells how many
    // combinations have no place.
    std::vector<std::string> missing;
    for (char digit : digits) {
        const InkBox glyph = VelocityDigitGlyph(std::string(1, digit));
        const InkBox core = VelocityDigitCore(std::string(1, digit));
        ASSERT_FALSE(glyph.Empty()) << digit;
        for (char dr : durations) {
            for (int low = 213; low >= 66; low -= 3)
                for (int gap = 3; gap <= 15; gap += 3)
                    for (size_t size = 2; size <= 3; ++size) {
                        // The highest note would lie above top 60, so the combination is skipped.
                        // From low 66, three notes a gap of 3 apart end at 60 and are tried; with
                        // a gap of 6 they would end at 54.
                        if (low - static_cast<int>(size - 1) * gap < 60) continue;
                        for (const std::vector<int>& signs : size == 2 ? twoSigns : threeSigns) {
                            std::vector<ChordNote> chord;
                            for (size_t k = 0; k < size; ++k) {
                                const int top = low - static_cast<int>(k) * gap;
                                // Each note's picture family comes from its own row, so one chord
                                // can mix both.
                                chord.push_back({top, UsesUPictures(BandSet::Standard, top), dr, signs[k]});
                            }
                            const auto places = VelocityDigitPlaces(chord, glyph, core);
                            if (std::none_of(places.begin(), places.end(), [](const auto& p) { return p.has_value(); }))
                                missing.push_back(std::string(1, digit) + " duration " + dr + " lowest top " +
                                                  std::to_string(low) + " gap " + std::to_string(gap) + " notes " +
                                                  std::to_string(size));
                        }
                    }
        }
    }
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(missing.empty()) << missing.size() << " chords without a digit, first " << missing.front();
}
