/*
 * Paints the pictorial body of the window: NewBody supplies the canvas, the drawing functions add
 * scenery through the caller's painter, and Finish lays the plates, piano case and rim over it.
 * Later drawing covers earlier drawing, so scenery goes from far to near. Pens and brushes set
 * here can stay set on the painter, so a caller should choose its own before drawing further. The
 * random functions share the caller's generator, so the same seed repeats a picture only if the
 * calls and their counts stay the same. Reflect and Finish work on finished pixels, and Finish
 * comes last.
 */
#include "scene_kit.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace scene {

QImage NewBody() {
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    return image;
}

// The gradient runs straight down from the area's top to its bottom; the stops are positions from
// 0 to 1 along that height.
void Gradient(QPainter& p, const QRectF& area, Stops stops) {
    QLinearGradient g(area.topLeft(), area.bottomLeft());
    for (const auto& [at, colour] : stops) g.setColorAt(at, colour);
    p.fillRect(area, g);
}

// The core colour fills the inner quarter, changes to the halo by 30 percent and fades out at the
// rim. With radius 100 that is solid to 25, halo at 30 and nothing at 100.
void Glow(QPainter& p, QPointF centre, double radius, const QColor& core, const QColor& halo) {
    QRadialGradient g(centre, radius);
    g.setColorAt(0, core);
    g.setColorAt(0.25, core);
    g.setColorAt(0.3, halo);
    // Fading to the halo's own colour at alpha 0 keeps its hue all the way out.
    QColor clear = halo;
    clear.setAlpha(0);
    g.setColorAt(1, clear);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

// Each cloud is a row of seven overlapping ellipses around a random centre, 60 to 180 pixels wide
// before their radii are added. Centres stay in the area, but the ellipses can reach beyond it.
void Clouds(QPainter& p, QRandomGenerator& rng, const QRectF& area, int count, const QColor& colour) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF c(area.left() + rng.bounded(area.width()), area.top() + rng.bounded(area.height()));
        const double w = 60 + rng.bounded(120.0);
        QColor shade = colour;
        for (int k = 0; k < 7; ++k) {
            const double dx = (k - 3) * w / 7 + rng.bounded(10.0), r = w / 5 + rng.bounded(w / 6);
            // The middle ellipse has the full alpha and the outer ones 55 percent: from alpha 100
            // the ends get 55. Overlaps add up, so the cloud is densest inside.
            shade.setAlpha(colour.alpha() * (0.55 + 0.45 * (1 - std::abs(k - 3) / 3.0)));
            p.setBrush(shade);
            p.drawEllipse(QPointF(c.x() + dx, c.y() - r * 0.3 + std::abs(k - 3) * 3), r, r * 0.55);
        }
    }
}

void Stars(QPainter& p, QRandomGenerator& rng, const QRectF& area, int count) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF c(area.left() + rng.bounded(area.width()), area.top() + rng.bounded(area.height()));
        // The alpha runs from 90 to 254, as bounded leaves out its upper limit. About 8 stars in
        // 100 get the larger radius below.
        const int a = 90 + rng.bounded(165);
        p.setBrush(QColor(255, 250, 235, a));
        const double r = rng.bounded(100) < 8 ? 1.6 : 0.8;
        p.drawEllipse(c, r, r);
    }
}

