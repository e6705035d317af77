// Body styles 1 to 4: the Moorish palace on its hill, the palace of the French kings with
// its gilded gate and gardens, the Austrian summer palace below the Gloriette, and the
// London palace with its balcony, flag and memorial.

#include "scene_kit.h"
#include "scenes.h"

namespace {

using namespace scene;

// Teeth stand on `top` and rise by `size`, with gaps as wide as the teeth. One that would pass x1
// is left out, and the 0.5 keeps rounding from dropping one that ends right at x1. From 700 to 760
// with size 6 the teeth start at 700, 712, 724, 736 and 748. `size` must be above zero, as the
// loop advances by it.
void Crenels(QPainter& p, double x0, double x1, double top, double size, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (double x = x0; x + size <= x1 + 0.5; x += size * 2) p.drawRect(QRectF(x, top - size, size, size));
}

// `y` is the foot line, and the other measures are shares of `h`, which must be above zero for the
// loop to advance. The balusters reach slightly into the rail and end on the base strip, so no gap
// shows: for y 300 and h 16 the rail covers 284 to 288, the balusters 287.2 to 297.6, and the
// strip the rest.
void Balustrade(QPainter& p, double x0, double x1, double y, double h, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRect(QRectF(x0, y - h, x1 - x0, h * 0.25));
    p.drawRect(QRectF(x0, y - h * 0.15, x1 - x0, h * 0.15));
    for (double x = x0 + 2; x < x1 - 2; x += h * 0.45) p.drawEllipse(QRectF(x, y - h * 0.8, h * 0.22, h * 0.65));
}

// A pointed or round arch opening, from the floor at `base` up to `top`.
QPainterPath Arch(double x, double w, double top, double base, bool horseshoe) {
    QPainterPath a;
    a.moveTo(x, base);
    // Qt counts angles counterclockwise from three o'clock, so a start at 210 with a sweep of -240
    // runs clockwise over the crown to the lower right. Being longer than a half circle, the arc
    // turns inward again below its widest point, where it stands 0.05 w outside the opening on
    // either side.
    if (horseshoe) {
        a.lineTo(x + w * 0.08, top + w * 0.55);
        a.arcTo(QRectF(x - w * 0.05, top, w * 1.1, w * 1.0), 210, -240);
        a.lineTo(x + w, base);
    } else {
        // The jambs rise straight to half the width below `top`, where the half circle takes over:
        // for top 246 and w 20 that is y 256. `base` has to lie below that point.
        a.lineTo(x, top + w / 2);
        a.arcTo(QRectF(x, top, w, w), 180, -180);
        a.lineTo(x + w, base);
    }
    a.closeSubpath();
    return a;
}

}  // namespace

