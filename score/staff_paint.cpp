#include "score/staff_paint.h"

#include <algorithm>

#include "score/staff_geometry.h"

namespace kv {

namespace {

// The bar numbers' ink, size and place above the staff.
constexpr plat::Color kBarNumberInk{150, 142, 120};
constexpr double kBarNumberSize = 9;
constexpr int64_t kBarNumberInset = 3;
constexpr double kBarNumberBaseline = 10;

}  // namespace

std::vector<BarNumber> BarNumbersInView(int64_t scroll) {
    std::vector<BarNumber> numbers;
    for (int64_t bar = std::max<int64_t>(0, scroll) / kBarWidth; bar * kBarWidth - scroll < kStaffViewWidth; ++bar)
        numbers.push_back({bar * kBarWidth - scroll + kBarNumberInset, bar + 1});
    return numbers;
}

void PaintStaffSheet(plat::Graphics& g, const plat::PicturePtr& sheet, int64_t scroll) {
    int64_t from = scroll;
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

PagePlace PagePosition(int64_t left, int64_t top) {
    PagePlace p;
    p.system = (left - 120) / kSystemWidth;
    p.page = p.system > 0 ? p.system / kSystemsPerPage : 0;
    p.x = (left - 120) % kSystemWidth + 77;
    p.y = top + kSystemSpacing * (p.system - p.page * kSystemsPerPage);
    return p;
}

int64_t PageCount(const std::vector<PageNote>& notes) {
    int64_t pages = 1;
    for (const auto& n : notes) pages = std::max(pages, PagePosition(n.left, n.top).page + 1);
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

std::vector<plat::PicturePtr> RenderScorePages(const PageContent& c) {
    std::vector<plat::PicturePtr> pages;
    int64_t count = PageCount(c.notes);
    for (int64_t page = 0; page < count; ++page) {
        auto pic = plat::NewPicture(kPageWidth, kPageHeight);
        plat::Graphics& g = pic->graphics();
        g.DrawPicture(c.paper, 0, 0);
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
            PagePlace at = PagePosition(n.left, n.top);
            if (at.page != page) continue;
            int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
            g.DrawPicture(n.picture, x, y - 20);
            g.DrawPicture(SignPicture(c, n.sib), x, y - 12);
        }
        pages.push_back(std::move(pic));
    }
    return pages;
}

}  // namespace kv