// The peaks must hold at least one point and run from left to right: the outline is closed down to
// the bottom of the image, and the snow is sampled by rising x. Snow with alpha 0 leaves the ridge
// bare.
void Ridge(QPainter& p, std::initializer_list<QPointF> peaks, const QColor& body, const QColor& snow,
           double snowLine) {
    std::vector<QPointF> pts(peaks);
    QPainterPath ridge(QPointF(pts.front().x(), kHeight));
    for (const QPointF& pt : pts) ridge.lineTo(pt);
    ridge.lineTo(QPointF(pts.back().x(), kHeight));
    ridge.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(ridge);
    if (snow.alpha() == 0) return;
    // Snow lies on the ridge wherever it rises above the snow line, deeper the higher it is,
    // with a wavy lower edge.
    std::vector<QPointF> top, bottom;
    QPainterPath cap;
    // Ends one unbroken stretch of snow: out along the top edge, back along the lower edge in
    // reverse, so the outline does not cross itself. A single sample has no width and is dropped.
    // Both lists are emptied for the next stretch.
    auto close = [&] {
        if (top.size() > 1) {
            QPainterPath run(top.front());
            for (const QPointF& q : top) run.lineTo(q);
            for (auto it = bottom.rbegin(); it != bottom.rend(); ++it) run.lineTo(*it);
            run.closeSubpath();
            cap.addPath(run);
        }
        top.clear();
        bottom.clear();
    };
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        const QPointF a = pts[i], b = pts[i + 1];
        // Samples every two pixels. A segment that does not move right is skipped, which also
        // keeps the division below from meeting zero.
        for (double x = a.x(); x < b.x(); x += 2) {
            const double y = a.y() + (x - a.x()) / (b.x() - a.x()) * (b.y() - a.y());
            // y grows downwards, so this point lies at or below the snow line and ends the current
            // stretch; separate summits get separate caps.
            if (y >= snowLine) {
                close();
                continue;
            }
            // The sine varies the depth from 0.55 to 1.15 of the height above the line. With the
            // line at 200 and the ridge at 150, the snow is 27.5 to 57.5 pixels deep.
            const double depth = (snowLine - y) * (0.85 + 0.3 * std::sin(x * 0.09));
            top.emplace_back(x, y - 1);
            bottom.emplace_back(x, y + depth);
        }
    }
    // A stretch that still runs at the last peak has not been closed by the loop.
    close();
    p.save();
    // The snow starts a pixel above the ridge and can hang out over steep slopes; the clip trims
    // it to the mountain. Restoring afterwards keeps the clip off later drawing.
    p.setClipPath(ridge);
    p.setBrush(snow);
    p.drawPath(cap);
    p.restore();
}

// The bottom must lie below the top, as the ripple length divides by their distance. The far
// colour is at the top, the near one at the bottom.
void Water(QPainter& p, QRandomGenerator& rng, double top, double bottom, const QColor& near, const QColor& far) {
    Gradient(p, QRectF(0, top, kWidth, bottom - top), {{0, far}, {1, near}});
    QColor ripple = far.lighter(135);
    ripple.setAlpha(110);
    p.setPen(QPen(ripple, 1.2));
    for (int i = 0; i < 160; ++i) {
        // The power crowds ripples towards the far edge: a draw of 0.5 lands a third of the way
        // down. Their length grows from 8 pixels at the top to 48 at the bottom, which gives the
        // depth.
        const double y = top + std::pow(rng.bounded(1.0), 1.6) * (bottom - top);
        const double x = rng.bounded(double(kWidth));
        const double len = 8 + (y - top) / (bottom - top) * 40;
        p.drawLine(QPointF(x, y), QPointF(x + len, y));
    }
}

// Mirrors the rows above the axis into those below it, over what is already there, so scenery and
// water must be painted first. It reads above and writes below the axis, so it never reads a row
// it has changed. It expects 32-bit pixels and stops at the image's top or bottom.
void Reflect(QImage& image, int axis, int height, double strength) {
    for (int d = 1; d <= height && axis + d < image.height(); ++d) {
        const int src = axis - d;
        if (src < 0) break;
        const QRgb* from = reinterpret_cast<const QRgb*>(image.constScanLine(src));
        QRgb* to = reinterpret_cast<QRgb*>(image.scanLine(axis + d));
        // The mirror image fades with distance: strength 0.5 over 100 rows gives 0.25 at row 50
        // and nothing at row 100.
        const double a = strength * (1.0 - double(d) / height);
        for (int x = 0; x < image.width(); ++x) {
            // The sine, cut to a whole number, shifts rows by up to a pixel either way as a
            // ripple; the clamp repeats the border pixel at the sides.
            const QRgb s = from[std::clamp(x + static_cast<int>(2 * std::sin(d * 0.7)), 0, image.width() - 1)];
            const QRgb t = to[x];
            auto mix = [a](int c1, int c2) { return static_cast<int>(c1 * a + c2 * (1 - a)); };
            to[x] = qRgba(mix(qRed(s), qRed(t)), mix(qGreen(s), qGreen(t)), mix(qBlue(s), qBlue(t)), qAlpha(t));
        }
    }
}

