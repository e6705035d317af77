// The 179 pictures as the build draws them: every accessor loads its file, at the size and
// shape of the picture table, and keeps it; the artwork keeps the staff and piano geometry.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "pictures/pictures.h"

namespace kv {
namespace {

bool IsPureWhite(const plat::PicturePtr& pic, int x, int y) {
    const QRgb c = pic->image().pixel(x, y);
    return qAlpha(c) == 255 && qRed(c) == 255 && qGreen(c) == 255 && qBlue(c) == 255;
}
bool IsInk(const plat::PicturePtr& pic, int x, int y) {
    const QRgb c = pic->image().pixel(x, y);
    return qAlpha(c) > 128 && qGray(c) < 110;
}

TEST(Pictures, EveryAccessorLoadsItsPictureAtItsSizeAndKeepsIt) {
    ASSERT_EQ(AllPictures().size(), 179u);
    int transparent = 0;
    std::set<std::string> names;
    for (const PictureInfo& row : AllPictures()) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(names.insert(row.name).second);
        plat::PicturePtr pic = row.accessor();
        ASSERT_NE(pic, nullptr);
        EXPECT_EQ(pic->Width(), row.width);
        EXPECT_EQ(pic->Height(), row.height);
        EXPECT_EQ(pic->Transparent, row.transparent ? 1 : 0);
        EXPECT_EQ(row.accessor().get(), pic.get());
        EXPECT_EQ(PictureNamed(row.name), row.accessor);
        EXPECT_EQ(PictureName(row.accessor), row.name);
        transparent += row.transparent;
    }
    EXPECT_EQ(transparent, 119);
}

TEST(Pictures, NamesAreExactAndCaseMatters) {
    EXPECT_EQ(PictureNamed("KeyS7"), &KeyS7);
    EXPECT_EQ(PictureNamed("Keys7"), nullptr);
    EXPECT_EQ(PictureNamed("pianoB"), &pianoB);
    EXPECT_EQ(PictureNamed("PianoB"), nullptr);
    EXPECT_EQ(PictureNamed("uA"), &uA);
    EXPECT_EQ(PictureNamed("ua"), nullptr);
    EXPECT_EQ(PictureNamed(""), nullptr);
    EXPECT_EQ(PictureName(nullptr), "");
}

// The transparent shapes let what lies beneath show through (pure white) round what they
// draw. S0, the key without sharps or flats, draws nothing; the list background is all paper.
TEST(Pictures, TransparentShapesHaveSeeThroughAndDrawnPixels) {
    for (const PictureInfo& row : AllPictures()) {
        if (!row.transparent) continue;
        SCOPED_TRACE(row.name);
        plat::PicturePtr pic = row.accessor();
        ASSERT_NE(pic, nullptr);
        int white = 0, drawn = 0;
        for (int y = 0; y < pic->Height(); ++y)
            for (int x = 0; x < pic->Width(); ++x) (IsPureWhite(pic, x, y) ? white : drawn)++;
        const std::string name = row.name;
        if (name != "ListBack") {
            EXPECT_GT(white, 0);
        }
        if (name == "S0") {
            EXPECT_EQ(drawn, 0);
        } else {
            EXPECT_GT(drawn, 0);
        }
    }
}

// A note's pitch is its control's top edge: every note picture has its head, and nothing
// else as wide, on the rows round row 18; the head stands right of the accidental sign,
// which the note control paints at its left edge, 6 pixels down.
TEST(Pictures, NoteHeadsSitAtOneHeight) {
    for (char family : {'n', 'u'})
        for (char code : std::string("0123456789ABCDEF")) {
            const std::string name{family, code};
            SCOPED_TRACE(name);
            plat::PicturePtr pic = PictureNamed(name)();
            ASSERT_NE(pic, nullptr);
            // Rows inked at both edges of the head, the columns of the two stems.
            std::set<int> wide;
            for (int y = 0; y < pic->Height(); ++y)
                if (IsInk(pic, 6, y) && IsInk(pic, 11, y)) wide.insert(y);
            ASSERT_FALSE(wide.empty());
            EXPECT_TRUE(wide.count(18));
            EXPECT_GE(*wide.begin(), 15);
            EXPECT_LE(*wide.rbegin(), 21);
            for (int y = 12; y <= 25; ++y)
                for (int x = 0; x <= 4; ++x) EXPECT_FALSE(IsInk(pic, x, y)) << "the sign's place at " << x << "," << y;
        }
    for (PictureAccessor sign : {Sh, Fl, Nt}) {
        plat::PicturePtr pic = sign();
        ASSERT_NE(pic, nullptr);
        for (int y = 0; y < pic->Height(); ++y)
            for (int x = 6; x < pic->Width(); ++x) EXPECT_FALSE(IsInk(pic, x, y)) << PictureName(sign) << " at " << x;
    }
}

// The staff lines lie where notes show their heads: sheet row 15 + 3r for staff row r, in
// the head, both sheets and the end; ten lines, none elsewhere in a bar's open column.
TEST(Pictures, StaffLinesFollowTheStaffRows) {
    const std::set<int> lines = {72, 78, 84, 90, 96, 108, 114, 120, 126, 132};
    struct Column {
        PictureAccessor sheet;
        int x;
    };
    for (Column c : {Column{Sheet, 70}, Column{Sheet1, 200}, Column{Sheet2, 9000}, Column{Repeat, 0}}) {
        SCOPED_TRACE(std::string(PictureName(c.sheet)));
        plat::PicturePtr pic = c.sheet();
        ASSERT_NE(pic, nullptr);
        for (int y = 0; y < 188; ++y) EXPECT_EQ(IsInk(pic, c.x, y), lines.count(y) == 1) << "row " << y;
    }
    // Bar lines every 144 pixels from the sheet's start, through both staves.
    plat::PicturePtr sheet = Sheet1();
    for (int bar = 1; bar <= 72; ++bar) {
        EXPECT_TRUE(IsInk(sheet, 144 * bar, 102)) << bar;
        EXPECT_FALSE(IsInk(sheet, 144 * bar - 3, 102)) << bar;
    }
}

// The printed page carries its systems where printing puts the notes: 108 pixels apart.
TEST(Pictures, PageSystemsFollowThePrintedRows) {
    plat::PicturePtr page = PSheet();
    ASSERT_NE(page, nullptr);
    for (int s = 0; s < 10; ++s)
        for (int line : {112, 136, 148, 172}) EXPECT_TRUE(IsInk(page, 400, line + 108 * s)) << s << " " << line;
    for (int x : {221, 365, 509, 653, 797}) EXPECT_TRUE(IsInk(page, x, 142)) << x;
}

// The signs of the key signature, and the accidentals beside the notes, weigh like the
// staff's other glyphs: as dark as the time signature's digits beside them, with their heavy
// strokes (a sharp's two bars, a flat's bowl, a natural's bars) at least two pixels thick,
// counted as blocks of 2 × 2 full-ink pixels per sign.
TEST(Pictures, AccidentalsWeighLikeTheStaffGlyphs) {
    struct Ink {
        int drawn = 0, ink = 0, blocks = 0;
    };
    auto measure = [](const plat::PicturePtr& pic) {
        Ink m;
        for (int y = 0; y < pic->Height(); ++y)
            for (int x = 0; x < pic->Width(); ++x) {
                m.drawn += !IsPureWhite(pic, x, y);
                m.ink += IsInk(pic, x, y);
                if (x + 1 < pic->Width() && y + 1 < pic->Height() && IsInk(pic, x, y) && IsInk(pic, x + 1, y) &&
                    IsInk(pic, x, y + 1) && IsInk(pic, x + 1, y + 1))
                    ++m.blocks;
            }
        return m;
    };
    Ink digits;
    for (PictureAccessor t : {T1, T2, T3, T4, T5, T6, T7, T8, T9}) {
        ASSERT_NE(t(), nullptr);
        Ink m = measure(t());
        digits.drawn += m.drawn;
        digits.ink += m.ink;
    }
    const double darkness = double(digits.ink) / digits.drawn;

    struct Signs {
        PictureAccessor picture;
        int signs, blocksEach;
    };
    std::vector<Signs> all = {{Sh, 1, 6}, {Fl, 1, 3}, {Nt, 1, 3}};
    const PictureAccessor sharps[] = {S1, S2, S3, S4, S5, S6, S7}, flats[] = {F1, F2, F3, F4, F5, F6, F7};
    for (int k = 1; k <= 7; ++k) {
        all.push_back({sharps[k - 1], 2 * k, 6});  // on both staves
        all.push_back({flats[k - 1], 2 * k, 3});
    }
    for (const Signs& s : all) {
        SCOPED_TRACE(PictureName(s.picture));
        ASSERT_NE(s.picture(), nullptr);
        Ink m = measure(s.picture());
        ASSERT_GT(m.drawn, 0);
        EXPECT_GE(double(m.ink) / m.drawn, darkness);
        EXPECT_GE(m.blocks, s.signs * s.blocksEach);
    }
}

// A white key never draws over its black neighbours, and a key's pressed and released
// pictures cover the same pixels.
TEST(Pictures, KeyPicturesCoverTheirOwnKeysOnly) {
    for (int note = 36; note <= 96; ++note) {
        const auto key = PianoKeyPictures(note);
        ASSERT_TRUE(key.has_value());
        plat::PicturePtr up = key->released(), down = key->pressed();
        ASSERT_NE(up, nullptr);
        ASSERT_NE(down, nullptr);
        ASSERT_EQ(up->image().size(), down->image().size());
        for (int y = 0; y < up->Height(); ++y)
            for (int x = 0; x < up->Width(); ++x)
                ASSERT_EQ(qAlpha(up->image().pixel(x, y)) > 0, qAlpha(down->image().pixel(x, y)) > 0)
                    << note << " at " << x << "," << y;
        for (int neighbour : {note - 1, note + 1}) {
            const auto black = PianoKeyPictures(neighbour);
            if (!black || black->released != &Key7) continue;
            if (key->released == &Key7) continue;
            plat::PicturePtr b = black->released();
            for (int y = 0; y < b->Height(); ++y)
                for (int bx = 0; bx < b->Width(); ++bx) {
                    const int x = black->x + bx - key->x;
                    if (x < 0 || x >= up->Width()) continue;
                    ASSERT_EQ(qAlpha(up->image().pixel(x, y)), 0) << note << " covers " << neighbour;
                }
        }
    }
}

}  // namespace
}  // namespace kv
