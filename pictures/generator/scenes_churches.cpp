// Body styles 5 to 8: the basilica of many spires and cranes in Barcelona, the stepped
// concrete church under the northern lights, the great dome over the colonnaded square,
// and the white pilgrimage church in its Alpine meadow.

#include <cmath>

#include "scene_kit.h"
#include "scenes.h"

namespace {

using namespace scene;

// A tapering spire pierced with openings, crowned with a coloured finial.
void Spire(QPainter& p, double x, double base, double top, double w, const QColor& stone, const QColor& finial) {
    // The outline climbs from the left foot to the tip and comes down as its mirror image. The
    // control points lie 45 and 12 percent of the height below the tip, which keeps the flanks
    // steep at the foot and draws them in near the top: with base 470 and top 24 they sit at about
    // y 225 and 78.
    QPainterPath spire(QPointF(x - w / 2, base));
    spire.cubicTo(QPointF(x - w / 2, top + (base - top) * 0.45), QPointF(x - w * 0.28, top + (base - top) * 0.12),
                  QPointF(x, top));
    spire.cubicTo(QPointF(x + w * 0.28, top + (base - top) * 0.12), QPointF(x + w / 2, top + (base - top) * 0.45),
                  QPointF(x + w / 2, base));
    spire.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(stone);
    p.drawPath(spire);
    // The shadow strip reaches x + 0.58 w, beyond the foot's edge at 0.5 w, and near the tip the
    // outer openings lie outside the stone, so both are clipped to the outline. The restore has to
    // come before the finial, which sits above the tip and would be cut off.
    p.save();
    p.setClipPath(spire);
    p.setBrush(stone.darker(125));
    p.drawRect(QRectF(x + w * 0.18, top, w * 0.4, base - top));
    p.setBrush(QColor(60, 46, 40));
    for (double y = top + 40; y < base - 20; y += 16)
        for (double dx : {-w * 0.22, 0.0, w * 0.22}) p.drawEllipse(QPointF(x + dx, y), w * 0.05, 4);
    p.restore();
    p.setBrush(finial);
    p.drawEllipse(QPointF(x, top - 6), w * 0.16, 10);
    p.setBrush(QColor(250, 250, 240));
    p.drawEllipse(QPointF(x, top - 14), w * 0.09, 5);
}

// The mast's legs stand 6 to either side of x. The arm reaches `jib` to the right and 0.3 times
// that to the left: for x 1010 and jib 190 it runs from 953 to 1200.
void Crane(QPainter& p, double x, double top, double base, double jib, const QColor& c) {
    p.setPen(QPen(c, 2));
    p.drawLine(QPointF(x - 6, base), QPointF(x - 6, top));
    p.drawLine(QPointF(x + 6, base), QPointF(x + 6, top));
    // Each step draws a diagonal and the rung at its upper end. The bound of top + 12 keeps that
    // rung from rising above the mast: from 470 to 70 the last pass starts at 86 and puts its rung
    // at 74.
    for (double y = base; y > top + 12; y -= 12) {
        p.drawLine(QPointF(x - 6, y), QPointF(x + 6, y - 12));
        p.drawLine(QPointF(x - 6, y - 12), QPointF(x + 6, y - 12));
    }
    p.drawLine(QPointF(x - jib * 0.3, top), QPointF(x + jib, top));
    p.drawLine(QPointF(x - jib * 0.3, top + 8), QPointF(x + jib, top + 8));
    for (double dx = -jib * 0.3; dx < jib; dx += 14) p.drawLine(QPointF(x + dx, top + 8), QPointF(x + dx + 14, top));
    p.drawLine(QPointF(x, top - 24), QPointF(x + jib, top));
    p.drawLine(QPointF(x, top - 24), QPointF(x - jib * 0.3, top));
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.drawLine(QPointF(x + jib * 0.7, top + 8), QPointF(x + jib * 0.7, top + 90));
    p.fillRect(QRectF(x - jib * 0.3 - 4, top + 2, 20, 14), QColor(80, 80, 80));
}

}  // namespace