// The base is the foot of the trunkless tree and h its height. The curves stay inside their
// control points, so a tree 100 high is about 19 wide. The lighter sliver on the left is drawn
// second, over the body.
void Cypress(QPainter& p, QPointF base, double h, const QColor& colour) {
    QPainterPath tree(base);
    tree.cubicTo(base + QPointF(-h * 0.16, -h * 0.25), base + QPointF(-h * 0.09, -h * 0.8), base + QPointF(0, -h));
    tree.cubicTo(base + QPointF(h * 0.09, -h * 0.8), base + QPointF(h * 0.16, -h * 0.25), base);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(tree);
    p.setBrush(colour.lighter(125));
    QPainterPath lit(base + QPointF(-h * 0.02, -h * 0.05));
    lit.cubicTo(base + QPointF(-h * 0.12, -h * 0.3), base + QPointF(-h * 0.06, -h * 0.75), base + QPointF(0, -h * 0.97));
    lit.cubicTo(base + QPointF(-h * 0.03, -h * 0.7), base + QPointF(-h * 0.05, -h * 0.3), base + QPointF(-h * 0.02, -h * 0.05));
    p.drawPath(lit);
}

// The tree stands on the base and is 2.65 r high. The darker crown reaches down to 0.85 r above
// the base and hides the top of the trunk, which is 1.2 r high.
void RoundTree(QPainter& p, QPointF base, double r, const QColor& leaves, const QColor& trunk) {
    p.setPen(Qt::NoPen);
    p.setBrush(trunk);
    p.drawRect(QRectF(base.x() - r * 0.12, base.y() - r * 1.2, r * 0.24, r * 1.2));
    p.setBrush(leaves.darker(115));
    p.drawEllipse(base + QPointF(r * 0.15, -r * 1.75), r, r * 0.9);
    p.setBrush(leaves);
    p.drawEllipse(base + QPointF(-r * 0.1, -r * 1.9), r * 0.85, r * 0.75);
}

void Palm(QPainter& p, QPointF base, double h, const QColor& colour) {
    QPainterPath trunk(base);
    trunk.quadTo(base + QPointF(h * 0.12, -h * 0.5), base + QPointF(h * 0.05, -h));
    // The trunk is an open curve drawn with a thick pen; a brush would fill the space between the
    // curve and its chord.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, h * 0.05, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(trunk);
    const QPointF top = base + QPointF(h * 0.05, -h);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int i = 0; i < 7; ++i) {
        // The leaves fan from -160 to -22 degrees, upwards because y grows downwards. The added
        // 0.12 h makes them droop, so the outermost tips end just below the top of the trunk.
        const double a = -160 + i * 23.0;
        const double rad = a * M_PI / 180;
        const QPointF tip = top + QPointF(std::cos(rad) * h * 0.45, std::sin(rad) * h * 0.3 + h * 0.12);
        QPainterPath leaf(top);
        leaf.quadTo(top + (tip - top) * 0.5 + QPointF(0, -h * 0.1), tip);
        // The way back runs along a flatter curve than the way out; the space between the two is
        // the leaf.
        leaf.quadTo(top + (tip - top) * 0.5 + QPointF(0, -h * 0.02), top);
        p.drawPath(leaf);
    }
}

