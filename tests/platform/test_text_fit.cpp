// Fitting captions: the least reduction of a font that fits, the room that siblings and the
// parent leave a control, and a bevel button's icon shown whole on its face.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QGroupBox>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/bevel_button.h"
#include "platform/fonts.h"
#include "platform/picture.h"
#include "platform/text_fit.h"

using namespace plat;

namespace {

double Advance(const QFont& f, const QString& t) { return QFontMetricsF(f).horizontalAdvance(t); }
// The width a text needs: its advance, and its ink with a pixel clear of either side.
double Need(const QFont& f, const QString& t) {
    return std::max(Advance(f, t), QFontMetricsF(f).tightBoundingRect(t).width() + 2);
}

TEST(TextFit, TheFontIsReducedByTheLeastThatFitsLetterSpacingFirst) {
    const QFont base = ResolveFont("Osaka", 12);
    const QString text = QString::fromUtf8("コードを楽譜に変換");
    const double full = Need(base, text);
    // Room enough: the font itself.
    QFont f = FitFont(base, text, full, 20);
    EXPECT_EQ(f.pixelSize(), 12);
    EXPECT_EQ(f.letterSpacing(), 0);
    // A little short: the same size, narrower spacing, and no narrower than needed.
    f = FitFont(base, text, full - 4, 20);
    EXPECT_EQ(f.pixelSize(), 12);
    EXPECT_LT(f.letterSpacing(), 0);
    EXPECT_LE(Need(f, text), full - 4);
    QFont wider = f;
    wider.setLetterSpacing(QFont::AbsoluteSpacing, f.letterSpacing() + 0.25);
    EXPECT_GT(Need(wider, text), full - 4);
    // Much too short: a smaller size, which fits.
    f = FitFont(base, text, full * 0.7, 20);
    EXPECT_LT(f.pixelSize(), 12);
    EXPECT_LE(Need(f, text), full * 0.7);
    // Too low for the font's height: smaller.
    f = FitFont(base, text, 500, 9);
    EXPECT_LE(QFontMetricsF(f).height(), 9);
    // Several words, each in its own room: the tightest one decides, one font for all.
    f = FitFont(base, {QString::fromUtf8("繰り返し"), QString::fromUtf8("終了")}, {36, 36}, 20);
    EXPECT_LE(Need(f, QString::fromUtf8("繰り返し")), 36);
    EXPECT_GT(Advance(FitFont(base, QString::fromUtf8("終了"), 36, 20), QString::fromUtf8("終了")), 23);
}

// A line's band holds its ink as well as the font's line: a text whose glyphs rise above
// the ascent needs the rows they take, and a room lower than that gets a smaller font.
TEST(TextFit, TheBandHoldsTheInkAndNoFontIsFittedBelowTheReadableSize) {
    const QFont base = ResolveFont("Osaka", 14);
    const QString tall = QString::fromUtf8("純正律音律");
    const QFontMetricsF m(base);
    const TextBand band = BandOf(base, {tall});
    EXPECT_GE(band.above, -m.tightBoundingRect(tall).top());
    EXPECT_GE(band.above, m.ascent());
    EXPECT_GE(band.below, m.descent());
    EXPECT_EQ(InkDrop(base, {tall}), static_cast<int>(std::ceil(band.above - m.ascent() - 0.01)));
    EXPECT_EQ(BandOf(base, {}).height(), m.ascent() + m.descent()) << "no text: the font's own line";
    const int rows = static_cast<int>(std::ceil(m.ascent() + band.below - 0.01) - std::floor(m.ascent() - band.above + 0.01));
    EXPECT_EQ(FitFont(base, tall, 500, rows).pixelSize(), 14);
    EXPECT_LT(FitFont(base, tall, 500, rows - 1).pixelSize(), 14);
    // Never below the readable size, however small the room.
    EXPECT_EQ(FitFont(base, tall, 5, 5).pixelSize(), kSmallestFitSize);
}

TEST(TextFit, AClosedPopupsCaptionIsCutWithAnEllipsisOnlyWhereNoReadableSizeHoldsIt) {
    const QFont base = ResolveFont("Osaka", 9);
    const QString name = QString::fromUtf8("シンセエフェクト系");
    const QFontMetricsF small([&] { QFont f = base; f.setPixelSize(kSmallestFitSize); return f; }());
    const double atSmallest = std::max(small.horizontalAdvance(name), small.tightBoundingRect(name).width() + 2);
    struct Case {
        double width;
        bool elide, cut;
    } cases[] = {{500, true, false}, {atSmallest + 1, true, false}, {atSmallest * 0.75, true, true},
                 {atSmallest * 0.75, false, false}, {1, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << (c.elide ? " popup" : " label"));
        const FittedCaption fitted = FitCaption(base, name, c.width, 20, c.elide);
        EXPECT_EQ(fitted.elided, c.cut);
        EXPECT_GE(fitted.font.pixelSize(), kSmallestFitSize);
        if (!c.cut) {
            EXPECT_EQ(fitted.text, name);
            continue;
        }
        EXPECT_TRUE(fitted.text.endsWith(QChar(0x2026)));
        EXPECT_TRUE(name.startsWith(fitted.text.chopped(1)));
        const QFontMetricsF m(fitted.font);
        if (fitted.text.size() > 1) {
            EXPECT_LE(std::max(m.horizontalAdvance(fitted.text), m.tightBoundingRect(fitted.text).width() + 2), c.width);
            const QString longer = name.left(fitted.text.size()) + QChar(0x2026);
            EXPECT_GT(std::max(m.horizontalAdvance(longer), m.tightBoundingRect(longer).width() + 2), c.width) << "cut no more than needed";
        }
    }
}

TEST(TextFit, TheRoomLosesWhatSiblingsAndTheParentCover) {
    QWidget parent;
    parent.resize(200, 100);
    struct Case {
        const char* what;
        QRect other;
        bool otherAbove, belowToo, groupBox;
        QRect room;  // in the control's coordinates; the control stands at 50, 20, 40 × 20
    };
    const Case cases[] = {
        {"a neighbour above overlapping the right edge", {85, 20, 20, 20}, true, false, false, {0, 0, 35, 20}},
        {"a neighbour above overlapping the left edge", {40, 10, 12, 40}, true, false, false, {2, 0, 38, 20}},
        {"a row above overlapping the bottom corner", {30, 39, 30, 10}, true, false, false, {0, 0, 40, 19}},
        {"a neighbour below counts only when asked", {85, 20, 20, 20}, false, false, false, {0, 0, 40, 20}},
        {"a neighbour below, asked", {85, 20, 20, 20}, false, true, false, {0, 0, 35, 20}},
        {"a group box below frames, never covers", {85, 20, 20, 20}, false, true, true, {0, 0, 40, 20}},
        {"a sibling inside touches no edge", {60, 25, 5, 5}, true, false, false, {0, 0, 40, 20}},
        {"the parent's edge", {0, 0, 0, 0}, true, false, false, {0, 0, 40, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<QWidget> other, control;
        auto makeOther = [&] {
            if (c.other.isEmpty()) return;
            other.reset(c.groupBox ? new QGroupBox(&parent) : new QWidget(&parent));
            other->setGeometry(c.other);
        };
        if (!c.otherAbove) makeOther();
        control = std::make_unique<QWidget>(&parent);
        control->setGeometry(50, 20, 40, 20);
        if (c.otherAbove) makeOther();
        EXPECT_EQ(UncoveredRect(*control, c.belowToo), c.room);
    }
    QWidget control(&parent);
    control.setGeometry(180, -5, 40, 20);  // past the parent's right and top edges
    EXPECT_EQ(UncoveredRect(control, false), QRect(0, 5, 20, 15));
}

TEST(TextFit, ABevelButtonShowsItsIconWholeOnItsFace) {
    // A symbol of 9 × 30 drawn in a frame of 15 × 35, on a face of 24 × 26.
    QImage image(15, 35, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 3; y < 33; ++y)
        for (int x = 4; x < 13; ++x) image.setPixel(x, y, qRgb(0, 0, 0));
    BevelButton b;
    b.SetBounds(0, 0, 24, 26);
    b.SetIcon(std::make_shared<Picture>(image));
    EXPECT_EQ(b.IconSource(), QRect(4, 3, 9, 30));
    const QRect face = b.FaceRoom();
    const QRect shown = b.IconTarget();
    EXPECT_TRUE(face.contains(shown)) << shown.x() << "," << shown.y() << " " << shown.width() << "×" << shown.height();
    EXPECT_EQ(shown.height(), face.height());
    EXPECT_NEAR(double(shown.width()) / shown.height(), 9.0 / 30.0, 0.05);
    // A small symbol keeps its size.
    QImage dot(15, 35, QImage::Format_ARGB32);
    dot.fill(Qt::transparent);
    dot.setPixel(7, 20, qRgb(0, 0, 0));
    b.SetIcon(std::make_shared<Picture>(dot));
    EXPECT_EQ(b.IconTarget().size(), QSize(1, 1));
}

}  // namespace
