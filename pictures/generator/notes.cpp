// Notes and rests of every duration code, the playing highlight, the accidental signs and
// the tempo mark. A note picture is seen through a 15 × 35 note control whose top edge is
// the note's staff row: the head sits 18 pixels down in every picture. The note control
// paints the accidental sign at its left edge and the velocity digit from x 7 on, on the
// side of the head away from the stem (score/velocity_digit.h), so the head stands right of
// the sign, the stem at its right going up (flags beyond it) or at its left going down, and
// the right-hand column beyond the head stays free on the other side for the digit. Rests
// are placed with the staff's middle line 8 pixels down.

#include <QPainterPath>

#include "art.h"
#include "glyphs.h"

namespace {

using glyph::Head;

constexpr double kHeadX = 9.0, kHeadY = 18.5;  // the head's centre, the same in all 32 notes
constexpr double kHeadW = 6.2, kHeadH = 4.8;
constexpr double kStemUpX = 11.6, kStemDownX = 6.4;  // one-pixel columns at the head's sides
constexpr double kFlagLength = 3.2;                  // flags reach to the frame's right edge
constexpr double kRestMiddle = 8.5;  // the middle staff line in a rest picture
constexpr double kSpace = 6.0;       // staff space

// What each duration code looks like.
struct Duration {
    char code;
    Head head;
    bool stem;
    int flags;
    int dots;
    bool triplet;
};
constexpr Duration kDurations[16] = {
    {'0', Head::Whole, false, 0, 0, false},  {'1', Head::Open, true, 0, 1, false},
    {'2', Head::Open, true, 0, 0, false},    {'3', Head::Filled, true, 0, 1, false},
    {'4', Head::Filled, true, 0, 0, false},  {'5', Head::Filled, true, 1, 2, false},
    {'6', Head::Filled, true, 1, 1, false},  {'7', Head::Filled, true, 0, 0, true},
    {'8', Head::Filled, true, 1, 0, false},  {'9', Head::Filled, true, 2, 1, false},
    {'A', Head::Filled, true, 1, 0, true},   {'B', Head::Filled, true, 2, 0, false},
    {'C', Head::Filled, true, 2, 0, true},   {'D', Head::Filled, true, 3, 0, false},
    {'E', Head::Filled, true, 3, 0, true},   {'F', Head::Filled, true, 4, 0, false}};

void Dots(QPainter& p, double x, double y, int count) {
    p.setPen(Qt::NoPen);
    p.setBrush(art::kInk);
    const double r = count > 1 ? 0.75 : 1.0;
    for (int i = 0; i < count; ++i) p.drawEllipse(QPointF(x + i * 1.75, y), r, r);
}

// Flags of an eighth and shorter: one or two as curved flags; three and four as short
// slanting strokes set apart so that each can be counted.
void NoteFlags(QPainter& p, QPointF tip, int count, bool up) {
    if (count <= 2) {
        glyph::Flags(p, tip, count, up, 3.6, kFlagLength, art::kInk);
        return;
    }
    const double dir = up ? 1 : -1;
    const double spacing = count == 3 ? 3.4 : 2.9;
    p.setPen(QPen(art::kInk, 1.25, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < count; ++i) {
        const QPointF a(tip.x(), tip.y() + dir * (0.6 + i * spacing));
        p.drawLine(a, a + QPointF(kFlagLength, dir * 1.9));
    }
}

void Triplet(QPainter& p, QRectF box) { glyph::Digits(p, box, "3", 7.5, art::kInk, true); }

QImage Note(const Duration& d, bool up) {
    QImage image = art::Canvas(15, 35);
    QPainter p(&image);
    art::Smooth(p);
    if (d.head == Head::Whole)
        glyph::NoteHead(p, {kHeadX, kHeadY}, 7.0, 5.0, Head::Whole, art::kInk);
    else if (d.head == Head::Open)
        glyph::NoteHead(p, {kHeadX, kHeadY}, 6.8, 5.0, d.head, art::kInk);
    else
        glyph::NoteHead(p, {kHeadX, kHeadY}, kHeadW, kHeadH, d.head, art::kInk);
    if (d.stem) {
        QPen stem(art::kInk, 1.0);
        stem.setCapStyle(Qt::FlatCap);
        p.setPen(stem);
        if (up) {
            const double top = d.flags >= 3 ? 0.5 : 1.5;
            p.drawLine(QPointF(kStemUpX, kHeadY - 0.8), QPointF(kStemUpX, top));
            NoteFlags(p, {kStemUpX - 0.5, top}, d.flags, true);
        } else {
            const double bottom = 34.5;
            p.drawLine(QPointF(kStemDownX, kHeadY + 0.8), QPointF(kStemDownX, bottom));
            NoteFlags(p, {kStemDownX + 0.5, bottom}, d.flags, false);
        }
    }
    // Dots stand in the space beside the head, a little above its centre.
    if (d.dots) Dots(p, d.dots == 2 ? 12.6 : 13.4, kHeadY - 1.5, d.dots);
    // The triplet mark stands in the top-left corner, above the sign and clear of the digit.
    if (d.triplet) Triplet(p, QRectF(0.0, 0.0, 6.0, 8.0));
    p.end();
    return art::TransparentShape(image);
}

// The rest stroke of an eighth and shorter: `blobs` blobs on a slanting stem.
void FlagRest(QPainter& p, int blobs) {
    const double spacing = blobs >= 4 ? 5.2 : kSpace;
    const double first = blobs >= 3 ? 2.5 : 5.5;
    const double top = first - 1.4;
    const double bottom = first + spacing * (blobs - 1) + 8.5;
    const double slope = 0.30;  // x lost per pixel down
    const double topX = 10.6;
    p.setPen(QPen(art::kInk, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(topX, top), QPointF(topX - slope * (bottom - top), bottom));
    for (int i = 0; i < blobs; ++i) {
        const double y = first + i * spacing;
        const double stemX = topX - slope * (y - 1.0 - top);
        const QPointF blob(stemX - 4.6, y + 0.2);
        p.setPen(Qt::NoPen);
        p.setBrush(art::kInk);
        p.drawEllipse(blob, 1.55, 1.45);
        QPainterPath hook(blob + QPointF(0.6, 1.2));
        hook.cubicTo(blob + QPointF(2.2, 1.9), QPointF(stemX - 1.0, y + 0.8), QPointF(stemX, y - 1.0));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(art::kInk, 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(hook);
    }
}

void QuarterRest(QPainter& p) {
    QPen thin(art::kInk, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(thin);
    p.drawLine(QPointF(6.6, 0.8), QPointF(10.0, 4.9));
    p.setPen(QPen(art::kInk, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.6, 5.3), QPointF(7.4, 8.2));
    p.setPen(thin);
    p.drawLine(QPointF(7.4, 8.2), QPointF(10.2, 12.1));
    QPainterPath hook(QPointF(10.2, 12.1));
    hook.cubicTo(QPointF(7.0, 10.7), QPointF(5.2, 13.8), QPointF(8.4, 17.0));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(art::kInk, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(hook);
}

QImage Rest(const Duration& d) {
    QImage image = art::Canvas(15, 35);
    QPainter p(&image);
    art::Smooth(p);
    p.setPen(Qt::NoPen);
    p.setBrush(art::kInk);
    const double line2 = kRestMiddle - kSpace;  // the second line from the top
    if (d.head == Head::Whole) {
        p.drawRect(QRectF(3.5, line2 - 0.5, 8.0, 3.5));  // hangs from the line
    } else if (d.head == Head::Open) {
        p.drawRect(QRectF(3.5, kRestMiddle - 3.0, 8.0, 3.5));  // sits on the middle line
    } else if (d.flags == 0) {
        QuarterRest(p);
    } else {
        FlagRest(p, d.flags);
    }
    if (d.dots) Dots(p, d.dots == 2 ? 11.8 : 12.8, kRestMiddle - kSpace / 2, d.dots);
    if (d.triplet) Triplet(p, QRectF(8.0, 24.0, 6.0, 8.0));
    p.end();
    return art::TransparentShape(image);
}

QImage Highlight() {
    QImage image = art::Canvas(15, 35);
    QPainter p(&image);
    art::Smooth(p);
    p.translate(kHeadX, kHeadY);
    p.rotate(-22);
    p.setPen(QPen(QColor(255, 150, 40), 1.2));
    p.setBrush(QColor(230, 50, 30));
    p.drawEllipse(QPointF(0, 0), 5.0, 3.8);
    p.end();
    return art::TransparentShape(image);
}

QImage Sign(const glyph::PixelGlyph& sign, int left) {
    QImage image = art::Canvas(6, 24);
    // The sign picture is painted 6 pixels below the note's top: its centre meets the head.
    glyph::DrawPixelGlyph(image, sign, left, static_cast<int>(kHeadY - 6.0), art::kInk);
    return art::TransparentShape(image);
}

QImage TempoMark() {
    QImage image = art::Canvas(18, 18);
    QPainter p(&image);
    art::Smooth(p);
    glyph::NoteHead(p, {4.8, 13.6}, 6.0, 4.4, Head::Filled, art::kInk);
    p.setPen(QPen(art::kInk, 1.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(7.5, 13.0), QPointF(7.5, 1.5));
    p.drawLine(QPointF(11.0, 8.5), QPointF(17.0, 8.5));
    p.drawLine(QPointF(11.0, 12.5), QPointF(17.0, 12.5));
    p.end();
    return art::TransparentShape(image);
}

}  // namespace

void DrawNotePictures(art::Registry& out) {
    for (const Duration& d : kDurations) {
        out.Add(QString("n%1").arg(d.code), Note(d, true));
        out.Add(QString("u%1").arg(d.code), Note(d, false));
        out.Add(QString("r%1").arg(d.code), Rest(d));
    }
    out.Add("nOn", Highlight());
    out.Add("Sh", Sign(glyph::kNarrowSharp, 0));  // a pixel clear of the head
    out.Add("Fl", Sign(glyph::kFlat, 0));
    out.Add("Nt", Sign(glyph::kNatural, 1));
    out.Add("Te", TempoMark());
}