void Windows(QPainter& p, double x0, double y, int count, double pitch, double w, double h, const QColor& glass,
             const QColor& frame, bool arched) {
    for (int i = 0; i < count; ++i) {
        const QRectF r(x0 + i * pitch, y, w, h);
        QPainterPath win;
        if (arched) {
            win.moveTo(r.left(), r.bottom());
            win.lineTo(r.left(), r.top() + w / 2);
            // A half circle as wide as the window, from its left end over the top to its right
            // end. The height should therefore be at least half the width.
            win.arcTo(QRectF(r.left(), r.top(), w, w), 180, -180);
            win.lineTo(r.right(), r.bottom());
            win.closeSubpath();
        } else {
            win.addRect(r);
        }
        // The frame grows with the window but is never thinner than a pixel: width 20 gives 2.4,
        // width 6 gives 1.
        p.setPen(QPen(frame, std::max(1.0, w * 0.12)));
        p.setBrush(glass);
        p.drawPath(win);
    }
}

void Block(QPainter& p, const QRectF& r, const QColor& fill, const QColor& line) {
    // A line colour with alpha 0 means no outline.
    p.setPen(line.alpha() ? QPen(line, 1.0) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawRect(r);
}

namespace {

// What a plate carries: bright labels on frosted dark glass, black labels on a light plate,
// or bright labels on a dark band within a light plate.
enum class Tone { Dark, Light, Band };

// The plates behind the window's control groups, in window pixels.
struct Plate {
    QRectF rect;
    double radius;
    Tone tone;
};
// Finish draws these in order, so a band has to come after the light plate it lies on.
const Plate kPlates[] = {
    {{12, 1, 992, 54}, 10, Tone::Dark},      // title-bar buttons, product name, title and comment
    {{38, 56, 966, 208}, 6, Tone::Dark},     // staff head, staff, scroll bar, end of the staff
    {{34, 267, 714, 101}, 10, Tone::Light},  // entry panel with its page buttons
    {{780, 268, 222, 170}, 10, Tone::Light}, // status display, transport, volume and tempo
    {{150, 364, 378, 74}, 10, Tone::Dark},   // play/edit mode and instrument menus
    {{1006, 24, 172, 344}, 10, Tone::Dark},  // score box and its list
    {{1178, 22, 322, 366}, 10, Tone::Dark},  // tuning panel
    {{1405, 559, 70, 70}, 14, Tone::Dark},   // body-style button
    {{582, 641, 270, 26}, 8, Tone::Dark},    // body-style name
    // Bands on the light plates.
    {{784, 376, 214, 58}, 7, Tone::Band},    // volume and tempo
};
// Leaves a border around the 1191 × 190 piano, which the window preview places at (165, 447): 12
// pixels at the sides, 8 above and 5 below.
const QRectF kPianoCase(153, 439, 1215, 203);
// Starts above the image, so its upper corners are cut off and it seems to hang from the top edge.
const QRectF kNameTab(588.5, -6.5, 139, 30);

// A box blur of one region, three passes.
void Blur(QImage& image, const QRect& region, int radius) {
    // Parts of the region outside the image are dropped; if nothing is left, the loops do not run.
    QRect r = region.intersected(image.rect());
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            // The averages read this copy, since the row itself is overwritten as the loop goes.
            // The columns below are copied for the same reason.
            std::vector<QRgb> row(line + r.left(), line + r.right() + 1);
            for (int x = 0; x < r.width(); ++x) {
                int sr = 0, sg = 0, sb = 0, n = 0;
                // Near the region's ends the window shrinks and n counts what remains: with radius
                // 3 the first pixel averages 4 values, an inner one 7. Alpha is left as it was.
                for (int k = std::max(0, x - radius); k <= std::min(r.width() - 1, x + radius); ++k, ++n)
                    sr += qRed(row[k]), sg += qGreen(row[k]), sb += qBlue(row[k]);
                line[r.left() + x] = qRgba(sr / n, sg / n, sb / n, qAlpha(row[x]));
            }
        }
        for (int x = r.left(); x <= r.right(); ++x) {
            std::vector<QRgb> col(r.height());
            for (int y = 0; y < r.height(); ++y) col[y] = image.pixel(x, r.top() + y);
            for (int y = 0; y < r.height(); ++y) {
                int sr = 0, sg = 0, sb = 0, n = 0;
                for (int k = std::max(0, y - radius); k <= std::min(r.height() - 1, y + radius); ++k, ++n)
                    sr += qRed(col[k]), sg += qGreen(col[k]), sb += qBlue(col[k]);
                image.setPixel(x, r.top() + y, qRgba(sr / n, sg / n, sb / n, qAlpha(col[y])));
            }
        }
    }
}

}  // namespace

