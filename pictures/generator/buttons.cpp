// Picture buttons: the transport and MIDI buttons (36 × 36, normal and highlight), the
// window's title-bar buttons (18 × 24), the body-style button (54 × 54: at rest, pressed,
// under the pointer) and the speaker beside the volume slider (24 × 24, four levels).
// Outside their rounded faces the buttons are clear, so the window's body shows.

#include <QPainterPath>
#include <cmath>
#include <QRadialGradient>

#include "art.h"
#include "glyphs.h"

namespace {

const QColor kGlyph(226, 230, 236);
const QColor kLit(40, 235, 255);

// A rounded button face; `lit` for the highlight picture, `down` for a pressed one.
void Face(QPainter& p, QRectF r, double radius, bool lit, bool down = false) {
    QLinearGradient face(r.topLeft(), r.bottomLeft());
    if (down) {
        face.setColorAt(0, QColor(18, 20, 26));
        face.setColorAt(1, QColor(44, 48, 58));
    } else if (lit) {
        face.setColorAt(0, QColor(70, 86, 104));
        face.setColorAt(1, QColor(26, 34, 46));
    } else {
        face.setColorAt(0, QColor(66, 70, 80));
        face.setColorAt(1, QColor(24, 26, 31));
    }
    p.setPen(QPen(lit ? QColor(60, 200, 230) : QColor(12, 12, 15), 1.0));
    p.setBrush(face);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    // The gleam on the upper half.
    QLinearGradient gleam(r.topLeft(), QPointF(r.left(), r.center().y()));
    gleam.setColorAt(0, QColor(255, 255, 255, down ? 10 : 55));
    gleam.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gleam);
    p.drawRoundedRect(r.adjusted(2, 1.5, -2, -r.height() / 2), radius - 1.5, radius - 1.5);
}

QImage Button36(bool lit, void (*glyphOf)(QPainter&, const QColor&)) {
    QImage image = art::Canvas(36, 36);
    QPainter p(&image);
    art::Smooth(p);
    Face(p, QRectF(1, 1, 34, 34), 7, lit);
    glyphOf(p, lit ? kLit : kGlyph);
    p.end();
    return image;
}

