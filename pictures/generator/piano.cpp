// The on-screen piano (1191 × 190): 36 white keys 33 pixels apart from x 1, 25 black keys at
// the piano's own places, and the key pictures drawn into it at (x, 0) when a key is pressed
// or released. A white key leaves the places of its black neighbours undrawn (alpha 0), so
// that drawing it never covers them; a pressed and a released key cover the same pixels.

#include <QLinearGradient>

#include "art.h"

namespace {

constexpr int kWhiteW = 33, kWhiteH = 187;
constexpr int kBlackW = 20, kBlackH = 121;  // the black keys answer clicks above y 121

// Columns of a white key that its black neighbours take, for each white shape: undrawn
// left of `left` and from `right` on, in the rows of the black keys.
struct WhiteShape {
    const char* released;
    const char* pressed;
    int left;
    int right;
};
constexpr WhiteShape kShapes[] = {
    {"Key1", "Keys1", 0, 19},   // C, F: a black key on the right (C#2 stands one pixel left)
    {"Key2", "Keys2", 7, 24},   // G: between F# and G#
    {"Key3", "Keys3", 11, 27},  // A: between G# and A#
    {"Key4", "Keys4", 14, kWhiteW},  // E, B: a black key on the left
    {"Key5", "Keys5", 7, 23},   // D: between C# and D# (D#2 stands four pixels left)
    {"Key6", "Keys6", 0, kWhiteW},   // the top C: no black key beside it
};

QImage WhiteKey(const WhiteShape& shape, bool pressed) {
    QImage image = art::Canvas(kWhiteW, kWhiteH);
    QPainter p(&image);
    art::Smooth(p);
    QLinearGradient face(0, 0, 0, kWhiteH);
    if (pressed) {
        face.setColorAt(0, QColor(150, 186, 240));
        face.setColorAt(0.85, QColor(182, 210, 250));
        face.setColorAt(1, QColor(120, 160, 225));
    } else {
        face.setColorAt(0, QColor(236, 232, 222));
        face.setColorAt(0.12, QColor(252, 250, 244));
        face.setColorAt(0.9, QColor(248, 245, 236));
        face.setColorAt(1, QColor(214, 208, 194));
    }
    const int gap = kWhiteW - 1;  // the last column is the line between two keys
    p.fillRect(0, kBlackH, gap, kWhiteH - kBlackH, face);
    p.fillRect(shape.left, 0, std::min(shape.right, gap) - shape.left, kBlackH, face);
    // The key's front edge and the line to its neighbour.
    p.fillRect(0, kWhiteH - 6, gap, 6, pressed ? QColor(105, 140, 205) : QColor(205, 198, 182));
    p.fillRect(0, kWhiteH - 6, gap, 1, pressed ? QColor(90, 120, 185) : QColor(188, 180, 162));
    const QColor line(112, 106, 98);
    p.fillRect(gap, kBlackH, 1, kWhiteH - kBlackH, line);
    if (shape.right >= kWhiteW) p.fillRect(gap, 0, 1, kBlackH, line);
    // The shade the black keys cast on the key below them.
    QLinearGradient shade(0, kBlackH, 0, kBlackH + 6);
    shade.setColorAt(0, QColor(0, 0, 0, pressed ? 60 : 45));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    if (shape.left > 0) p.fillRect(0, kBlackH, shape.left, 6, shade);
    if (shape.right < kWhiteW) p.fillRect(shape.right, kBlackH, gap - shape.right, 6, shade);
    if (pressed) {
        // A pressed key sinks: its top lies in shadow.
        QLinearGradient top(0, 0, 0, 10);
        top.setColorAt(0, QColor(0, 0, 40, 70));
        top.setColorAt(1, QColor(0, 0, 40, 0));
        p.fillRect(shape.left, 0, std::min(shape.right, gap) - shape.left, 10, top);
    }
    p.end();
    return image;
}

QImage BlackKey(bool pressed) {
    QImage image = art::Canvas(kBlackW, kBlackH);
    QPainter p(&image);
    art::Smooth(p);
    p.fillRect(0, 0, kBlackW, kBlackH, QColor(8, 8, 10));
    QLinearGradient body(0, 0, kBlackW, 0);
    if (pressed) {
        body.setColorAt(0, QColor(50, 90, 175));
        body.setColorAt(0.5, QColor(32, 62, 140));
        body.setColorAt(1, QColor(20, 40, 100));
    } else {
        body.setColorAt(0, QColor(58, 58, 64));
        body.setColorAt(0.5, QColor(30, 30, 34));
        body.setColorAt(1, QColor(14, 14, 16));
    }
    const int front = pressed ? 6 : 10;  // the sloping front; shorter when the key is down
    p.fillRect(2, 0, kBlackW - 4, kBlackH - front - 1, body);
    QLinearGradient slope(0, kBlackH - front - 1, 0, kBlackH);
    slope.setColorAt(0, pressed ? QColor(70, 110, 200) : QColor(88, 88, 96));
    slope.setColorAt(1, pressed ? QColor(30, 55, 120) : QColor(36, 36, 40));
    p.fillRect(2, kBlackH - front - 1, kBlackW - 4, front - 1, slope);
    // A gleam along the key's left edge.
    p.fillRect(3, 2, 1, kBlackH - front - 5, pressed ? QColor(120, 160, 240, 150) : QColor(130, 130, 140, 140));
    p.end();
    return image;
}

// The white keys' shapes in the octave from C and the black keys' places, as the piano
// draws them (the two lowest black keys stand left of the rule).
constexpr int kWhiteShapeOfOctave[7] = {0, 4, 3, 0, 1, 2, 3};  // C D E F G A B → kShapes
constexpr int kBlackOffset[5] = {20, 60, 119, 156, 192};

QImage Piano(const art::Registry& keys) {
    QImage image = art::Canvas(1191, 190);
    QPainter p(&image);
    p.fillRect(0, 0, 1191, 190, QColor(26, 20, 22));
    p.fillRect(1, 0, 1188, kWhiteH, QColor(248, 245, 236));  // what shows between the keys
    for (int w = 0; w < 36; ++w) {
        const char* name = w == 35 ? "Key6" : kShapes[kWhiteShapeOfOctave[w % 7]].released;
        p.drawImage(1 + 33 * w, 0, keys.All().at(name));
    }
    for (int octave = 0; octave < 5; ++octave)
        for (int b = 0; b < 5; ++b) {
            int x = 1 + 231 * octave + kBlackOffset[b];
            if (octave == 0 && b == 0) x = 20;
            if (octave == 0 && b == 1) x = 57;
            p.drawImage(x, 0, keys.All().at("Key7"));
        }
    // The felt under the keys.
    p.fillRect(0, kWhiteH, 1191, 1, QColor(120, 20, 30));
    p.end();
    return image;
}

}  // namespace

void DrawPianoPictures(art::Registry& out) {
    for (const WhiteShape& shape : kShapes) {
        out.Add(shape.released, WhiteKey(shape, false));
        out.Add(shape.pressed, WhiteKey(shape, true));
    }
    out.Add("Key7", BlackKey(false));
    out.Add("KeyS7", BlackKey(true));
    out.Add("pianoB", Piano(out));
}
