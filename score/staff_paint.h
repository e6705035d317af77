#pragma once
// What the staff canvas and the printed page show, as functions of the score's state.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/picture.h"

namespace kv {

// The staff canvas shows 870 × 188 pixels of its sheet from x = the scroll offset.
constexpr int kStaffViewWidth = 870;
constexpr int kStaffViewHeight = 188;

// Draws the visible part of the sheet at the canvas's origin, unscaled, and over it the
// numbers of the bars in view. Past the sheet's end the sheet, the same in every bar but the
// first, is read a whole number of bars further back.
void PaintStaffSheet(plat::Graphics& g, const plat::PicturePtr& sheet, int64_t scroll);

// A bar's number as the staff shows it: at canvas x, over the bar's top left corner.
struct BarNumber {
    int64_t x = 0;
    int64_t number = 0;  // counted from 1 at the start of the staff
};
// The numbers of the bars whose left edge lies in view at scroll offset `scroll`.
std::vector<BarNumber> BarNumbersInView(int64_t scroll);

// The printed page as designed: drawn at 855 × 1210 and printed 605 points wide (605 × 855);
// SheetLayoutFor fits it to the paper.
constexpr int kPageWidth = 855;
constexpr int kPageHeight = 1210;
constexpr int kPrintWidth = 605;
// A system is five bars (720 pixels of staff), drawn 108 pixels below the one before,
// from page x 77; a page holds ten systems.
constexpr int64_t kSystemWidth = 720;
constexpr int64_t kSystemSpacing = 108;
constexpr int64_t kSystemsPerPage = 10;
// Page y of the bottom of the lowest note picture of the first system (a note at the staff's
// lowest row, drawn 20 pixels up, 35 high), and of the paper that belongs to that system:
// halfway from its lowest staff line (172) to the next system's highest (220).
constexpr int kSystemReach = 228;
constexpr int kSystemPaperBottom = 196;
// Page y of the baseline of the first system's bar number: above the top of its treble
// clef (page y 102), which rises 10 above the highest staff line.
constexpr int kSystemNumberBaseline = 100;

// How the pages lie on a sheet of paper. The default is the page as designed: 605 × 855
// points from the sheet's top-left corner, ten systems.
struct SheetLayout {
    double scale = double(kPrintWidth) / kPageWidth;  // points per page pixel
    double left = 0;                                  // points from the sheet's left edge
    int pageHeight = kPageHeight;                     // page pixels on one sheet
    int64_t systems = kSystemsPerPage;                // systems on one sheet
    bool operator==(const SheetLayout&) const = default;
};
// The layout on a sheet of `width` × `height` points (its orientation applied). A sheet
// that takes the whole page at 90 % of its designed size or more shows the whole page,
// scaled down where it must. On any other sheet (landscape, or a short one) the page keeps
// its designed width, or the sheet's if that is less, and each sheet holds the systems
// whose notes fit on it whole: the rest go on further sheets, as a long score's do. The
// page is centred across the sheet.
SheetLayout SheetLayoutFor(double width, double height);

struct PagePlace {
    int64_t system = 0;  // counted over the whole score
    int64_t page = 0;    // 0 for the first page
    int64_t x = 0;       // position on its page of a note at unscrolled (left, top)
    int64_t y = 0;
};
// Where a note goes when each page holds `systems` systems.
PagePlace PagePosition(int64_t left, int64_t top, int64_t systems = kSystemsPerPage);

struct PageNote {
    plat::PicturePtr picture;  // its note control's current picture
    int64_t sib = 0;
    int64_t left = 0;          // unscrolled
    int64_t top = 0;
};

struct PageContent {
    std::string title;        // EF(0)
    std::string secondText;   // EF(1)
    std::string tempoName;    // ST(11)
    std::string tempoNumber;  // ST(5)
    plat::PicturePtr paper, tempoMark, timeSignature, keySignature;
    plat::PicturePtr sharp, flat, natural;
    std::vector<PageNote> notes;
};

// Number of pages the notes need (at least one).
int64_t PageCount(const std::vector<PageNote>& notes, int64_t systems = kSystemsPerPage);
// The pages of the score, 855 pixels wide and as high as the layout's sheet: the first with
// the paper, texts, tempo mark, signatures and the notes of its systems; each further page
// the paper and the next systems. A page of fewer than ten systems shows only their paper.
std::vector<plat::PicturePtr> RenderScorePages(const PageContent& content, const SheetLayout& layout = {});

}  // namespace kv
