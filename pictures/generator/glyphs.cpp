/*
 * Paints musical symbols at a position and size the caller gives, in two ways. The clefs, note
 * heads, flags and digits go through a QPainter as curves, ellipses or text, and each of these
 * functions saves the painter's state first and restores it last, so the caller's pen, brush, font
 * and transform survive. The accidentals are tables of text rows that DrawPixelGlyph stamps
 * straight into a QImage. Nothing here switches antialiasing on; that setting comes with the
 * caller's painter.
 */
#include "glyphs.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>

#include <cmath>
#include <cstring>

namespace glyph {

namespace {

QPen Pen(const QColor& ink, double width) {
    QPen pen(ink, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

}  // namespace

// The control points are in staff spaces from the G line, with y growing downwards: with s 7 and
// the anchor at (46, 171.5), the tip at (0.30, -4.55) lands on (48.1, 139.65). Both strokes start
// from that tip, so it has to be moved in both paths together.
void TrebleClef(QPainter& p, QPointF g, double s, const QColor& ink) {
    auto at = [&](double x, double y) { return QPointF(g.x() + x * s, g.y() + y * s); };
    // From the tip down round the big bowl into the curl about the G line.
    QPainterPath bowl(at(0.30, -4.55));
    bowl.cubicTo(at(0.85, -4.05), at(0.60, -3.20), at(-0.05, -2.65));
    bowl.cubicTo(at(-0.75, -2.05), at(-1.10, -1.25), at(-0.98, -0.45));
    bowl.cubicTo(at(-0.85, 0.35), at(-0.20, 0.80), at(0.38, 0.68));
    bowl.cubicTo(at(0.95, 0.55), at(1.05, -0.30), at(0.58, -0.72));
    bowl.cubicTo(at(0.15, -1.05), at(-0.52, -0.78), at(-0.46, -0.15));
    bowl.cubicTo(at(-0.42, 0.18), at(-0.12, 0.30), at(0.05, 0.26));
    // From the tip down the spine to the hook.
    QPainterPath spine(at(0.30, -4.55));
    spine.cubicTo(at(-0.08, -4.15), at(-0.08, -3.60), at(-0.02, -3.00));
    spine.lineTo(at(0.22, 2.15));
    spine.cubicTo(at(0.28, 2.80), at(-0.22, 3.05), at(-0.50, 2.62));
    p.save();
    // The two paths are open strokes; with a brush set, drawPath would also fill the area they
    // enclose.
    p.setBrush(Qt::NoBrush);
    p.setPen(Pen(ink, 0.20 * s));
    p.drawPath(spine);
    p.setPen(Pen(ink, 0.30 * s));
    p.drawPath(bowl);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // The ball that ends the hook is wide enough to cover the end of the spine's stroke.
    p.drawEllipse(at(-0.42, 2.48), 0.30 * s, 0.30 * s);
    p.restore();
}

void BassClef(QPainter& p, QPointF f, double s, const QColor& ink) {
    auto at = [&](double x, double y) { return QPointF(f.x() + x * s, f.y() + y * s); };
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(at(0.0, 0.0), 0.36 * s, 0.36 * s);
    // The arc over the F line, thick on its right, thinning into the tail.
    QPainterPath arc(at(-0.30, -0.12));
    // The first two curves follow the arc's outer edge to the tip of the tail and the last two
    // come back along its inner edge to the starting point, so the outline closes and the gap
    // between the edges is the visible thickness.
    arc.cubicTo(at(-0.25, -0.95), at(0.70, -1.25), at(1.15, -0.75));
    arc.cubicTo(at(1.65, -0.15), at(1.35, 1.20), at(-0.30, 2.05));
    arc.cubicTo(at(1.00, 1.10), at(1.15, 0.10), at(0.95, -0.45));
    arc.cubicTo(at(0.75, -0.95), at(0.05, -0.95), at(-0.30, -0.12));
    p.drawPath(arc);
    p.drawEllipse(at(1.85, -0.50), 0.17 * s, 0.17 * s);
    p.drawEllipse(at(1.85, 0.50), 0.17 * s, 0.17 * s);
    p.restore();
}

// Accidentals pixel for pixel: one-pixel upright strokes and two-pixel heavy strokes (a
// sharp's and a natural's bars, a flat's bowl), each bar rising a pixel to the right.
const PixelGlyph kSharp = {7, {"....X.",
                               ".X..X.",
                               ".X..X.",
                               ".X.XXX",
                               "XXXXXX",
                               "XXX.X.",
                               ".X..X.",
                               ".X..X.",
                               ".X.XXX",
                               "XXXXXX",
                               "XXX.X.",
                               ".X..X.",
                               ".X..X.",
                               ".X..X.",
                               ".X..X.",
                               ".X...."}};
// Five columns where kSharp has six, with the same sixteen rows and centre, so both stand at the
// same height.
const PixelGlyph kNarrowSharp = {7, {"...X.",
                                     ".X.X.",
                                     ".X.X.",
                                     ".X.XX",
                                     "XXXXX",
                                     "XXXX.",
                                     ".X.X.",
                                     ".X.X.",
                                     ".X.XX",
                                     "XXXXX",
                                     "XXXX.",
                                     ".X.X.",
                                     ".X.X.",
                                     ".X.X.",
                                     ".X.X.",
                                     ".X..."}};
const PixelGlyph kFlat = {9, {"X....", "X....", "X....", "X....", "X....", "X....",
                              "X.XX.",
                              "XX.XX",
                              "X..XX",
                              "X.XXX",
                              "XXXX.",
                              "XXX.."}};
const PixelGlyph kNarrowFlat = {9, {"X...", "X...", "X...", "X...", "X...", "X...",
                                    "XXX.",
                                    "X.XX",
                                    "X.XX",
                                    "X.XX",
                                    "XXX.",
                                    "XX.."}};
const PixelGlyph kNatural = {7, {"X...", "X...", "X...", "X...",
                                 "X..X",
                                 "XXXX",
                                 "XX.X",
                                 "X..X",
                                 "X.XX",
                                 "XXXX",
                                 "XX.X",
                                 "...X", "...X", "...X", "...X"}};

// The first row speaks for all, so a glyph needs at least one row and rows of equal length.
int PixelGlyph::Width() const { return static_cast<int>(std::strlen(rows.front())); }

// The row g.centre lands on `centreRow`: a flat, with centre 9, drawn at centre row 12 fills rows
// 3 to 14. Pixels outside the image are skipped, so a sign may hang over an edge, and places
// without an X keep what was there.
void DrawPixelGlyph(QImage& image, const PixelGlyph& g, int left, int centreRow, const QColor& ink) {
    for (int r = 0; r < static_cast<int>(g.rows.size()); ++r)
        for (int c = 0; g.rows[r][c]; ++c) {
            const int x = left + c, y = centreRow - g.centre + r;
            if (g.rows[r][c] == 'X' && image.rect().contains(x, y)) image.setPixelColor(x, y, ink);
        }
}

// The shape is built about the origin after the move to `at`, so the tilt turns the head about its
// own centre; -22 degrees raises its right end.
void NoteHead(QPainter& p, QPointF at, double w, double h, Head head, const QColor& ink) {
    p.save();
    p.translate(at);
    if (head != Head::Whole) p.rotate(-22);
    QPainterPath outer;
    outer.addEllipse(QPointF(0, 0), w / 2, h / 2);
    if (head == Head::Filled) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPath(outer);
    } else {
        // The open heads: a ring, thick at its sides; the whole note's hole leans the other way.
        QPainterPath hole;
        if (head == Head::Whole) {
            QTransform t;
            t.rotate(50);
            hole.addEllipse(QPointF(0, 0), w * 0.24, h * 0.30);
            hole = t.map(hole);
        } else {
            hole.addEllipse(QPointF(0, 0), w * 0.36, h * 0.20);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        // The hole is cut out rather than painted over, so whatever lies behind an open head shows
        // through.
        p.drawPath(outer.subtracted(hole));
    }
    p.restore();
}

void Flags(QPainter& p, QPointF tip, int count, bool up, double spacing, double length, const QColor& ink) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    const double dir = up ? 1 : -1;  // flags hang down from an up stem, rise from a down stem
    for (int i = 0; i < count; ++i) {
        const QPointF a(tip.x(), tip.y() + dir * i * spacing);
        QPainterPath flag(a);
        flag.cubicTo(a + QPointF(length * 0.15, dir * spacing * 0.9), a + QPointF(length * 1.05, dir * spacing * 1.2),
                     a + QPointF(length * 0.85, dir * spacing * 2.6));
        flag.cubicTo(a + QPointF(length * 0.80, dir * spacing * 1.7), a + QPointF(length * 0.35, dir * spacing * 1.35),
                     a + QPointF(0, dir * spacing * 1.25));
        flag.closeSubpath();
        p.drawPath(flag);
    }
    p.restore();
}

void Digits(QPainter& p, const QRectF& box, const QString& text, double pixels, const QColor& ink, bool bold,
            double stretch) {
    p.save();
    QFont font("DejaVu Serif");
    // QFont wants whole pixels above zero, so the size is rounded, 7.5 to 8, and kept at 1 or
    // more.
    font.setPixelSize(std::max(1, static_cast<int>(pixels + 0.5)));
    font.setBold(bold);
    font.setStretch(static_cast<int>(stretch * 100));
    p.setFont(font);
    p.setPen(ink);
    QFontMetricsF fm(font);
    const QRectF inked = fm.tightBoundingRect(text);
    // Centre the digits' ink, not their line box.
    const double x = box.center().x() - inked.center().x();
    // The tight rectangle is measured from the text's origin on the baseline: ink from -8 to 0 in
    // a box centred on y 28 puts the baseline at 32.
    const double y = box.center().y() - inked.center().y();
    p.drawText(QPointF(x, y), text);
    p.restore();
}

}  // namespace glyph