void PlayGlyph(QPainter& p, const QColor& c) {
    QPainterPath tri;
    tri.moveTo(13, 9);
    tri.lineTo(27, 18);
    tri.lineTo(13, 27);
    tri.closeSubpath();
    p.setPen(QPen(c, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(c);
    p.drawPath(tri);
}

void StopGlyph(QPainter& p, const QColor& c) {
    p.setPen(QPen(c, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(c);
    p.drawRoundedRect(QRectF(11, 11, 14, 14), 1.5, 1.5);
}

// Two arrows chasing each other round: play the list over and over.
void RepeatGlyph(QPainter& p, const QColor& c) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, 2.6, Qt::SolidLine, Qt::FlatCap));
    const QRectF ring(9, 10, 18, 16);
    p.drawArc(ring, 20 * 16, 150 * 16);
    p.drawArc(ring, 200 * 16, 150 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    auto head = [&](QPointF tip, QPointF back1, QPointF back2) {
        QPainterPath a;
        a.moveTo(tip);
        a.lineTo(back1);
        a.lineTo(back2);
        a.closeSubpath();
        p.drawPath(a);
    };
    head({8.0, 20.5}, {5.0, 15.0}, {12.5, 15.5});
    head({28.0, 15.5}, {31.0, 21.0}, {23.5, 20.5});
}

void Label(QPainter& p, const QRectF& box, const QString& text, const QColor& c, double pixels = 8) {
    p.setFont(art::PixelFont("DejaVu Sans Condensed", pixels, true));
    p.setPen(c);
    p.drawText(box, Qt::AlignCenter, text);
}

void SmallPlay(QPainter& p, QPointF at, double size, const QColor& c) {
    QPainterPath tri;
    tri.moveTo(at + QPointF(-size * 0.45, -size * 0.55));
    tri.lineTo(at + QPointF(size * 0.6, 0));
    tri.lineTo(at + QPointF(-size * 0.45, size * 0.55));
    tri.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(tri);
}

void Wave(QPainter& p, double x0, double x1, double y, double amp, const QColor& c) {
    QPainterPath wave(QPointF(x0, y));
    const int steps = 24;
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double env = std::sin(t * M_PI);
        wave.lineTo(x0 + t * (x1 - x0), y - amp * env * std::sin(t * 4 * 2 * M_PI));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(wave);
}

// Write a MIDI file: a page with a note on it.
void ChangeMidiGlyph(QPainter& p, const QColor& c) {
    QPainterPath page;
    page.moveTo(11, 6);
    page.lineTo(21, 6);
    page.lineTo(25, 10);
    page.lineTo(25, 22);
    page.lineTo(11, 22);
    page.closeSubpath();
    p.setPen(QPen(c, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(page);
    p.drawLine(QPointF(21, 6), QPointF(21, 10));
    p.drawLine(QPointF(21, 10), QPointF(25, 10));
    glyph::NoteHead(p, {16.3, 18.0}, 4.6, 3.4, glyph::Head::Filled, c);
    p.setPen(QPen(c, 1.0));
    p.drawLine(QPointF(18.3, 17.5), QPointF(18.3, 10.5));
    p.drawLine(QPointF(18.3, 10.5), QPointF(21.0, 12.5));
    Label(p, QRectF(2, 23, 32, 10), "MIDI", c);
}

void PlayMidiGlyph(QPainter& p, const QColor& c) {
    SmallPlay(p, {18.5, 14}, 11, c);
    Label(p, QRectF(2, 23, 32, 10), "MIDI", c);
}

void MidiToAiffGlyph(QPainter& p, const QColor& c) {
    Label(p, QRectF(2, 4, 32, 9), "MIDI", c, 7.5);
    p.setPen(QPen(c, 1.4));
    p.drawLine(QPointF(18, 13.5), QPointF(18, 18));
    QPainterPath down;
    down.moveTo(14.5, 17.5);
    down.lineTo(21.5, 17.5);
    down.lineTo(18, 21.5);
    down.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(down);
    Wave(p, 8, 28, 27.5, 4, c);
}

void PlayAiffGlyph(QPainter& p, const QColor& c) {
    Wave(p, 6, 20, 13, 5, c);
    SmallPlay(p, {26, 13}, 9, c);
    Label(p, QRectF(2, 23, 32, 10), "AIFF", c);
}

// The window's own close, minimise and (inert) zoom buttons.
QImage TitleButton(QColor colour, QChar mark) {
    QImage image = art::Canvas(18, 24);
    QPainter p(&image);
    art::Smooth(p);
    const QPointF c(9, 12);
    QRadialGradient ball(c + QPointF(-1.5, -2), 7.5);
    ball.setColorAt(0, colour.lighter(130));
    ball.setColorAt(1, colour);
    p.setPen(QPen(colour.darker(150), 1.0));
    p.setBrush(ball);
    p.drawEllipse(c, 6.0, 6.0);
    p.setPen(QPen(colour.darker(260), 1.4, Qt::SolidLine, Qt::RoundCap));
    if (mark == 'x') {
        p.drawLine(c + QPointF(-2.5, -2.5), c + QPointF(2.5, 2.5));
        p.drawLine(c + QPointF(-2.5, 2.5), c + QPointF(2.5, -2.5));
    } else if (mark == '-') {
        p.drawLine(c + QPointF(-3, 0), c + QPointF(3, 0));
    }
    p.end();
    return image;
}

// A grand piano seen from the side, lid open, on three legs.
// A grand piano from the side, its lid raised on its prop: the curved case with a gloss on
// its rim, the keyboard at the front with its black keys, the music desk, three turned legs
// on casters and the pedal lyre.
void GrandPiano(QPainter& p, QPointF at, const QColor& body, const QColor& keys) {
    p.save();
    p.translate(at);
    const QColor shade = body.darker(150), gloss = body.lighter(135);
    // The lid, behind the case: a long wedge from the hinge, its underside lighter.
    QPainterPath lid(QPointF(-17, -3.5));
    lid.lineTo(QPointF(16, -18));
    lid.quadTo(QPointF(18.5, -17.5), QPointF(17.5, -15.5));
    lid.lineTo(QPointF(-12, -3.5));
    lid.closeSubpath();
    p.setPen(QPen(shade, 0.8));
    p.setBrush(body);
    p.drawPath(lid);
    p.setPen(QPen(gloss, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-15, -4.2), QPointF(15.5, -17.2));
    // The prop holding the lid.
    p.setPen(QPen(shade, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7, -3.5), QPointF(9, -12.5));
    // The case: straight at the keyboard end, curving into the tail.
    QPainterPath case_(QPointF(-19, -3));
    case_.lineTo(QPointF(8, -3));
    case_.cubicTo(QPointF(16, -3), QPointF(21, 1), QPointF(20, 5));
    case_.cubicTo(QPointF(19.5, 7.5), QPointF(16, 8), QPointF(13, 8));
    case_.lineTo(QPointF(-19, 8));
    case_.closeSubpath();
    QLinearGradient side(0, -3, 0, 8);
    side.setColorAt(0, gloss);
    side.setColorAt(0.35, body);
    side.setColorAt(1, shade);
    p.setPen(QPen(shade.darker(130), 0.8));
    p.setBrush(side);
    p.drawPath(case_);
    // The music desk, leaning back over the keys.
    p.setPen(QPen(body, 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-16.5, -3.5), QPointF(-19.5, -9.5));
    p.drawLine(QPointF(-19.5, -9.5), QPointF(-15.5, -9.5));
    // The keyboard: white keys with black ones over them, on the key bed.
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawRect(QRectF(-25, 0.5, 7, 5));
    p.setBrush(keys);
    p.drawRect(QRectF(-25, 0.5, 7, 2.6));
    p.setBrush(QColor(20, 22, 28));
    for (double x : {-24.2, -22.4, -20.0}) p.drawRect(QRectF(x, 0.5, 1.0, 1.5));
    // Legs with casters, and the lyre with its pedals.
    for (double x : {-16.0, 11.0}) {
        QPainterPath leg(QPointF(x - 1.6, 8));
        leg.lineTo(QPointF(x + 1.6, 8));
        leg.lineTo(QPointF(x + 0.8, 19));
        leg.lineTo(QPointF(x - 0.8, 19));
        leg.closeSubpath();
        p.setBrush(body);
        p.drawPath(leg);
        p.setBrush(shade);
        p.drawEllipse(QPointF(x, 19.8), 1.3, 1.0);
    }
    p.setPen(QPen(body, 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-5.5, 8), QPointF(-4.5, 15.5));
    p.drawLine(QPointF(-1.5, 8), QPointF(-2.5, 15.5));
    p.setPen(QPen(gloss, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-7, 16.5), QPointF(-1, 16.5));
    p.restore();
}

QImage BodyStyleButton(int state) {
    QImage image = art::Canvas(54, 54);
    QPainter p(&image);
    art::Smooth(p);
    const bool down = state == 1, hover = state == 2;
    Face(p, QRectF(1, 1, 52, 52), 10, hover, down);
    const QPointF at = down ? QPointF(30, 29) : QPointF(29, 28);
    GrandPiano(p, at, hover ? kLit : QColor(214, 182, 96), kGlyph);
    p.end();
    return image;
}

QImage Speaker(int waves) {
    QImage image = art::Canvas(24, 24);
    QPainter p(&image);
    art::Smooth(p);
    QPainterPath cone;
    cone.moveTo(3, 9);
    cone.lineTo(7, 9);
    cone.lineTo(12, 4.5);
    cone.lineTo(12, 19.5);
    cone.lineTo(7, 15);
    cone.lineTo(3, 15);
    cone.closeSubpath();
    p.setPen(QPen(QColor(20, 22, 28), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kGlyph);
    p.drawPath(cone);
    for (int i = 0; i < waves; ++i) {
        const double r = 4.0 + 3.2 * i;
        const QRectF arc(12 - r, 12 - r, 2 * r, 2 * r);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(20, 22, 28), 3.2, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(arc, -50 * 16, 100 * 16);
        p.setPen(QPen(kGlyph, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(arc, -50 * 16, 100 * 16);
    }
    p.end();
    return image;
}

}  // namespace

void DrawButtonPictures(art::Registry& out) {
    struct Pair {
        const char* normal;
        const char* lit;
        void (*glyph)(QPainter&, const QColor&);
    };
    const Pair kPairs[] = {{"PlayButton", "PlayButtonB", PlayGlyph},
                           {"StopButton", "StopButtonB", StopGlyph},
                           {"RepeatButton", "RepeatButtonB", RepeatGlyph},
                           {"ChangeMidi0", "ChangeMidi1", ChangeMidiGlyph},
                           {"PlayMidi0", "PlayMidi1", PlayMidiGlyph},
                           {"MidiToAiff0", "MidiToAiff1", MidiToAiffGlyph},
                           {"PlayAiff0", "PlayAiff1", PlayAiffGlyph}};
    for (const Pair& pair : kPairs) {
        out.Add(pair.normal, Button36(false, pair.glyph));
        out.Add(pair.lit, Button36(true, pair.glyph));
    }
    const QColor red(236, 84, 74), yellow(242, 182, 46), green(52, 190, 72);
    out.Add("rButton", TitleButton(red, ' '));
    out.Add("rButtonX", TitleButton(red, 'x'));
    out.Add("yButton", TitleButton(yellow, ' '));
    out.Add("yButtonD", TitleButton(yellow, '-'));
    out.Add("gButton", TitleButton(green, ' '));
    for (int state = 0; state < 3; ++state) out.Add(QString("PianoIcon%1").arg(state), BodyStyleButton(state));
    for (int level = 0; level < 4; ++level) out.Add(QString("Speaker%1").arg(level), Speaker(level));
}