// Ranges, fortress, trees and arcade are painted from far to near, each over the last. The sky
// ends at 470, and the arcade's stone covers the full width from 500 down, so the hill between
// them must fill the strip that is left.
QImage Alhambra() {
    QImage image = NewBody();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator rng(101);
    Gradient(p, QRectF(0, 0, kWidth, 470), {{0, QColor(38, 30, 84)}, {0.55, QColor(214, 104, 86)}, {1, QColor(252, 196, 120)}});
    Glow(p, QPointF(330, 360), 170, QColor(255, 236, 170), QColor(255, 170, 90, 120));
    Clouds(p, rng, QRectF(0, 60, kWidth, 180), 7, QColor(255, 180, 150, 90));
    // The snowy range behind the city.
    Ridge(p, {{0, 340}, {140, 292}, {260, 322}, {430, 258}, {560, 300}, {720, 246}, {860, 312}, {1010, 268},
              {1160, 300}, {1310, 238}, {1450, 292}, {1520, 282}},
          QColor(150, 116, 150), QColor(250, 236, 240), 300);
    // A ridge is filled down to the bottom of the body, so nearer ones must come after farther
    // ones. This one gets no snow, as the cap colour is transparent by default.
    Ridge(p, {{0, 420}, {300, 400}, {620, 412}, {900, 386}, {1200, 396}, {1520, 380}}, QColor(112, 90, 110));
    // The red fortress on its wooded hill.
    Ridge(p, {{0, 500}, {260, 474}, {560, 452}, {820, 430}, {1100, 418}, {1330, 428}, {1520, 440}}, QColor(74, 82, 46));
    const QColor wall(196, 104, 62), shade(150, 74, 48), dark(70, 36, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(wall);
    p.drawRect(QRectF(690, 360, 830, 80));
    Crenels(p, 690, 1520, 360, 7, wall);
    const struct {
        double x, w, top;
    } kTowers[] = {{700, 60, 300}, {850, 70, 318}, {1000, 54, 296}, {1150, 150, 232}, {1340, 70, 286}, {1450, 62, 306}};
    // The right 28 percent of a tower is painted over in the darker tone, as if lit from the left:
    // the one at 700 with width 60 turns dark at 743.2. The widths and offsets of the upper window
    // scale with the tower too. Only the tower 150 wide has room for the extra row of four.
    for (const auto& t : kTowers) {
        Block(p, QRectF(t.x, t.top, t.w, 440 - t.top), wall);
        Block(p, QRectF(t.x + t.w * 0.72, t.top, t.w * 0.28, 440 - t.top), shade);
        Crenels(p, t.x, t.x + t.w, t.top, 6, wall);
        Windows(p, t.x + t.w * 0.3, t.top + 26, 1, 0, t.w * 0.18, t.w * 0.35, dark, wall.lighter(115), true);
        if (t.w > 100) Windows(p, t.x + 18, t.top + 80, 4, 31, 12, 28, dark, wall.lighter(115), true);
    }
    // The trees come after the towers and stand before them. Their feet follow the slope, from y
    // 458.5 at x 670 to about 450 at x 1505.
    for (double x : {670.0, 760.0, 830.0, 940.0, 1120.0, 1310.0, 1420.0, 1505.0})
        Cypress(p, QPointF(x, 450 + (1520 - x) * 0.01), 110 + rng.bounded(40.0), QColor(30, 52, 30));
    // The arcade of the court of the lions, its slender columns and lace-work arches.
    const QColor stone(236, 214, 176), lace(214, 186, 140), shadow(96, 60, 46);
    Block(p, QRectF(0, 500, kWidth, 170), stone);
    p.setBrush(shadow);
    // Openings are 60 wide on a pitch of 76, the same as that of the columns drawn next. A column
    // from 76 to 84 ends where the opening at 84 begins and covers the part of the horseshoe that
    // bulges to the left.
    for (double x = 8; x < kWidth; x += 76) p.drawPath(Arch(x, 60, 540, 670, true));
    p.setBrush(lace);
    for (double x = 0; x < kWidth; x += 76) p.drawRect(QRectF(x, 540, 8, 130));
    p.setPen(QPen(lace, 2));
    for (double x = 0; x < kWidth; x += 12) p.drawLine(QPointF(x, 512), QPointF(x + 6, 524));
    p.setPen(QPen(shadow, 2));
    p.drawLine(QPointF(0, 530), QPointF(kWidth, 530));
    // The fountain basin with its water.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 226, 196));
    p.drawEllipse(QRectF(28, 600, 110, 26));
    p.setBrush(QColor(120, 170, 200, 200));
    p.drawEllipse(QRectF(36, 604, 94, 16));
    p.end();
    Finish(image, QColor(210, 150, 90), QColor(243, 228, 200));
    return image;
}

QImage Versailles() {
    QImage image = NewBody();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator rng(202);
    Gradient(p, QRectF(0, 0, kWidth, 460), {{0, QColor(58, 112, 196)}, {1, QColor(196, 218, 240)}});
    Clouds(p, rng, QRectF(0, 30, kWidth, 220), 9, QColor(255, 255, 255, 200));
    Gradient(p, QRectF(0, 440, kWidth, 230), {{0, QColor(112, 150, 80)}, {1, QColor(70, 110, 50)}});
    // The long garden front: ground floor, the state rooms' tall windows, the attic.
    const QColor stone(234, 222, 192), trim(200, 184, 150), glass(70, 84, 110), gold(214, 176, 60);
    // The trees go before the palace, whose left edge at 560 cuts into the crown of the one at
    // 540.
    for (double x : {510.0, 540.0, 1490.0}) RoundTree(p, QPointF(x, 446), 30, QColor(50, 90, 50), QColor(70, 50, 30));
    Block(p, QRectF(560, 300, 960, 146), stone);
    Block(p, QRectF(560, 370, 960, 4), trim);
    // Both storeys use the same start, pitch and count, so their windows line up; the last one
    // ends at 1516, just inside the body's edge.
    Windows(p, 572, 388, 30, 32, 16, 44, glass, trim, true);
    Windows(p, 572, 318, 30, 32, 16, 44, glass, trim, true);
    Balustrade(p, 560, 1520, 300, 16, trim);
    // The central block with its columns and slate roof trimmed in gold.
    Block(p, QRectF(960, 250, 240, 196), stone);
    QPainterPath roof(QPointF(950, 250));
    roof.lineTo(QPointF(980, 196));
    roof.lineTo(QPointF(1180, 196));
    roof.lineTo(QPointF(1210, 250));
    roof.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(78, 92, 118));
    p.drawPath(roof);
    p.setBrush(gold);
    p.drawRect(QRectF(978, 194, 204, 4));
    for (double x = 990; x < 1180; x += 30) p.drawEllipse(QPointF(x, 190), 3.5, 5);
    // Nine pilasters leave eight gaps for the eight windows below, on the shared pitch of 28: a
    // pilaster from 970 to 978, a window from 982 to 996, the next pilaster at 998. Changing one
    // row means changing both.
    for (double x = 970; x < 1200; x += 28) Block(p, QRectF(x, 262, 8, 184), trim);
    Windows(p, 982, 300, 8, 28, 14, 50, glass, trim, true);
    Windows(p, 1060, 206, 3, 30, 12, 24, QColor(230, 220, 190), gold, true);
    // The parterre: clipped hedges round gravel walks, and the fountain's jets.
    const QColor gravel(226, 210, 172), hedge(46, 96, 50);
    Block(p, QRectF(0, 470, kWidth, 200), gravel);
    p.setBrush(hedge);
    for (double x = 20; x < kWidth; x += 190) {
        p.drawRoundedRect(QRectF(x, 490, 150, 60), 30, 30);
        p.drawRoundedRect(QRectF(x + 10, 580, 130, 70), 20, 20);
    }
    p.setBrush(gravel);
    // The ovals are not cut out of the hedges but painted over them in the gravel's colour,
    // centred on each upper hedge, so they must follow it.
    for (double x = 20; x < kWidth; x += 190) p.drawEllipse(QRectF(x + 55, 505, 40, 30));
    for (double x : {95.0, 1445.0}) {
        p.setBrush(QColor(200, 190, 170));
        p.drawEllipse(QRectF(x - 60, 600, 120, 30));
        p.setBrush(QColor(110, 160, 210));
        p.drawEllipse(QRectF(x - 52, 604, 104, 20));
        // The jet is nearly white at the basin and fades to clear at y 470. The spray's tip at 480
        // is therefore almost invisible, and the water seems to dissolve in the air.
        QLinearGradient jet(x, 470, x, 610);
        jet.setColorAt(0, QColor(255, 255, 255, 0));
        jet.setColorAt(1, QColor(230, 244, 255, 220));
        p.setBrush(jet);
        QPainterPath spray(QPointF(x - 6, 612));
        spray.cubicTo(QPointF(x - 10, 540), QPointF(x - 2, 500), QPointF(x, 480));
        spray.cubicTo(QPointF(x + 2, 500), QPointF(x + 10, 540), QPointF(x + 6, 612));
        p.drawPath(spray);
    }
    // The gilded gate in front of the court.
    p.setPen(QPen(QColor(40, 40, 50), 3));
    for (double x = 6; x < 520; x += 16) p.drawLine(QPointF(x, 456), QPointF(x, 560));
    p.setPen(QPen(gold, 4));
    p.drawLine(QPointF(0, 470), QPointF(520, 470));
    p.drawLine(QPointF(0, 540), QPointF(520, 540));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    // Start, step and end repeat those of the bars above, so that each bar gets its tip. The tips
    // begin at 458, 2 below the bar's upper end, which closes the joint.
    for (double x = 6; x < 520; x += 16) {
        QPainterPath tip(QPointF(x - 4, 458));
        tip.lineTo(QPointF(x, 444));
        tip.lineTo(QPointF(x + 4, 458));
        tip.closeSubpath();
        p.drawPath(tip);
    }
    Glow(p, QPointF(260, 430), 40, gold.lighter(130), QColor(255, 220, 120, 90));
    p.end();
    Finish(image, QColor(214, 176, 60), QColor(246, 240, 222));
    return image;
}

