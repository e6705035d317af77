// The staff: the head (76 × 198 at window 45, 60), the two long sheets under the notes
// (sheet point (s, t) is window point (120 + s, 60 + t) at scroll 0), the end of the staff
// (10 × 198 at window 988, 60), and the printed page (855 × 1210, ten systems of five bars;
// printing writes each system's bar number over it).
// Every staff line lies where a note of its row shows its head: window y 75 + 3r for row r.

#include <QPainterPath>

#include "art.h"
#include "glyphs.h"

namespace {

constexpr int kSpace = 6;
constexpr int kTrebleRows[5] = {19, 21, 23, 25, 27};  // F5 D5 B4 G4 E4
constexpr int kBassRows[5] = {31, 33, 35, 37, 39};    // A3 F3 D3 B2 G2
constexpr int kTrebleG = 25, kBassF = 33, kMiddleC = 29;
constexpr int kBar = 144;
constexpr int kSheetWidth = 10374;  // the scroll bar's 9504 plus the 870 drawn

// Pixel row of staff row r in a picture whose top is at window y `top`.
constexpr int Line(int row, int top) { return 75 + 3 * row - top; }

void StaffLines(QPainter& p, int x0, int x1, int top) {
    for (int r : kTrebleRows) p.fillRect(x0, Line(r, top), x1 - x0, 1, art::kStaffLine);
    for (int r : kBassRows) p.fillRect(x0, Line(r, top), x1 - x0, 1, art::kStaffLine);
}

// A vertical line through both staves, `width` pixels from column x.
void SystemLine(QPainter& p, int x, int width, int top) {
    const int y0 = Line(kTrebleRows[0], top), y1 = Line(kBassRows[4], top);
    p.fillRect(x, y0, width, y1 - y0 + 1, art::kStaffLine);
}

// Faint dotted lines where ledger lines would go: above, between and below the staves;
// the one of middle C a little stronger.
void LedgerGuides(QPainter& p, int x0, int x1, int top) {
    auto dotted = [&](int row, const QColor& guide, int dash) {
        const int y = Line(row, top);
        for (int x = x0 + 2; x < x1; x += 2 * dash) p.fillRect(x, y, dash, 1, guide);
    };
    const QColor faint(226, 221, 204);
    for (int r = 1; r <= 17; r += 2) dotted(r, faint, 2);
    dotted(kMiddleC, QColor(196, 188, 164), 3);
    for (int r = 41; r <= 51; r += 2) dotted(r, faint, 2);
}

void Brace(QPainter& p, double x, int top) {
    const double y0 = Line(kTrebleRows[0], top), y1 = Line(kBassRows[4], top) + 1, mid = (y0 + y1) / 2;
    QPainterPath brace(QPointF(x + 4, y0));
    brace.cubicTo(QPointF(x - 1, y0 + 12), QPointF(x + 5, mid - 12), QPointF(x, mid));
    brace.cubicTo(QPointF(x + 5, mid + 12), QPointF(x - 1, y1 - 12), QPointF(x + 4, y1));
    brace.cubicTo(QPointF(x + 1, y1 - 12), QPointF(x + 7, mid + 10), QPointF(x + 1.2, mid));
    brace.cubicTo(QPointF(x + 7, mid - 10), QPointF(x + 1, y0 + 12), QPointF(x + 4, y0));
    p.setPen(Qt::NoPen);
    p.setBrush(art::kInk);
    p.drawPath(brace);
}

void Clefs(QPainter& p, double trebleX, double bassX, int top) {
    glyph::TrebleClef(p, QPointF(trebleX, Line(kTrebleG, top) + 0.5), kSpace, art::kInk);
    glyph::BassClef(p, QPointF(bassX, Line(kBassF, top) + 0.5), kSpace, art::kInk);
}

QImage Head() {
    QImage image = art::Filled(76, 198, art::kPaper);
    QPainter p(&image);
    art::Smooth(p);
    StaffLines(p, 8, 76, 60);
    SystemLine(p, 8, 1, 60);
    Brace(p, 2, 60);
    Clefs(p, 18, 13, 60);
    // Dark plates under the tempo's name and its number, which are written in cyan; the
    // tempo mark beside the number stays on the paper.
    p.setPen(QPen(QColor(70, 80, 110), 1.0));
    p.setBrush(QColor(20, 28, 48));
    p.drawRoundedRect(QRectF(1.5, 3.5, 67, 21), 4, 4);
    p.drawRoundedRect(QRectF(27.5, 27.5, 32, 18), 4, 4);
    p.end();
    return image;
}

// A long sheet, the same in every bar but the first; the beat marks under the staff show
// `beats` beats `spacing` apart from the bar's first note place. The staff paints the bar
// numbers of the bars in view over it.
QImage LongSheet(int beats, int spacing) {
    QImage image = art::Filled(kSheetWidth, 188, art::kPaper);
    QPainter p(&image);
    art::Smooth(p);
    LedgerGuides(p, 0, kSheetWidth, 60);
    StaffLines(p, 0, kSheetWidth, 60);
    const QColor mark(190, 180, 150);
    for (int bar = 0; bar * kBar < kSheetWidth; ++bar) {
        const int x = bar * kBar;
        if (bar > 0) SystemLine(p, x, 1, 60);
        for (int b = 0; b < beats; ++b) p.fillRect(x + 16 + 7 + b * spacing, 181, 2, 4, mark);
    }
    p.end();
    return image;
}

QImage StaffEnd() {
    QImage image = art::Filled(10, 198, art::kPaper);
    QPainter p(&image);
    art::Smooth(p);
    StaffLines(p, 0, 10, 60);
    SystemLine(p, 4, 1, 60);
    SystemLine(p, 6, 3, 60);
    // The repeat dots in the two middle spaces of each staff.
    p.setPen(Qt::NoPen);
    p.setBrush(art::kInk);
    for (int middle : {kTrebleRows[2], kBassRows[2]})
        for (int d : {-1, 1}) p.drawEllipse(QPointF(1.8, Line(middle, 60) + 0.5 + d * 3), 1.1, 1.1);
    p.end();
    return image;
}

QImage Page() {
    QImage image = art::Filled(855, 1210, QColor(255, 255, 255));
    QPainter p(&image);
    art::Smooth(p);
    p.fillRect(14, 56, 783, 1, QColor(200, 195, 180));
    for (int s = 0; s < 10; ++s) {
        // The page puts a note of window y Y at Y - 20 + 108 s.
        const int top = 20 - 108 * s;
        StaffLines(p, 14, 798, top);
        SystemLine(p, 14, 1, top);
        for (int b = 1; b <= 5; ++b) SystemLine(p, 77 + b * kBar, 1, top);
        Brace(p, 8, top);
        Clefs(p, 26, 21, top);
    }
    p.end();
    return image;
}

}  // namespace

void DrawStaffPictures(art::Registry& out) {
    out.Add("Sheet", Head());
    out.Add("Sheet1", LongSheet(4, 32));
    out.Add("Sheet2", LongSheet(3, 40));
    out.Add("Repeat", StaffEnd());
    out.Add("PSheet", Page());
}