// Call this once all scenery is painted and the caller's painter has ended, because the image is
// replaced. The paper colour tints the light plates and the edges of light plates and bands.
void Finish(QImage& image, const QColor& rim, const QColor& paper) {
    // Blur mixes raw rows with pixel and setPixel, which take unpremultiplied colours; in this
    // format both mean the same values.
    image = image.convertToFormat(QImage::Format_ARGB32);
    // All regions are blurred before the first plate is drawn, or a blur would smear plates
    // already lying beside or under it. The two extra pixels carry the blur past the plate's edge.
    for (const Plate& plate : kPlates) Blur(image, plate.rect.toAlignedRect().adjusted(-2, -2, 2, 2), 3);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The factors used here do not exceed 1, so the channels stay in range: 200 at 0.45 becomes
    // 90. The alpha is given separately and replaces the colour's own.
    const auto scaled = [](const QColor& c, double f, int alpha) {
        return QColor(int(c.red() * f), int(c.green() * f), int(c.blue() * f), alpha);
    };
    for (const Plate& plate : kPlates) {
        QLinearGradient shade(plate.rect.topLeft(), plate.rect.bottomLeft());
        QPen edge(QColor(255, 255, 255, 70), 1.0);
        switch (plate.tone) {
        case Tone::Dark:
            shade.setColorAt(0, QColor(8, 10, 18, 175));
            shade.setColorAt(1, QColor(4, 6, 12, 205));
            break;
        case Tone::Band:
            shade.setColorAt(0, QColor(14, 16, 26, 230));
            shade.setColorAt(1, QColor(6, 8, 14, 235));
            edge = QPen(scaled(paper, 0.35, 220), 1.0);
            break;
        case Tone::Light:
            shade.setColorAt(0, scaled(paper.lighter(104), 1.0, 236));
            shade.setColorAt(1, scaled(paper, 0.93, 236));
            edge = QPen(scaled(paper, 0.45, 220), 1.2);
            break;
        }
        p.setPen(edge);
        p.setBrush(shade);
        p.drawRoundedRect(plate.rect, plate.radius, plate.radius);
    }
    // The piano's case: black lacquer with a gleam along its top.
    QLinearGradient lacquer(kPianoCase.topLeft(), kPianoCase.bottomLeft());
    lacquer.setColorAt(0, QColor(40, 40, 46));
    lacquer.setColorAt(0.06, QColor(12, 12, 14));
    lacquer.setColorAt(1, QColor(4, 4, 6));
    p.setPen(QPen(QColor(120, 120, 130), 1.0));
    p.setBrush(lacquer);
    p.drawRoundedRect(kPianoCase, 8, 8);
    // The body's rim and its rounded outline.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rim, 3.0));
    p.drawRoundedRect(QRectF(1.5, 1.5, kWidth - 3, kHeight - 3), 16, 16);
    p.setPen(QPen(QColor(0, 0, 0, 160), 1.0));
    p.drawRoundedRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1), 17, 17);
    // The product name's cyan stands on a dark tab let into the rim.
    p.setPen(QPen(rim, 1.0));
    p.setBrush(QColor(8, 10, 18));
    p.drawRoundedRect(kNameTab, 6, 6);
    // What lies between the full rectangle and the rounded one is the four corners. The radius of
    // 17 matches the dark outline, so the cut follows it.
    QPainterPath outside;
    outside.addRect(QRectF(0, 0, kWidth, kHeight));
    QPainterPath inside;
    inside.addRoundedRect(QRectF(0, 0, kWidth, kHeight), 17, 17);
    // Drawing transparent in the normal mode would change nothing; this mode erases. It comes
    // last, so nothing painted above is left in the corners.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillPath(outside.subtracted(inside), Qt::transparent);
    p.end();
}

}  // namespace scene
