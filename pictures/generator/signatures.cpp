// Key signatures (30 × 76, on the staff head at window 87, 122) and time signatures
// (12 × 61, at window 74, 131), both over the grand staff of the staff head: treble lines
// at window y 132 … 156, bass lines at 168 … 192, 6 pixels apart.

#include <algorithm>
#include <cmath>

#include "art.h"
#include "glyphs.h"

namespace {

constexpr double kSpace = 6.0;

// Window y of the head of staff row r (row 1 is C8, 3 pixels per step).
constexpr double RowY(int row) { return 75.0 + 3.0 * row; }

// Staff rows of the signs, in the order they are added: treble, then bass.
constexpr int kSharpRows[2][7] = {{19, 22, 18, 21, 24, 20, 23},   // F5 C5 G5 D5 A4 E5 B4
                                  {33, 36, 32, 35, 38, 34, 37}};  // F3 C3 G3 D3 A2 E3 B2
constexpr int kFlatRows[2][7] = {{23, 20, 24, 21, 25, 22, 26},    // B4 E5 A4 D5 G4 C5 F4
                                 {37, 34, 38, 35, 39, 36, 40}};   // B2 E3 A2 D3 G2 C3 F2

QImage KeySignature(int count, bool sharps) {
    constexpr int kTop = 122;  // the canvas's window y
    constexpr int kWidth = 30;
    QImage image = art::Canvas(kWidth, 76);
    // Up to seven signs in 30 pixels: a pixel or more apart, narrower when six or seven
    // must share the room.
    const glyph::PixelGlyph& sign = sharps ? (count >= 6 ? glyph::kNarrowSharp : glyph::kSharp)
                                           : (count >= 6 ? glyph::kNarrowFlat : glyph::kFlat);
    const int width = sign.Width();
    const double step = count > 1 ? std::min(width + 1.0, double(kWidth - width) / (count - 1)) : 0;
    for (int staff = 0; staff < 2; ++staff)
        for (int i = 0; i < count; ++i) {
            const int row = sharps ? kSharpRows[staff][i] : kFlatRows[staff][i];
            glyph::DrawPixelGlyph(image, sign, static_cast<int>(std::lround(i * step)),
                                  static_cast<int>(RowY(row)) - kTop, art::kInk);
        }
    return art::TransparentShape(image);
}

QImage TimeSignature(const QString& beats, const QString& unit) {
    constexpr double kTop = 131;
    QImage image = art::Canvas(12, 61);
    QPainter p(&image);
    art::Smooth(p);
    // Each number fills two spaces of its staff: the upper pair and the lower pair.
    for (double middle : {144.0, 180.0}) {
        const double y = middle - kTop + 0.5;
        auto draw = [&](const QString& text, double centre) {
            // Two digits: smaller and a little narrower, rather than squeezed to half.
            const bool two = text.size() > 1;
            glyph::Digits(p, QRectF(0, centre - 6, 12, 12), text, two ? 11.5 : 15.0, art::kInk, true, two ? 0.8 : 1.0);
        };
        draw(beats, y - kSpace);
        draw(unit, y + kSpace);
    }
    p.end();
    return art::TransparentShape(image);
}

}  // namespace

void DrawSignPictures(art::Registry& out) {
    for (int k = 0; k <= 7; ++k) out.Add(QString("S%1").arg(k), KeySignature(k, true));
    for (int k = 1; k <= 7; ++k) out.Add(QString("F%1").arg(k), KeySignature(k, false));
    // Numbered by the beat's value, then by the count of beats.
    const char* const kTimes[9][2] = {{"2", "2"}, {"2", "4"}, {"3", "4"}, {"4", "4"}, {"5", "4"},
                                      {"3", "8"}, {"6", "8"}, {"9", "8"}, {"12", "8"}};
    for (int i = 0; i < 9; ++i) out.Add(QString("T%1").arg(i + 1), TimeSignature(kTimes[i][0], kTimes[i][1]));
}
