/*
 * Paints the scrolling staff view and renders the score as page pictures. SheetLayoutFor decides
 * scale, height and systems per sheet; PagePosition turns an unscrolled note position into a page
 * and a place on it, and both PageCount and RenderScorePages rely on it. They must be given the
 * same number of systems, or notes would land on pages that are never made.
 */
#include "score/staff_paint.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "score/staff_geometry.h"

namespace kv {

namespace {

// The bar numbers' ink, size and place above the staff; the printed systems' numbers share
// the ink, a size larger (2.2 mm on A4). The ink reads at 6.6 : 1 on the staff's paper and
// 7 : 1 on white.
constexpr plat::Color kBarNumberInk{96, 88, 70};
constexpr double kBarNumberSize = 11;
constexpr double kPrintedBarNumberSize = 12;
constexpr int64_t kBarNumberInset = 3;
constexpr double kBarNumberBaseline = 12;

}  // namespace

std::vector<BarNumber> BarNumbersInView(int64_t scroll) {
    std::vector<BarNumber> numbers;
    // Starts at the bar holding the view's left edge, so its x may be negative: scroll 200 begins
    // with bar 2 at x -53 and ends with bar 8. A negative scroll starts at bar 1.
    for (int64_t bar = std::max<int64_t>(0, scroll) / kBarWidth; bar * kBarWidth - scroll < kStaffViewWidth; ++bar)
        numbers.push_back({bar * kBarWidth - scroll + kBarNumberInset, bar + 1});
    return numbers;
}

void PaintStaffSheet(plat::Graphics& g, const plat::PicturePtr& sheet, int64_t scroll) {
    int64_t from = scroll;
    // Steps back by whole bars but never into the first: scroll 1000 reads from 144 + 856 % 144 =
    // 280, five bars earlier. The bar numbers below still use the real scroll.
    if (sheet && from >= kBarWidth && from + kStaffViewWidth > sheet->Width())
        from = kBarWidth + (from - kBarWidth) % kBarWidth;
    g.DrawPicture(sheet, 0, 0, kStaffViewWidth, kStaffViewHeight, static_cast<int>(from), 0, kStaffViewWidth,
                  kStaffViewHeight);
    g.TextFont = "DejaVu Sans";
    g.TextSize = kBarNumberSize;
    g.Italic = false;
    g.Bold = false;
    g.ForeColor = kBarNumberInk;
    for (const BarNumber& b : BarNumbersInView(scroll))
        g.DrawString(std::to_string(b.number), static_cast<double>(b.x), kBarNumberBaseline);
}

SheetLayout SheetLayoutFor(double width, double height) {
    SheetLayout layout;
    // Written as a negation so that a NaN size also gets the default layout.
    if (!(width > 0 && height > 0)) return layout;
    const double designed = layout.scale;
    const double whole = std::min(width / kPageWidth, height / kPageHeight);
    if (whole >= 0.9 * designed) {
        layout.scale = std::min(designed, whole);
    } else {
        // Landscape A4, 842 × 595 points, fits the whole page only at 0.49, so it comes here and
        // keeps the designed 0.708. That gives 840 page pixels, (840 - 228) / 108 + 1 = 6 systems
        // and a left of 118.5. The bound by kSystemReach makes at least one system fit.
        layout.scale = std::min({designed, width / kPageWidth, height / kSystemReach});
        // The small addition keeps a quotient that rounding left just under a whole number from
        // losing a pixel.
        layout.pageHeight = std::min(kPageHeight, static_cast<int>(std::floor(height / layout.scale + 1e-6)));
        layout.systems = std::clamp<int64_t>((layout.pageHeight - kSystemReach) / kSystemSpacing + 1, 1,
                                             kSystemsPerPage);
    }
    layout.left = std::max(0.0, (width - kPageWidth * layout.scale) / 2);
    return layout;
}

PagePlace PagePosition(int64_t left, int64_t top, int64_t systems) {
    // The lower bound also keeps the division below from dividing by zero.
    systems = std::clamp<int64_t>(systems, 1, kSystemsPerPage);
    PagePlace p;
    p.system = (left - 120) / kSystemWidth;
    p.page = p.system > 0 ? p.system / systems : 0;
    p.x = (left - 120) % kSystemWidth + 77;
    // The system is counted within its page. With 6 systems, left 4440 is system 6, so page 1, x
    // 77 and y equal to top.
    p.y = top + kSystemSpacing * (p.system - p.page * systems);
    return p;
}

int64_t PageCount(const std::vector<PageNote>& notes, int64_t systems) {
    int64_t pages = 1;
    // Looks at every note, so the list need not be ordered by left.
    for (const auto& n : notes) pages = std::max(pages, PagePosition(n.left, n.top, systems).page + 1);
    return pages;
}

namespace {

plat::PicturePtr SignPicture(const PageContent& c, int64_t sib) {
    switch (sib) {
        case 1: return c.sharp;
        case 2: return c.flat;
        case 3: return c.natural;
        default: return nullptr;
    }
}

}  // namespace

std::vector<plat::PicturePtr> RenderScorePages(const PageContent& c, const SheetLayout& layout) {
    std::vector<plat::PicturePtr> pages;
    const int64_t systems = std::clamp<int64_t>(layout.systems, 1, kSystemsPerPage);
    const int height = std::clamp(layout.pageHeight, 1, kPageHeight);
    // The paper of the page's own systems only: no empty staff below the last.
    const int paperRows =
        systems < kSystemsPerPage
            ? std::min(height, kSystemPaperBottom + static_cast<int>(kSystemSpacing * (systems - 1)))
            : height;
    int64_t count = PageCount(c.notes, systems);
    for (int64_t page = 0; page < count; ++page) {
        auto pic = plat::NewPicture(kPageWidth, height);
        plat::Graphics& g = pic->graphics();
        g.DrawPicture(c.paper, 0, 0, kPageWidth, paperRows, 0, 0, kPageWidth, paperRows);
        // Each system but the score's first is headed by the number of its first bar.
        const std::string font = g.TextFont;
        const plat::Color ink = g.ForeColor;
        g.TextFont = "DejaVu Sans";
        g.TextSize = kPrintedBarNumberSize;
        g.ForeColor = kBarNumberInk;
        for (int64_t slot = 0; slot < systems; ++slot) {
            const int64_t system = page * systems + slot;
            // System 6 is headed 31, its first bar.
            if (system > 0)
                g.DrawString(std::to_string(5 * system + 1), 16, kSystemNumberBaseline + kSystemSpacing * slot);
        }
        g.TextFont = font;
        g.ForeColor = ink;
        if (page == 0) {
            g.TextSize = 14;
            g.Italic = true;
            g.DrawString(c.title, 135, 39);
            g.DrawString(c.secondText, 560, 47);
            g.DrawString(c.tempoName, 23, 77);
            g.DrawPicture(c.tempoMark, 22, 82);
            g.DrawString(c.tempoNumber, 40, 96);
            g.DrawPicture(c.timeSignature, 40, 111);
            g.DrawPicture(c.keySignature, 50, 102);
        }
        for (const auto& n : c.notes) {
            PagePlace at = PagePosition(n.left, n.top, systems);
            // Each page goes through all the notes, and a note is drawn only on the page
            // PagePosition gives it.
            if (at.page != page) continue;
            int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
            // The lift of 20 is part of kSystemReach: 213 - 20 + 35 = 228. Changing it changes
            // which systems fit on a sheet.
            g.DrawPicture(n.picture, x, y - 20);
            g.DrawPicture(SignPicture(c, n.sib), x, y - 12);
        }
        pages.push_back(std::move(pic));
    }
    return pages;
}

}  // namespace kv