// Paints from back to front, so the order of the steps is the depth of the scene: a later layer
// hides what it overlaps. The generator has a constant seed and its numbers are used in sequence,
// so one more draw ahead of the roofs changes their heights and tints too.
QImage SagradaFamilia() {
    QImage image = NewBody();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator rng(505);
    Gradient(p, QRectF(0, 0, kWidth, 480), {{0, QColor(40, 110, 190)}, {0.7, QColor(150, 196, 230)}, {1, QColor(250, 214, 170)}});
    Clouds(p, rng, QRectF(0, 40, 900, 200), 6, QColor(255, 255, 255, 170));
    // The city's roofs below the basilica.
    p.setPen(Qt::NoPen);
    // Heights run from 40 to just under 100; with 55 the wall starts at 415 and the roof strip
    // covers 411 to 417. Walls run on to 670, as the square later covers them from 470 down.
    for (double x = 0; x < kWidth; x += 46) {
        const double h = 40 + rng.bounded(60.0);
        Block(p, QRectF(x, 470 - h, 44, h + 200), QColor(226, 196, 160).darker(100 + rng.bounded(25)));
        Windows(p, x + 6, 480 - h, 3, 13, 6, 9, QColor(90, 80, 80), QColor(240, 220, 190), false);
        p.setBrush(QColor(186, 92, 58));
        p.drawRect(QRectF(x - 2, 466 - h, 48, 6));
    }
    const QColor stone(206, 184, 148);
    Crane(p, 1010, 70, 470, 190, QColor(236, 170, 40));
    const struct {
        double x, top, w;
        QColor finial;
    } kSpires[] = {{1090, 150, 46, QColor(214, 60, 50)},  {1150, 110, 50, QColor(240, 190, 40)},
                   {1320, 104, 50, QColor(214, 60, 50)},  {1380, 146, 46, QColor(240, 190, 40)},
                   {1200, 80, 56, QColor(70, 120, 200)},   {1270, 74, 56, QColor(70, 120, 200)},
                   {1440, 200, 40, QColor(214, 60, 50)},   {1030, 210, 40, QColor(240, 190, 40)}};
    // Table order is painting order. The inner spires come after their outer neighbours and cover
    // them where the feet overlap: the one at 1200 begins at 1172, while the one at 1150 reaches
    // 1175.
    for (const auto& s : kSpires) Spire(p, s.x, 470, s.top, s.w, stone, s.finial);
    Spire(p, 1236, 470, 24, 70, stone.lighter(106), QColor(240, 240, 230));
    p.setPen(QPen(QColor(250, 240, 200), 3));
    p.drawLine(QPointF(1236, -2), QPointF(1236, 12));
    p.drawLine(QPointF(1228, 5), QPointF(1244, 5));
    // The facade's portals and its pinnacles of carved stone.
    Block(p, QRectF(990, 330, 500, 140), stone.darker(108));
    p.setBrush(QColor(80, 60, 52));
    for (double x = 1030; x < 1460; x += 140) {
        QPainterPath portal(QPointF(x, 470));
        portal.lineTo(QPointF(x, 400));
        // The control point at 330 is not reached: the arch peaks half way to it, at y 365, and so
        // stays below the facade's upper edge.
        portal.quadTo(QPointF(x + 40, 330), QPointF(x + 80, 400));
        portal.lineTo(QPointF(x + 80, 470));
        portal.closeSubpath();
        p.drawPath(portal);
    }
    // Palms and the square in front.
    Gradient(p, QRectF(0, 470, kWidth, 200), {{0, QColor(214, 196, 160)}, {1, QColor(176, 156, 120)}});
    for (double x : {40.0, 110.0, 1410.0, 1480.0}) Palm(p, QPointF(x, 660), 170 + rng.bounded(30.0), QColor(40, 80, 40));
    // The painter must let go of the image before Finish works on it directly. The rim takes the
    // crane's colour.
    p.end();
    Finish(image, QColor(236, 170, 40), QColor(242, 232, 210));
    return image;
}

