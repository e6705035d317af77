// The bar numbers over the staff on screen and over the printed systems, drawn on the real
// staff pictures: tall enough, dark enough against what lies under them, and clear of the
// clefs and every other line of the sheet.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "pictures/pictures.h"
#include "score/staff_paint.h"

using namespace kv;

namespace {

// WCAG relative luminance.
double Luminance(QRgb c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}
bool SheetInk(QRgb c) { return qGray(c) < 200; }

struct Measured {
    QRect box;           // the number's ink
    double contrast = 0;  // its darkest pixel against the sheet under it
    bool clear = true;    // no ink of the sheet in its box or a pixel round it
};

// The number drawn into `drawn` over `sheet` (the same picture without numbers) within `area`.
Measured Measure(const QImage& drawn, const QImage& sheet, QRect area) {
    Measured m;
    QRgb darkest = qRgb(255, 255, 255);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((drawn.pixel(x, y) & 0xFFFFFF) != (sheet.pixel(x, y) & 0xFFFFFF)) {
                m.box |= QRect(x, y, 1, 1);
                if (Luminance(drawn.pixel(x, y)) < Luminance(darkest)) darkest = drawn.pixel(x, y);
            }
    if (m.box.isEmpty()) return m;
    const QRect round = m.box.adjusted(-1, -1, 1, 1);
    double background = 0;
    int n = 0;
    for (int y = round.top(); y <= round.bottom(); ++y)
        for (int x = round.left(); x <= round.right(); ++x) {
            m.clear = m.clear && !SheetInk(sheet.pixel(x, y));
            background += Luminance(sheet.pixel(x, y)), ++n;
        }
    // The sheet under the number is of one colour where it is clear: its mean is that colour.
    const double lb = background / n, ld = Luminance(darkest);
    m.contrast = (std::max(lb, ld) + 0.05) / (std::min(lb, ld) + 0.05);
    return m;
}

}  // namespace

TEST(BarNumbers, OnScreenTheyAreEightPixelsTallAtFourAndAHalfToOneClearOfTheSheet) {
    plat::PicturePtr sheet = Sheet1();
    ASSERT_NE(sheet, nullptr) << "staff pictures missing from the resource folder";
    for (int64_t scroll : {0, 1440, 4000}) {
        SCOPED_TRACE(scroll);
        auto canvas = plat::NewPicture(kStaffViewWidth, kStaffViewHeight);
        PaintStaffSheet(canvas->graphics(), sheet, scroll);
        const QImage drawn = canvas->image().convertToFormat(QImage::Format_RGB32);
        const QImage under = sheet->image()
                                 .copy(static_cast<int>(scroll), 0, kStaffViewWidth, kStaffViewHeight)
                                 .convertToFormat(QImage::Format_RGB32);
        const std::vector<BarNumber> numbers = BarNumbersInView(scroll);
        ASSERT_FALSE(numbers.empty());
        for (const BarNumber& b : numbers) {
            SCOPED_TRACE(b.number);
            const int x = static_cast<int>(b.x);
            if (x < 0 || x + 24 > kStaffViewWidth - 2) continue;  // wholly in the canvas's 868 columns
            const QRect area = QRect(x - 2, 0, 40, 30).intersected(drawn.rect());
            const Measured m = Measure(drawn, under, area);
            ASSERT_FALSE(m.box.isEmpty());
            EXPECT_GE(m.box.height(), 8);
            EXPECT_GE(m.contrast, 4.5);
            EXPECT_TRUE(m.clear) << "the number touches the sheet's ink";
        }
    }
}

// Each printed system but the first is headed by its first bar's number, over its treble
// clef. Nine page pixels print 2.2 mm tall on A4.
TEST(BarNumbers, OnPaperTheyReadAtFourAndAHalfToOneAboveTheClef) {
    PageContent c;
    c.paper = PSheet();
    ASSERT_NE(c.paper, nullptr) << "page picture missing from the resource folder";
    const auto pages = RenderScorePages(c);
    ASSERT_EQ(pages.size(), 1u);
    const QImage drawn = pages[0]->image().convertToFormat(QImage::Format_RGB32);
    const QImage paper = c.paper->image().convertToFormat(QImage::Format_RGB32);
    // The treble clef of the first system rises over the staff's left end (page x 20 … 40).
    QRect clef;
    for (int y = 98; y < 112; ++y)
        for (int x = 20; x < 40; ++x)
            if (SheetInk(paper.pixel(x, y))) clef |= QRect(x, y, 1, 1);
    ASSERT_FALSE(clef.isEmpty());
    for (int64_t slot = 1; slot < kSystemsPerPage; ++slot) {
        SCOPED_TRACE(slot);
        const int top = static_cast<int>(kSystemSpacing * slot);
        const Measured m = Measure(drawn, paper, QRect(0, top + 80, 76, 32));
        ASSERT_FALSE(m.box.isEmpty());
        EXPECT_GE(m.box.height(), 9);
        EXPECT_GE(m.contrast, 4.5);
        EXPECT_TRUE(m.clear) << "the number touches the paper's ink";
        EXPECT_FALSE(m.box.adjusted(-1, -1, 1, 1).intersects(clef.translated(0, top))) << "it touches the clef";
    }
}
