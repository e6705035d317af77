// Body styles 0, 9 and 10: the keyboard stage under its spotlights, the abbey on its island
// in the tidal bay at dusk, and the white mausoleum beyond its reflecting pool at dawn.

#include <cmath>

#include "scene_kit.h"
#include "scenes.h"

namespace {

using namespace scene;

// An onion dome standing on `base`, `w` wide, with its finial.
void Onion(QPainter& p, double cx, double base, double w, double h, const QColor& c) {
    // The foot is only 0.84 w wide. The control points at 0.62 w pull each side out to about half
    // of w, and that bulge makes the dome about w wide.
    QPainterPath dome(QPointF(cx - w * 0.42, base));
    dome.cubicTo(QPointF(cx - w * 0.62, base - h * 0.45), QPointF(cx - w * 0.42, base - h * 0.72),
                 QPointF(cx - w * 0.08, base - h * 0.9));
    // Both small curves have their control point on the axis, so they arrive upright at base - h
    // and close in a needle tip.
    dome.quadTo(QPointF(cx, base - h * 0.97), QPointF(cx, base - h));
    dome.quadTo(QPointF(cx, base - h * 0.97), QPointF(cx + w * 0.08, base - h * 0.9));
    dome.cubicTo(QPointF(cx + w * 0.42, base - h * 0.72), QPointF(cx + w * 0.62, base - h * 0.45),
                 QPointF(cx + w * 0.42, base));
    dome.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(dome);
    // The finial adds a quarter of h above the tip, so leave 1.25 h of room. Its pen stays set on
    // return.
    p.setPen(QPen(QColor(200, 170, 90), std::max(1.5, w * 0.03)));
    p.drawLine(QPointF(cx, base - h), QPointF(cx, base - h - h * 0.25));
}

// Gives the outline only; the caller chooses pen and brush. x is the left edge and top the tip.
// The straight sides end 0.6 w below the tip, so base must lie lower than that: with w 84 and top
// 286 they end at 336.4, above base 410.
QPainterPath PointedArch(double x, double w, double top, double base) {
    QPainterPath a(QPointF(x, base));
    a.lineTo(QPointF(x, top + w * 0.6));
    a.quadTo(QPointF(x, top + w * 0.15), QPointF(x + w / 2, top));
    a.quadTo(QPointF(x + w, top + w * 0.15), QPointF(x + w, top + w * 0.6));
    a.lineTo(QPointF(x + w, base));
    a.closeSubpath();
    return a;
}

// x is the centre line. The cap and dome rise above `top`: with top 196 and w 20 the cap reaches
// 180, the dome 158 and the finial 152.5.
void Minaret(QPainter& p, double x, double base, double top, double w, const QColor& marble, const QColor& line) {
    QPainterPath shaft(QPointF(x - w / 2, base));
    shaft.lineTo(QPointF(x - w * 0.38, top));
    shaft.lineTo(QPointF(x + w * 0.38, top));
    shaft.lineTo(QPointF(x + w / 2, base));
    shaft.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(marble);
    p.drawPath(shaft);
    for (double t : {0.3, 0.6, 0.9}) {
        // Balconies sit at fractions of the height. From base 410 to top 196 they fall at 345.8,
        // 281.6 and 217.4, painted after the shaft so they cross it.
        const double y = base - (base - top) * t;
        Block(p, QRectF(x - w * 0.7, y - 4, w * 1.4, 5), marble, line);
    }
    Block(p, QRectF(x - w * 0.5, top - 16, w, 16), marble, line);
    Onion(p, x, top - 16, w * 1.2, w * 1.1, marble);
}

// Keys of a keyboard seen from the front, `count` white keys from x0, each `w` wide.
void KeyRow(QPainter& p, double x0, double y, int count, double w, double h) {
    for (int i = 0; i < count; ++i) {
        QLinearGradient g(0, y, 0, y + h);
        g.setColorAt(0, QColor(236, 232, 222));
        g.setColorAt(1, QColor(200, 194, 180));
        p.setPen(QPen(QColor(60, 56, 52), 1));
        p.setBrush(g);
        p.drawRect(QRectF(x0 + i * w, y, w, h));
    }
    // Black keys need a second pass, or the next white key would cover half of each.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(14, 14, 16));
    // A black key straddles the border between two white ones, so the last white key has none on
    // its right.
    for (int i = 0; i < count - 1; ++i) {
        // The row starts on C: after the third and seventh white keys, E and B, there is no black
        // key.
        const int n = i % 7;
        if (n == 2 || n == 6) continue;
        p.drawRect(QRectF(x0 + (i + 1) * w - w * 0.3, y, w * 0.6, h * 0.62));
    }
}

}  // namespace