QImage Hallgrimskirkja() {
    QImage image = NewBody();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator rng(606);
    Gradient(p, QRectF(0, 0, kWidth, 480), {{0, QColor(4, 8, 26)}, {0.7, QColor(16, 38, 70)}, {1, QColor(40, 70, 100)}});
    Stars(p, rng, QRectF(0, 0, kWidth, 380), 420);
    // The northern lights: green curtains rippling across the sky.
    for (int band = 0; band < 3; ++band) {
        QPainterPath curtain;
        const double base = 150 + band * 60;
        curtain.moveTo(0, base);
        // The lower edge is traced from left to right and the upper one back again, which closes
        // into a ribbon. The edges cannot cross: the lower rises at most 58 above base, and the
        // upper comes down no further than 60 above it. Larger waves would need a larger gap than
        // 120.
        for (double x = 0; x <= kWidth; x += 20) curtain.lineTo(x, base + 40 * std::sin(x / 190.0 + band) + 18 * std::sin(x / 61.0));
        for (double x = kWidth; x >= 0; x -= 20)
            curtain.lineTo(x, base - 120 + 50 * std::sin(x / 230.0 + band * 2) + 10 * std::sin(x / 47.0));
        curtain.closeSubpath();
        // Clear at both ends and strongest at 0.6, which is 32 above base: the first band runs
        // from y 10 to 190 with its peak at 118. Folds reaching past either end stay clear, since
        // a gradient holds its end colour there.
        QLinearGradient g(0, base - 140, 0, base + 40);
        g.setColorAt(0, QColor(80, 60, 200, 0));
        g.setColorAt(0.6, QColor(60, 230, 150, 70 - band * 12));
        g.setColorAt(1, QColor(120, 255, 180, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(curtain);
    }
    // The mountain across the bay, snow on its shoulders, and the dark water.
    Ridge(p, {{0, 420}, {160, 372}, {380, 352}, {560, 380}, {760, 360}, {980, 400}, {1520, 410}}, QColor(36, 48, 70),
          QColor(200, 214, 230), 392);
    Water(p, rng, 420, 470, QColor(10, 22, 40), QColor(30, 50, 76));
    // The church: its tower rising from stepped wings like columns of basalt.
    const QColor concrete(206, 208, 212), side(160, 164, 172);
    const double cx = 1270, base = 480;
    // Steps grow from 90 high at the outside to 246 beside the tower. x is a column's left edge,
    // so the left side counts 7 - i and the right side 6 - i: the outermost start at 1106 and
    // 1418, and both wings reach 164 from cx.
    for (int i = 0; i < 7; ++i) {
        const double w = 16, h = 90 + i * 26;
        for (int s : {-1, 1}) {
            const double x = s < 0 ? cx - 52 - (7 - i) * w : cx + 52 + (6 - i) * w;
            Block(p, QRectF(x, base - h, w, h), s < 0 ? concrete : side);
            Block(p, QRectF(x + w - 2, base - h, 2, h), QColor(120, 124, 132));
        }
    }
    Block(p, QRectF(cx - 52, 150, 104, 330), concrete);
    QPainterPath steeple(QPointF(cx - 52, 152));
    steeple.lineTo(QPointF(cx, 30));
    steeple.lineTo(QPointF(cx + 52, 152));
    steeple.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(concrete);
    p.drawPath(steeple);
    for (double x = cx - 40; x < cx + 40; x += 16) Block(p, QRectF(x, 160, 3, 320), side);
    p.setBrush(QColor(240, 230, 180));
    p.drawEllipse(QPointF(cx, 190), 12, 12);
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.drawLine(QPointF(cx, 190), QPointF(cx, 182));
    p.drawLine(QPointF(cx, 190), QPointF(cx + 6, 190));
    p.setPen(QPen(concrete, 3));
    p.drawLine(QPointF(cx, 30), QPointF(cx, 8));
    p.drawLine(QPointF(cx - 7, 16), QPointF(cx + 7, 16));
    Glow(p, QPointF(cx, 470), 260, QColor(255, 240, 200, 40), QColor(255, 230, 180, 20));
    // Little houses with bright tin roofs and lit windows.
    const QColor kRoofs[] = {QColor(200, 40, 40), QColor(40, 90, 170), QColor(220, 180, 40), QColor(50, 140, 90)};
    for (double x = -10; x < kWidth; x += 58) {
        const double h = 44 + rng.bounded(30.0);
        const QColor wall = QColor(236, 232, 220).darker(100 + rng.bounded(30));
        Block(p, QRectF(x, 560 - h, 54, h + 120), wall);
        QPainterPath roof(QPointF(x - 4, 562 - h));
        roof.lineTo(QPointF(x + 27, 536 - h));
        roof.lineTo(QPointF(x + 58, 562 - h));
        roof.closeSubpath();
        p.setPen(Qt::NoPen);
        // The index goes up by one per house, so neighbours differ in colour. Adding 1 before the
        // cut to int matters: x -10 gives 0.83 and x 48 gives 1.83, hence 0 and 1, whereas without
        // it both would become 0.
        p.setBrush(kRoofs[static_cast<int>(x / 58 + 1) % 4]);
        p.drawPath(roof);
        Windows(p, x + 8, 574 - h, 3, 15, 8, 10, QColor(255, 214, 120), QColor(90, 80, 70), false);
    }
    Gradient(p, QRectF(0, 620, kWidth, 50), {{0, QColor(230, 236, 244)}, {1, QColor(190, 200, 214)}});
    p.end();
    Finish(image, QColor(80, 220, 160), QColor(224, 238, 234));
    return image;
}

QImage StPeters() {
    QImage image = NewBody();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator rng(707);
    Gradient(p, QRectF(0, 0, kWidth, 480), {{0, QColor(60, 110, 190)}, {0.6, QColor(150, 180, 220)}, {1, QColor(250, 210, 150)}});
    Clouds(p, rng, QRectF(0, 60, kWidth, 160), 7, QColor(255, 236, 210, 150));
    const QColor travertine(228, 206, 166), shade(190, 166, 126), lead(150, 164, 156);
    // The dome on its drum, the lantern and the cross.
    const double cx = 1270;
    Block(p, QRectF(cx - 130, 250, 260, 80), travertine);
    // Pilasters and windows share a pitch of 26. The first pilaster ends at cx - 116, its window
    // takes cx - 112 to cx - 102, and the next pilaster starts at cx - 98, so a change to one
    // pitch needs the same change to the other.
    for (double x = cx - 124; x < cx + 124; x += 26) Block(p, QRectF(x, 254, 8, 76), shade);
    Windows(p, cx - 112, 272, 9, 26, 10, 30, QColor(90, 80, 70), travertine, true);
    QPainterPath dome(QPointF(cx - 124, 252));
    dome.cubicTo(QPointF(cx - 124, 150), QPointF(cx - 60, 108), QPointF(cx, 104));
    dome.cubicTo(QPointF(cx + 60, 108), QPointF(cx + 124, 150), QPointF(cx + 124, 252));
    dome.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(lead);
    p.drawPath(dome);
    p.setPen(QPen(travertine, 3));
    // Adding 0.2 repeatedly is not exact, so the bound is 0.81 to be sure of the ninth rib at 0.8.
    // Feet are spread by 124 and tops by only 20, which gathers the ribs under the lantern.
    for (double t = -0.8; t <= 0.81; t += 0.2) {
        QPainterPath rib(QPointF(cx + t * 124, 252));
        rib.quadTo(QPointF(cx + t * 124, 130), QPointF(cx + t * 20, 106));
        p.drawPath(rib);
    }
    Block(p, QRectF(cx - 20, 66, 40, 40), travertine);
    p.setPen(Qt::NoPen);
    p.setBrush(lead);
    p.drawEllipse(QRectF(cx - 18, 54, 36, 24));
    p.setPen(QPen(QColor(220, 190, 90), 3));
    p.drawLine(QPointF(cx, 54), QPointF(cx, 28));
    p.drawLine(QPointF(cx - 8, 38), QPointF(cx + 8, 38));
    // The great front with its columns and the statues on its attic.
    Block(p, QRectF(1000, 330, 520, 150), travertine);
    for (double x = 1010; x < 1520; x += 40) Block(p, QRectF(x, 340, 12, 140), shade);
    Block(p, QRectF(1000, 318, 520, 14), shade);
    p.setBrush(QColor(70, 60, 50));
    for (double x = 1030; x < 1500; x += 80) p.drawRect(QRectF(x, 420, 22, 60));
    p.setBrush(travertine.lighter(106));
    for (double x = 1008; x < 1520; x += 30) p.drawEllipse(QRectF(x, 300, 8, 18));
    // The colonnade's two arms embracing the square, four columns deep.
    QPainterPath behind(QPointF(0, 348));
    // This dark backing keeps the sky from showing between the columns. Its edge dips along half a
    // sine wave, from 348 at the left to 378 at x 490, and the columns follow the same wave.
    for (double x = 0; x <= 990; x += 10) behind.lineTo(QPointF(x, 348 + 30 * std::sin(x / 980.0 * M_PI)));
    behind.lineTo(QPointF(990, 490));
    behind.lineTo(QPointF(0, 490));
    behind.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 78, 62));
    p.drawPath(behind);
    // The far row comes first, in the darker tone; the near one starts 30 lower and has a closer
    // pitch, so it partly hides the other. Feet stay level while tops follow the curve.
    for (int row = 0; row < 2; ++row) {
        const double top = 360 + row * 30, bottom = 470 + row * 20;
        for (double x = 20 + row * 10; x < 980; x += 18 - row * 2) {
            const double y = top + 30 * std::sin(x / 980.0 * M_PI);
            Block(p, QRectF(x, y, 9, bottom - y), row ? travertine.lighter(104) : shade);
        }
        Block(p, QRectF(0, top - 12, 990, 14), travertine);
    }
    p.setBrush(travertine.darker(110));
    for (double x = 10; x < 990; x += 36) p.drawEllipse(QRectF(x, 334, 7, 16));
    // The square: paving, the obelisk at its heart, a fountain on either side.
    Gradient(p, QRectF(0, 480, kWidth, 190), {{0, QColor(196, 180, 150)}, {1, QColor(150, 134, 106)}});
    p.setPen(QPen(QColor(236, 226, 200, 120), 2));
    p.setBrush(Qt::NoBrush);
    // From r 250 on the rings rise above the square, as 250 * 0.4 is 100 and only 90 lie between
    // their centre and 480, so they are clipped to the paving. Clipping ends before the obelisk,
    // which reaches up to 284.
    p.setClipRect(QRectF(0, 480, kWidth, 190));
    for (double r = 40; r < 900; r += 70) p.drawEllipse(QPointF(76, 570), r * 1.8, r * 0.4);
    p.setClipping(false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 118, 96));
    QPainterPath obelisk(QPointF(62, 560));
    obelisk.lineTo(QPointF(68, 300));
    obelisk.lineTo(QPointF(76, 284));
    obelisk.lineTo(QPointF(84, 300));
    obelisk.lineTo(QPointF(90, 560));
    obelisk.closeSubpath();
    p.drawPath(obelisk);
    Block(p, QRectF(48, 552, 56, 34), travertine);
    p.setPen(QPen(QColor(220, 190, 90), 2));
    p.drawLine(QPointF(76, 284), QPointF(76, 266));
    p.drawLine(QPointF(70, 272), QPointF(82, 272));
    p.setPen(Qt::NoPen);
    for (double x : {1440.0}) {
        p.setBrush(travertine);
        p.drawEllipse(QRectF(x - 50, 600, 100, 24));
        p.drawRect(QRectF(x - 6, 560, 12, 44));
        p.setBrush(QColor(230, 244, 255, 200));
        p.drawEllipse(QRectF(x - 26, 548, 52, 20));
    }
    p.end();
    Finish(image, QColor(220, 190, 90), QColor(240, 233, 216));
    return image;
}

