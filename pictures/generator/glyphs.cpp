#include "glyphs.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>

#include <cmath>

namespace glyph {

namespace {

QPen Pen(const QColor& ink, double width) {
    QPen pen(ink, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

}  // namespace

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
    p.setBrush(Qt::NoBrush);
    p.setPen(Pen(ink, 0.20 * s));
    p.drawPath(spine);
    p.setPen(Pen(ink, 0.30 * s));
    p.drawPath(bowl);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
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
    arc.cubicTo(at(-0.25, -0.95), at(0.70, -1.25), at(1.15, -0.75));
    arc.cubicTo(at(1.65, -0.15), at(1.35, 1.20), at(-0.30, 2.05));
    arc.cubicTo(at(1.00, 1.10), at(1.15, 0.10), at(0.95, -0.45));
    arc.cubicTo(at(0.75, -0.95), at(0.05, -0.95), at(-0.30, -0.12));
    p.drawPath(arc);
    p.drawEllipse(at(1.85, -0.50), 0.17 * s, 0.17 * s);
    p.drawEllipse(at(1.85, 0.50), 0.17 * s, 0.17 * s);
    p.restore();
}

// Column centre of a one-pixel stroke near x.
double Column(double x) { return std::floor(x) + 0.5; }

void Sharp(QPainter& p, QPointF c, double s, double w, const QColor& ink) {
    p.save();
    const int left = static_cast<int>(std::floor(c.x() - w * 0.25));
    const int gap = std::max(2, static_cast<int>(std::lround(w * 0.5)));
    const double xl = left + 0.5, xr = left + gap + 0.5;
    QPen stroke(ink, 1.0);
    stroke.setCapStyle(Qt::FlatCap);
    p.setPen(stroke);
    p.drawLine(QPointF(xl, c.y() - 1.20 * s), QPointF(xl, c.y() + 1.35 * s));
    p.drawLine(QPointF(xr, c.y() - 1.35 * s), QPointF(xr, c.y() + 1.20 * s));
    QPen bar(ink, std::max(1.6, 0.30 * s));
    bar.setCapStyle(Qt::FlatCap);
    p.setPen(bar);
    const double rise = 0.25 * s, x0 = xl - 1.0, x1 = xr + 1.0;
    for (double dy : {-0.45 * s, 0.45 * s})
        p.drawLine(QPointF(x0, c.y() + dy + rise / 2), QPointF(x1, c.y() + dy - rise / 2));
    p.restore();
}

void Flat(QPainter& p, QPointF c, double s, double w, const QColor& ink) {
    p.save();
    const double x = Column(c.x() - w / 2 + 0.5);
    QPen stroke(ink, 1.0);
    stroke.setCapStyle(Qt::FlatCap);
    p.setPen(stroke);
    p.drawLine(QPointF(x, c.y() - 1.9 * s), QPointF(x, c.y() + 0.6 * s));
    // The bowl: round and thick on its right, closing at the stem's foot.
    const double kx = w / 5.0, ky = s / 6.0;
    auto at = [&](double dx, double dy) { return QPointF(x + dx * kx, c.y() + dy * ky); };
    QPainterPath bowl(at(0, -2.0));
    bowl.cubicTo(at(2.0, -4.3), at(5.3, -3.4), at(3.7, -0.3));
    bowl.cubicTo(at(2.9, 1.2), at(1.4, 2.5), at(0, 3.6));
    bowl.lineTo(at(0, 2.1));
    bowl.cubicTo(at(1.0, 1.3), at(2.4, 0.1), at(2.4, -1.1));
    bowl.cubicTo(at(2.4, -2.3), at(1.2, -2.1), at(0, -0.7));
    bowl.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(bowl);
    p.restore();
}

void Natural(QPainter& p, QPointF c, double s, double w, const QColor& ink) {
    p.save();
    const int left = static_cast<int>(std::floor(c.x() - w * 0.3));
    const int gap = std::max(2, static_cast<int>(std::lround(w * 0.6)));
    const double xl = left + 0.5, xr = left + gap + 0.5;
    QPen stroke(ink, 1.0);
    stroke.setCapStyle(Qt::FlatCap);
    p.setPen(stroke);
    p.drawLine(QPointF(xl, c.y() - 1.35 * s), QPointF(xl, c.y() + 0.6 * s));
    p.drawLine(QPointF(xr, c.y() - 0.6 * s), QPointF(xr, c.y() + 1.35 * s));
    QPen bar(ink, std::max(1.6, 0.30 * s));
    bar.setCapStyle(Qt::FlatCap);
    p.setPen(bar);
    const double rise = 0.2 * s;
    for (double dy : {-0.42 * s, 0.42 * s})
        p.drawLine(QPointF(xl - 0.5, c.y() + dy + rise / 2), QPointF(xr + 0.5, c.y() + dy - rise / 2));
    p.restore();
}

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
    font.setPixelSize(std::max(1, static_cast<int>(pixels + 0.5)));
    font.setBold(bold);
    font.setStretch(static_cast<int>(stretch * 100));
    p.setFont(font);
    p.setPen(ink);
    QFontMetricsF fm(font);
    const QRectF inked = fm.tightBoundingRect(text);
    // Centre the digits' ink, not their line box.
    const double x = box.center().x() - inked.center().x();
    const double y = box.center().y() - inked.center().y();
    p.drawText(QPointF(x, y), text);
    p.restore();
}

}  // namespace glyph