// Paints from back to front: sky, beams, stars, staves and notes, then the floor, which covers the
// feet of the beams. The fixed seed makes the notes fall alike on each run.
QImage KeyboardStage() {
    QImage image = NewBody();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator rng(1);
    Gradient(p, QRectF(0, 0, kWidth, kHeight), {{0, QColor(14, 10, 30)}, {0.6, QColor(34, 18, 48)}, {1, QColor(8, 6, 14)}});
    // Spotlights falling on the stage.
    for (double x : {260.0, 760.0, 1290.0}) {
        QPainterPath cone(QPointF(x - 30, 0));
        cone.lineTo(QPointF(x + 30, 0));
        cone.lineTo(QPointF(x + 240, kHeight));
        cone.lineTo(QPointF(x - 240, kHeight));
        cone.closeSubpath();
        QLinearGradient g(0, 0, 0, kHeight);
        g.setColorAt(0, QColor(255, 236, 190, 70));
        g.setColorAt(1, QColor(255, 236, 190, 8));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(cone);
        Glow(p, QPointF(x, 0), 70, QColor(255, 250, 230, 200), QColor(255, 220, 160, 80));
    }
    Stars(p, rng, QRectF(0, 0, kWidth, 300), 120);
    // Golden staves sweeping across the body, notes riding on them.
    const QColor gold(226, 186, 90, 170);
    for (int line = 0; line < 5; ++line) {
        QPainterPath staff;
        for (double x = 0; x <= kWidth; x += 10) {
            const double y = 300 + line * 9 + 70 * std::sin(x / 260.0) + 20 * std::sin(x / 97.0);
            // The first point must be a move, since a line added to an empty path would start at
            // (0, 0).
            x == 0 ? staff.moveTo(x, y) : staff.lineTo(x, y);
        }
        p.setPen(QPen(gold, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(staff);
    }
    for (double x = 70; x < kWidth; x += 95) {
        const double y = 300 + 18 + 70 * std::sin(x / 260.0) + 20 * std::sin(x / 97.0) - rng.bounded(30.0) + 10;
        // Only the head is tilted; restoring before the stem is drawn keeps the stem upright.
        p.save();
        p.translate(x, y);
        p.rotate(-20);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 214, 120, 220));
        p.drawEllipse(QPointF(0, 0), 7, 5);
        p.restore();
        p.setPen(QPen(QColor(250, 214, 120, 220), 2));
        p.drawLine(QPointF(x + 6, y - 1), QPointF(x + 6, y - 34));
        // x runs 70, 165, 260 and so on, even and odd in turn, so every second note gets a flag.
        if (static_cast<int>(x) % 2) p.drawLine(QPointF(x + 6, y - 34), QPointF(x + 16, y - 22));
    }
    // The stage floor, polished, with a keyboard along its front.
    Gradient(p, QRectF(0, 560, kWidth, 110), {{0, QColor(40, 22, 30)}, {1, QColor(14, 8, 12)}});
    // 64 keys of 24 pixels make 1536, enough to run past the right edge of the 1520-pixel body.
    KeyRow(p, 0, 620, 64, 24, 50);
    p.end();
    Finish(image, QColor(226, 186, 90), QColor(244, 236, 214));
    return image;
}