QImage Wieskirche() {
    QImage image = NewBody();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator rng(808);
    Gradient(p, QRectF(0, 0, kWidth, 460), {{0, QColor(50, 120, 210)}, {1, QColor(200, 226, 246)}});
    Clouds(p, rng, QRectF(0, 30, kWidth, 170), 8, QColor(255, 255, 255, 220));
    Ridge(p, {{0, 330}, {120, 250}, {240, 300}, {380, 210}, {520, 290}, {660, 230}, {800, 310}, {950, 240},
              {1100, 300}, {1250, 220}, {1400, 280}, {1520, 250}},
          QColor(120, 140, 170), QColor(250, 252, 255), 280);
    // No snow colour is passed, so the transparent default leaves these nearer hills without caps.
    Ridge(p, {{0, 430}, {300, 390}, {600, 410}, {900, 380}, {1200, 400}, {1520, 380}}, QColor(70, 120, 70));
    // Meadows and a wooden fence.
    Gradient(p, QRectF(0, 440, kWidth, 230), {{0, QColor(120, 180, 80)}, {1, QColor(76, 140, 56)}});
    // The remainder by 3 deals out the colours in turn. The path and the fence are painted later
    // and cover the flowers in their place.
    for (int i = 0; i < 500; ++i) {
        const QColor flower = i % 3 == 0 ? QColor(250, 250, 240) : i % 3 == 1 ? QColor(250, 210, 60) : QColor(200, 90, 170);
        p.setPen(Qt::NoPen);
        p.setBrush(flower);
        p.drawEllipse(QPointF(rng.bounded(double(kWidth)), 480 + rng.bounded(190.0)), 1.6, 1.6);
    }
    for (double x : {40.0, 90.0, 140.0, 640.0, 690.0}) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 70, 40));
        QPainterPath fir(QPointF(x, 300));
        fir.lineTo(QPointF(x - 26, 440));
        fir.lineTo(QPointF(x + 26, 440));
        fir.closeSubpath();
        p.drawPath(fir);
    }
    // The church: a white oval nave, its red roof, the long choir and the bell tower.
    const QColor white(246, 244, 236), roof(196, 84, 52), glass(110, 130, 150);
    Block(p, QRectF(1020, 340, 240, 130), white);
    QPainterPath nave(QPointF(1006, 342));
    nave.quadTo(QPointF(1140, 230), QPointF(1274, 342));
    nave.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(roof);
    p.drawPath(nave);
    Block(p, QRectF(1096, 270, 88, 10), roof.darker(115));
    Windows(p, 1036, 368, 6, 38, 16, 44, glass, white.darker(106), true);
    Block(p, QRectF(1260, 370, 150, 100), white);
    // Only the left end of this roof slopes. The right end is upright and runs to 1416, where the
    // bell tower, painted next, hides it from 1410 on.
    QPainterPath choir(QPointF(1254, 372));
    choir.lineTo(QPointF(1290, 320));
    choir.lineTo(QPointF(1416, 320));
    choir.lineTo(QPointF(1416, 372));
    choir.closeSubpath();
    p.setBrush(roof);
    p.drawPath(choir);
    Windows(p, 1276, 392, 4, 34, 14, 34, glass, white.darker(106), true);
    Block(p, QRectF(1410, 230, 44, 240), white);
    Windows(p, 1424, 254, 1, 0, 16, 26, glass, white.darker(106), true);
    QPainterPath cap(QPointF(1404, 232));
    cap.cubicTo(QPointF(1404, 206), QPointF(1424, 210), QPointF(1432, 180));
    cap.cubicTo(QPointF(1440, 210), QPointF(1460, 206), QPointF(1460, 232));
    cap.closeSubpath();
    p.setBrush(roof);
    p.drawPath(cap);
    p.setPen(QPen(QColor(220, 180, 60), 2));
    p.drawLine(QPointF(1432, 180), QPointF(1432, 160));
    p.drawLine(QPointF(1426, 168), QPointF(1438, 168));
    // The path of the pilgrims.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 196, 150));
    // One side is traced down and the other back up. The width grows from 40 at the church to 100
    // at the bottom edge, which gives the path depth.
    QPainterPath path(QPointF(1110, 470));
    path.cubicTo(QPointF(1100, 540), QPointF(1300, 600), QPointF(1260, 670));
    path.lineTo(QPointF(1360, 670));
    path.cubicTo(QPointF(1380, 600), QPointF(1160, 540), QPointF(1150, 470));
    path.closeSubpath();
    p.drawPath(path);
    p.setPen(QPen(QColor(120, 84, 50), 3));
    // The fence stands nearest to the viewer and therefore comes last, over the meadow and its
    // flowers.
    for (double x = 0; x < 600; x += 40) p.drawLine(QPointF(x, 600), QPointF(x, 640));
    p.drawLine(QPointF(0, 610), QPointF(600, 610));
    p.drawLine(QPointF(0, 628), QPointF(600, 628));
    p.end();
    Finish(image, QColor(196, 84, 52), QColor(238, 240, 226));
    return image;
}
