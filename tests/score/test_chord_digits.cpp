// Velocity digits in chords on a rendered staff: no digit touches a head of the chord, and
// every digit shown is whole.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPoint>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

#include "mainwindow/mw.h"
#include "platform/canvas.h"
#include "score/note_cv.h"
#include "score/note_pictures.h"
#include "score/staff_geometry.h"
#include "score/velocity_digit.h"
#include "tests/window_fixture.h"

using namespace kv;

namespace {

class ChordDigits : public OpenedWindowTest {};

struct Chord {
    const char* name;
    std::vector<int> tops;  // a third apart: 6 pixels
    const char* dr;         // "2" half, "4" quarter
};

const Chord kChords[] = {
    {"C4 E4 G4 half, stem up", {144, 138, 132}, "2"},
    {"C4 E4 G4 B4 quarter, stem up", {144, 138, 132, 126}, "4"},
    {"A2 C3 E3 half, stem down", {171, 165, 159}, "2"},
    {"B5 D6 F6 A6 quarter, stem down", {105, 99, 93, 87}, "4"},
    {"A2 C3 E3 G3 quarter, stem down", {171, 165, 159, 153}, "4"},
    {"G5 B5 D6 F6 half, both ways", {111, 105, 99, 93}, "2"},
};

// The digit's blue on the white staff.
bool Digit(QRgb p) { return qBlue(p) > qRed(p) + 40; }

}  // namespace

TEST(VelocityDigitPlace, OnlyTheChordsOuterNotesOfEachStemKeepTheirDigit) {
    struct Case {
        int top;
        bool u;
        std::vector<int> others;
        bool clear;
    } cases[] = {
        {144, false, {}, true},              // a single note
        {144, false, {138, 132}, true},      // the lowest of a stem-up triad
        {138, false, {144, 132}, false},     // its middle: the head below takes the place
        {132, false, {144, 138}, false},
        {111, true, {123, 117}, true},       // the highest of a stem-down triad
        {117, true, {123, 111}, false},      // the head above takes the place
        {144, false, {144}, true},           // a unison shares the head
        {123, false, {144}, true},           // an octave below stays clear
        {132, false, {144}, false},          // a fifth below does not
    };
    for (const Case& c : cases)
        EXPECT_EQ(VelocityDigitClear(c.top, c.u, c.others), c.clear) << c.top << (c.u ? "u" : "n");
}

TEST_F(ChordDigits, NoDigitTouchesAHeadAndEveryDigitShownIsWhole) {
    QWidget* staff = w->MCV()->widget();
    ASSERT_NE(staff, nullptr);
    for (const Chord& chord : kChords) {
        SCOPED_TRACE(chord.name);
        std::vector<NoteCV*> notes;
        for (int top : chord.tops) {
            NoteCV* n = NewNoteControl(*w);
            n->SetVe("9");
            n->SetDr(chord.dr);
            n->position = UsesUPictures(BandSet::Standard, top);
            n->SetLeft(static_cast<int>(kStaffLeft) + 40);
            n->SetTop(top);
            n->SetBackdrop(DurationPicture(n->position ? 'u' : 'n', chord.dr));
            ASSERT_NE(n->Backdrop(), nullptr) << "note pictures missing from the resource folder";
            n->SetVisible(true);
            notes.push_back(n);
        }
        QCoreApplication::sendPostedEvents();
        const QImage all = staff->grab().toImage();

        for (NoteCV* n : notes) {
            const QImage& picture = n->Backdrop()->drawable();
            const int x0 = n->widget()->x(), y0 = n->widget()->y();
            // The head: its ink's columns over its rows, with a pixel round it, inside and all.
            int left = NoteCV::kWidth, right = -1;
            for (int y = kHeadFirstRow; y <= kHeadLastRow; ++y)
                for (int x = 0; x < NoteCV::kWidth; ++x)
                    if (qAlpha(picture.pixel(x, y)) > 0) left = std::min(left, x), right = std::max(right, x);
            ASSERT_LE(left, right);
            for (int y = kHeadFirstRow - 1; y <= kHeadLastRow + 1; ++y)
                for (int x = left - 1; x <= right + 1; ++x)
                    ASSERT_FALSE(Digit(all.pixel(x0 + x, y0 + y)))
                        << "a digit on the head of the note at " << n->Top() << ": " << x << "," << y;

        }

        // Each note's digit as it shows alone. In the chord a digit is there whole or its
        // own pixels (those no other digit shares) are all missing, and there is no other blue.
        const int band = notes.front()->widget()->x();
        std::vector<std::vector<QPoint>> digits;
        for (NoteCV* n : notes) {
            for (NoteCV* other : notes) other->SetVisible(other == n);
            QCoreApplication::sendPostedEvents();
            const QImage alone = staff->grab().toImage();
            std::vector<QPoint> digit;
            for (int y = 0; y < alone.height(); ++y)
                for (int x = band - 4; x < band + NoteCV::kWidth + 4; ++x)
                    if (Digit(alone.pixel(x, y))) digit.push_back({x, y});
            ASSERT_GT(digit.size(), 10u) << "no digit on the note at " << n->Top() << " alone";
            digits.push_back(digit);
        }
        for (NoteCV* other : notes) other->SetVisible(true);
        auto inDigit = [&](size_t i, QPoint p) {
            return std::find(digits[i].begin(), digits[i].end(), p) != digits[i].end();
        };
        size_t shown = 0;
        for (size_t i = 0; i < notes.size(); ++i) {
            size_t there = 0, own = 0, ownThere = 0;
            for (QPoint p : digits[i]) {
                const bool blue = Digit(all.pixel(p));
                there += blue;
                bool shared = false;
                for (size_t j = 0; j < notes.size(); ++j) shared = shared || (j != i && inDigit(j, p));
                if (!shared) ++own, ownThere += blue;
            }
            if (there == digits[i].size()) {
                ++shown;
            } else {
                EXPECT_EQ(ownThere, 0u) << "the digit of the note at " << notes[i]->Top() << " is cut";
            }
            EXPECT_GT(own, 0u);
        }
        for (int y = 0; y < all.height(); ++y)
            for (int x = band - 4; x < band + NoteCV::kWidth + 4; ++x) {
                if (!Digit(all.pixel(x, y))) continue;
                bool any = false;
                for (size_t j = 0; j < notes.size(); ++j) any = any || inDigit(j, QPoint(x, y));
                ASSERT_TRUE(any) << "blue of no note's digit at " << x << "," << y;
            }
        // One digit at the outer end of each stem direction.
        const bool bothWays = std::any_of(notes.begin(), notes.end(),
                                          [&](NoteCV* n) { return n->position != notes.front()->position; });
        EXPECT_EQ(shown, bothWays ? 2u : 1u);
        for (NoteCV* n : notes) n->Close();
        QCoreApplication::sendPostedEvents();
    }
}