// The waterline is y 440: the sky, the rock and the rampart end there, and Water and Reflect are
// given the same value, so move them together.
QImage MontSaintMichel() {
    QImage image = NewBody();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator rng(909);
    Gradient(p, QRectF(0, 0, kWidth, 440), {{0, QColor(26, 34, 86)}, {0.6, QColor(150, 100, 140)}, {1, QColor(250, 160, 110)}});
    Stars(p, rng, QRectF(0, 0, kWidth, 160), 90);
    Glow(p, QPointF(300, 110), 40, QColor(250, 246, 220), QColor(250, 240, 200, 60));
    Clouds(p, rng, QRectF(0, 200, kWidth, 140), 8, QColor(250, 170, 150, 80));
    Ridge(p, {{0, 428}, {400, 420}, {900, 424}, {1520, 418}}, QColor(90, 70, 100));
    // The rock, its ramparts and houses, the abbey and its spire.
    const QColor rock(84, 70, 80), wall(150, 126, 120), roof(60, 56, 70), lit(255, 210, 130);
    QPainterPath mount(QPointF(1000, 440));
    mount.cubicTo(QPointF(1100, 420), QPointF(1140, 330), QPointF(1200, 300));
    mount.cubicTo(QPointF(1240, 250), QPointF(1300, 250), QPointF(1340, 290));
    mount.cubicTo(QPointF(1400, 330), QPointF(1430, 400), QPointF(1500, 440));
    mount.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(rock);
    p.drawPath(mount);
    Block(p, QRectF(1020, 396, 470, 44), wall);
    // The towers stand 12 pixels above the rampart and share its foot at 440.
    for (double x = 1020; x < 1490; x += 70) Block(p, QRectF(x, 384, 22, 56), wall.lighter(108));
    for (double x = 1040; x < 1470; x += 24) {
        // Roofs climb towards x 1260: the base height is 380 at x 1040 and about 331 at x 1256.
        // Even with the random drop, top stays under 390, so each house keeps some height above
        // the wall at 396.
        const double top = 330 + 50 * std::abs(x - 1260) / 220 + rng.bounded(10.0);
        Block(p, QRectF(x, top, 20, 396 - top), wall.darker(105));
        // Eaves jut out 2 pixels on each side, which closes the 4-pixel gap between houses.
        QPainterPath r(QPointF(x - 2, top));
        r.lineTo(QPointF(x + 10, top - 12));
        r.lineTo(QPointF(x + 22, top));
        r.closeSubpath();
        p.setBrush(roof);
        p.drawPath(r);
        Windows(p, x + 6, top + 8, 1, 0, 6, 8, lit, wall, false);
    }
    // Hall, roof, tower and spire are all centred on x 1265, each overlapping the part below it to
    // leave no gap.
    Block(p, QRectF(1190, 210, 150, 90), wall.lighter(110));
    Windows(p, 1200, 230, 6, 23, 10, 34, lit, wall.lighter(110), true);
    QPainterPath abbeyRoof(QPointF(1184, 212));
    abbeyRoof.lineTo(QPointF(1265, 176));
    abbeyRoof.lineTo(QPointF(1346, 212));
    abbeyRoof.closeSubpath();
    p.setBrush(roof);
    p.drawPath(abbeyRoof);
    // The tower goes down to 190, below the roof's slope at its sides (about 183), so it hides the
    // ridge and appears to stand on it.
    Block(p, QRectF(1250, 130, 30, 60), wall.lighter(110));
    QPainterPath spire(QPointF(1248, 132));
    spire.lineTo(QPointF(1265, 34));
    spire.lineTo(QPointF(1282, 132));
    spire.closeSubpath();
    p.setBrush(roof);
    p.drawPath(spire);
    p.setBrush(QColor(240, 200, 80));
    p.drawEllipse(QPointF(1265, 28), 3, 6);
    // The bay at high tide, the mount mirrored in it, the causeway.
    Water(p, rng, 440, kHeight, QColor(40, 40, 80), QColor(200, 130, 120));
    p.end();
    // The scene must be complete and its painter closed before the image is mirrored. The causeway
    // comes afterwards with a second painter, so it lies over the reflection.
    Reflect(image, 440, 230, 0.55);
    QPainter q(&image);
    q.setRenderHint(QPainter::Antialiasing);
    q.setPen(QPen(QColor(70, 60, 70), 6));
    q.drawLine(QPointF(0, 520), QPointF(1050, 444));
    q.end();
    Finish(image, QColor(240, 170, 110), QColor(234, 228, 238));
    return image;
}