QImage Schoenbrunn() {
    QImage image = NewBody();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator rng(303);
    Gradient(p, QRectF(0, 0, kWidth, 470), {{0, QColor(90, 150, 214)}, {1, QColor(214, 232, 246)}});
    Clouds(p, rng, QRectF(0, 40, kWidth, 160), 6, QColor(255, 255, 255, 190));
    // The hill and the Gloriette on its crest.
    Ridge(p, {{700, 470}, {900, 360}, {1100, 300}, {1300, 290}, {1460, 320}, {1520, 340}}, QColor(98, 150, 78));
    const QColor white(238, 236, 226), grey(170, 170, 162);
    Block(p, QRectF(1060, 232, 380, 66), white);
    p.setBrush(QColor(120, 150, 170));
    for (double x = 1070; x < 1430; x += 30) p.drawPath(Arch(x, 20, 246, 298, false));
    Block(p, QRectF(1180, 196, 140, 40), white);
    Block(p, QRectF(1054, 226, 392, 6), grey);
    p.setPen(QPen(QColor(60, 60, 60), 3));
    p.drawLine(QPointF(1250, 196), QPointF(1250, 176));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QPointF(1250, 172), 9, 6);
    // The yellow palace with white window frames.
    const QColor yellow(232, 190, 66), frame(246, 242, 226), glass(80, 96, 90);
    Block(p, QRectF(0, 330, 1010, 142), yellow);
    Block(p, QRectF(0, 322, 1010, 8), QColor(120, 130, 140));
    // The raised middle part is painted over the long front and its cornice. The two long rows of
    // windows come after it and run across it, while the third row fits only into its extra
    // height.
    Block(p, QRectF(380, 290, 250, 182), yellow);
    QPainterPath pediment(QPointF(370, 290));
    pediment.lineTo(QPointF(505, 250));
    pediment.lineTo(QPointF(640, 290));
    pediment.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(frame);
    p.drawPath(pediment);
    Windows(p, 14, 346, 32, 31, 15, 30, glass, frame, false);
    Windows(p, 14, 404, 32, 31, 15, 34, glass, frame, true);
    Windows(p, 394, 304, 8, 30, 14, 22, glass, frame, true);
    // The bound is inclusive so that a strip stands at both edges of the middle part, at 380 and
    // at 630.
    for (double x = 380; x <= 630; x += 50) Block(p, QRectF(x, 290, 6, 182), frame);
    // Lawns and flower beds of the great parterre; the fountain below the hill.
    Gradient(p, QRectF(0, 470, kWidth, 200), {{0, QColor(96, 150, 70)}, {1, QColor(60, 110, 46)}});
    p.setPen(Qt::NoPen);
    // Beds and gravel walks repeat every 170. The bed ends at x + 120 and the walk lies at x +
    // 130, which leaves grass between them. Corner radii are half the bed's height, so the ends
    // are round.
    for (double x = 10; x < kWidth; x += 170) {
        p.setBrush(QColor(226, 212, 176));
        p.drawRect(QRectF(x + 130, 470, 14, 200));
        p.setBrush(QColor(200, 60, 80));
        p.drawRoundedRect(QRectF(x, 520, 120, 16), 8, 8);
        p.setBrush(QColor(240, 140, 170));
        p.drawRoundedRect(QRectF(x + 10, 600, 100, 14), 7, 7);
    }
    p.setBrush(white);
    p.drawEllipse(QRectF(1330, 440, 160, 30));
    p.setBrush(QColor(120, 170, 210));
    p.drawEllipse(QRectF(1340, 444, 140, 20));
    // The pedestal comes after the water, because its foot at 446 stands in the basin, which
    // starts at 440.
    Block(p, QRectF(1392, 380, 36, 66), white);
    p.drawEllipse(QPointF(1410, 372), 10, 12);
    for (double x : {1060.0, 1120.0, 1500.0}) RoundTree(p, QPointF(x, 480), 26, QColor(60, 110, 56), QColor(90, 70, 40));
    p.end();
    Finish(image, QColor(232, 190, 66), QColor(247, 239, 206));
    return image;
}

