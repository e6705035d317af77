/*
 * Checks how a picture is drawn with and without white as transparent, and that names which open
 * no file give a null picture. Both drawing tests lay a three-pixel strip over a red ground and
 * read back single pixels, so red means the strip's pixel was left undrawn.
 */
#include <gtest/gtest.h>

#include "platform/picture.h"

using namespace plat;

namespace {

// A 3 × 1 picture: pure white, off-white, black.
PicturePtr Strip() {
    auto pic = NewPicture(3, 1);
    Graphics& g = pic->graphics();
    // Pixel 0 is not painted here: its white is what NewPicture starts with.
    g.ForeColor = RGB(254, 255, 255);
    g.FillRect(1, 0, 1, 1);
    g.ForeColor = RGB(0, 0, 0);
    g.FillRect(2, 0, 1, 1);
    return pic;
}

QColor PixelAfterDrawing(const PicturePtr& pic, int x) {
    auto target = NewPicture(3, 1);
    target->graphics().ForeColor = RGB(255, 0, 0);
    target->graphics().FillRect(0, 0, 3, 1);
    target->graphics().DrawPicture(pic, 0, 0);
    return target->image().pixelColor(x, 0);
}

}  // namespace

TEST(Picture, TransparentOneLeavesOnlyPureWhiteUndrawn) {
    PicturePtr pic = Strip();
    pic->Transparent = 1;
    EXPECT_EQ(PixelAfterDrawing(pic, 0), QColor(255, 0, 0));
    EXPECT_EQ(PixelAfterDrawing(pic, 1), QColor(254, 255, 255));
    EXPECT_EQ(PixelAfterDrawing(pic, 2), QColor(0, 0, 0));
    pic->Transparent = 0;
    EXPECT_EQ(PixelAfterDrawing(pic, 0), QColor(255, 255, 255));
}

TEST(Picture, DrawingAfterTheFirstUseIsSeen) {
    PicturePtr pic = Strip();
    pic->Transparent = 1;
    EXPECT_EQ(PixelAfterDrawing(pic, 0), QColor(255, 0, 0));
    // The strip has already been drawn once, so a masked copy kept from then would still give red
    // at pixel 0.
    pic->graphics().ForeColor = RGB(0, 0, 255);
    pic->graphics().FillRect(0, 0, 1, 1);
    EXPECT_EQ(PixelAfterDrawing(pic, 0), QColor(0, 0, 255));
}

TEST(Picture, MissingFilesGiveNoPicture) {
    EXPECT_EQ(PictureOpenFromApp("no such picture.png"), nullptr);
    EXPECT_EQ(PictureOpenFromApp("../../etc/passwd"), nullptr);
}