QImage TajMahal() {
    QImage image = NewBody();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator rng(1010);
    Gradient(p, QRectF(0, 0, kWidth, 450), {{0, QColor(120, 140, 210)}, {0.6, QColor(236, 180, 190)}, {1, QColor(252, 214, 180)}});
    Glow(p, QPointF(180, 400), 120, QColor(255, 240, 210), QColor(255, 190, 150, 90));
    Clouds(p, rng, QRectF(0, 80, kWidth, 160), 6, QColor(255, 220, 220, 110));
    const QColor marble(248, 244, 238), shade(220, 212, 206), inlay(170, 150, 140), red(170, 80, 60);
    // The red gateway far to the left, the gardens' walls.
    Block(p, QRectF(0, 390, 1000, 60), QColor(176, 96, 70));
    Windows(p, 10, 404, 24, 40, 14, 30, QColor(110, 50, 40), red.lighter(120), true);
    // The plinth, the mausoleum, its great arch, the dome and the four little domes.
    const double cx = 1250;
    Block(p, QRectF(990, 410, 520, 40), marble, shade);
    Block(p, QRectF(cx - 140, 270, 280, 140), marble);
    Block(p, QRectF(cx - 140, 270, 30, 140), shade);
    Block(p, QRectF(cx + 110, 270, 30, 140), shade);
    p.setBrush(QColor(196, 186, 186));
    p.drawPath(PointedArch(cx - 42, 84, 286, 410));
    p.setBrush(inlay);
    // The x values are left edges, so -100 and +66 mirror each other for arches 34 wide.
    for (double x : {cx - 100, cx + 66})
        for (double y : {290.0, 350.0}) p.drawPath(PointedArch(x, 34, y, y + 50));
    Block(p, QRectF(cx - 60, 246, 120, 26), marble);
    // The dome's foot, about 160 wide, overhangs the 120-wide drum and starts 4 pixels below its
    // top, hiding the upper edge.
    Onion(p, cx, 250, 190, 150, marble);
    for (double dx : {-112.0, 112.0}) {
        Block(p, QRectF(cx + dx - 18, 244, 36, 28), marble, shade);
        Onion(p, cx + dx, 246, 42, 36, marble);
    }
    Minaret(p, 1020, 410, 196, 20, marble, shade);
    Minaret(p, 1480, 410, 196, 20, marble, shade);
    // The long pool with its fountains, cypresses along it.
    Gradient(p, QRectF(0, 450, kWidth, 220), {{0, QColor(96, 140, 80)}, {1, QColor(60, 100, 50)}});
    // Walk and pool widen towards the viewer, from 140 to 520 and from 72 to 300. The pool is
    // painted second, leaving the walk as its border.
    QPainterPath walk(QPointF(cx - 70, 450));
    walk.lineTo(QPointF(cx + 70, 450));
    walk.lineTo(QPointF(cx + 260, kHeight));
    walk.lineTo(QPointF(cx - 260, kHeight));
    walk.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 214, 196));
    p.drawPath(walk);
    QPainterPath pool(QPointF(cx - 36, 450));
    pool.lineTo(QPointF(cx + 36, 450));
    pool.lineTo(QPointF(cx + 150, kHeight));
    pool.lineTo(QPointF(cx - 150, kHeight));
    pool.closeSubpath();
    p.setBrush(QColor(140, 170, 210));
    p.drawPath(pool);
    for (double t = 0.05; t < 1; t += 0.12) {
        // Squaring t crowds the rows towards the horizon for depth. The eight pairs go from far to
        // near, so nearer trees cover farther ones: at t 0.05 y is about 450.6 and half 51, at t
        // 0.89 about 624 and 236.
        const double y = 450 + t * t * (kHeight - 450), half = 40 + t * 220;
        Cypress(p, QPointF(cx - half, y), 30 + t * 90, QColor(30, 70, 40));
        Cypress(p, QPointF(cx + half, y), 30 + t * 90, QColor(30, 70, 40));
    }
    for (double x : {40.0, 100.0, 160.0}) Cypress(p, QPointF(x, 470), 120, QColor(34, 74, 44));
    p.end();
    Finish(image, QColor(236, 200, 170), QColor(246, 236, 232));
    return image;
}