QImage Buckingham() {
    QImage image = NewBody();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator rng(404);
    Gradient(p, QRectF(0, 0, kWidth, 480), {{0, QColor(118, 140, 170)}, {1, QColor(212, 216, 220)}});
    Clouds(p, rng, QRectF(0, 20, kWidth, 260), 12, QColor(236, 238, 242, 170));
    Gradient(p, QRectF(0, 470, kWidth, 200), {{0, QColor(150, 146, 136)}, {1, QColor(110, 106, 98)}});
    // The stone front with its portico and balcony.
    const QColor stone(218, 212, 196), trim(184, 178, 160), glass(60, 66, 80);
    Block(p, QRectF(480, 320, 1040, 152), stone);
    Block(p, QRectF(480, 316, 1040, 6), trim);
    Windows(p, 494, 338, 32, 32, 16, 30, glass, trim, false);
    Windows(p, 494, 404, 32, 32, 16, 40, glass, trim, false);
    // The window rows run the whole length of the front first; the portico then hides those
    // between 880 and 1180, so the rows need no break.
    Block(p, QRectF(880, 270, 300, 202), stone);
    QPainterPath pediment(QPointF(870, 272));
    pediment.lineTo(QPointF(1030, 230));
    pediment.lineTo(QPointF(1190, 272));
    pediment.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(stone);
    p.drawPath(pediment);
    p.setPen(QPen(trim, 2));
    p.drawPath(pediment);
    for (double x = 892; x < 1180; x += 46) Block(p, QRectF(x, 276, 12, 196), trim.lighter(108));
    Block(p, QRectF(990, 360, 80, 10), QColor(170, 30, 40));
    Block(p, QRectF(984, 352, 92, 8), trim);
    // The royal standard on the roof.
    p.setPen(QPen(QColor(70, 70, 70), 3));
    p.drawLine(QPointF(1030, 230), QPointF(1030, 140));
    // This is the upper left corner of the flag, not the pole: the pole at 1030 is 3 wide, and the
    // flag starts just right of it. Four quarters of 34 by 20 make up the cloth, the red ones set
    // diagonally.
    const QPointF pole(1032, 142);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 40));
    p.drawRect(QRectF(pole.x(), pole.y(), 34, 20));
    p.drawRect(QRectF(pole.x() + 34, pole.y() + 20, 34, 20));
    p.setBrush(QColor(230, 190, 50));
    p.drawRect(QRectF(pole.x() + 34, pole.y(), 34, 20));
    p.setBrush(QColor(40, 70, 160));
    p.drawRect(QRectF(pole.x(), pole.y() + 20, 34, 20));
    // Gates and railings, black with gold.
    p.setPen(QPen(QColor(20, 20, 24), 3));
    for (double x = 470; x < kWidth; x += 14) p.drawLine(QPointF(x, 472), QPointF(x, 540));
    p.setPen(QPen(QColor(214, 176, 60), 3));
    p.drawLine(QPointF(470, 486), QPointF(kWidth, 486));
    // The memorial: white marble, the gilded winged figure on top.
    const QColor marble(236, 234, 228), gold(222, 180, 50);
    // Four blocks are stacked around the axis x 330, each standing on the upper edge of the one
    // below: 420, 340, 260, then 214. Changing one height means moving all that stands above it,
    // the figure included.
    Block(p, QRectF(200, 420, 260, 60), marble);
    Block(p, QRectF(250, 340, 160, 80), marble);
    Block(p, QRectF(290, 260, 80, 80), marble);
    Block(p, QRectF(305, 214, 50, 46), marble.darker(104));
    p.setBrush(gold);
    p.drawEllipse(QPointF(330, 196), 8, 9);
    p.drawRect(QRectF(322, 204, 16, 14));
    // The right wing repeats the left one mirrored at x 330, and the last curve returns to the
    // start, so the path needs no closing line.
    QPainterPath wings(QPointF(330, 206));
    wings.cubicTo(QPointF(300, 180), QPointF(296, 160), QPointF(306, 150));
    wings.cubicTo(QPointF(316, 176), QPointF(326, 188), QPointF(330, 200));
    wings.cubicTo(QPointF(334, 188), QPointF(344, 176), QPointF(354, 150));
    wings.cubicTo(QPointF(364, 160), QPointF(360, 180), QPointF(330, 206));
    p.drawPath(wings);
    // Red tulips along the walk, and a guardsman at his post.
    p.setPen(Qt::NoPen);
    // The stem lies under the middle of its blossom, and its foot at 576 meets the edge of the
    // walk below. Blossoms between x 480 and 1300 are yellow, the others red.
    for (double x = 4; x < kWidth; x += 9) {
        p.setBrush(QColor(40, 110, 50));
        p.drawRect(QRectF(x + 2, 560, 2, 16));
        p.setBrush(x < 480 || x > 1300 ? QColor(214, 30, 40) : QColor(240, 200, 60));
        p.drawEllipse(QRectF(x, 552, 6, 9));
    }
    Gradient(p, QRectF(0, 576, kWidth, 94), {{0, QColor(130, 126, 116)}, {1, QColor(96, 92, 86)}});
    // The point between the guardsman's feet; his parts are offsets from it, so changing these two
    // numbers moves him whole. He must follow the walk, which would cover him, and his hat must
    // follow the face, as it laps 4 over the forehead.
    const double gx = 78, gy = 640;
    Block(p, QRectF(gx - 9, gy - 64, 18, 34), QColor(200, 20, 30));
    Block(p, QRectF(gx - 8, gy - 30, 7, 30), QColor(20, 20, 26));
    Block(p, QRectF(gx + 1, gy - 30, 7, 30), QColor(20, 20, 26));
    Block(p, QRectF(gx - 9, gy - 50, 18, 3), QColor(240, 240, 240));
    p.setBrush(QColor(236, 196, 170));
    p.drawEllipse(QPointF(gx, gy - 70), 5, 6);
    p.setBrush(QColor(16, 16, 20));
    p.drawRoundedRect(QRectF(gx - 8, gy - 98, 16, 26), 8, 8);
    p.end();
    Finish(image, QColor(200, 40, 50), QColor(230, 233, 238));
    return image;
}
