#pragma once
// Music glyphs drawn as paths, sized by the staff space s (the distance between two staff
// lines). Positions are the glyph's musical anchor: the line or space it stands on.

#include <QImage>
#include <QPainter>
#include <QPointF>

#include <vector>

namespace glyph {

// The G clef curling round the G line at `gLine` (its spine's x).
void TrebleClef(QPainter& p, QPointF gLine, double s, const QColor& ink);
// The F clef with its head on the F line at `fLine` (the head's x).
void BassClef(QPainter& p, QPointF fLine, double s, const QColor& ink);

// The accidentals for a staff space of 6 pixels, drawn pixel for pixel in full ink with the
// weight of the staff's other glyphs: 'X' is ink, and row `centre` stands on the sign's line
// or space. The narrow sharp and flat are for key signatures of six or seven signs.
struct PixelGlyph {
    int centre;
    std::vector<const char*> rows;
    int Width() const;
};
extern const PixelGlyph kSharp, kNarrowSharp, kFlat, kNarrowFlat, kNatural;
// Draws `g` with its left column at `left` and its centre row at `centreRow`.
void DrawPixelGlyph(QImage& image, const PixelGlyph& g, int left, int centreRow, const QColor& ink);

// A note head centred at `at`: filled (quarter and shorter), open (half) or whole.
enum class Head { Filled, Open, Whole };
void NoteHead(QPainter& p, QPointF at, double width, double height, Head head, const QColor& ink);
// `count` flags hanging from the stem's end at `tip`; `up` for a stem pointing up.
void Flags(QPainter& p, QPointF tip, int count, bool up, double spacing, double length, const QColor& ink);
// A small digit text ("3" of a triplet, time-signature numbers) centred in `box`.
void Digits(QPainter& p, const QRectF& box, const QString& text, double pixels, const QColor& ink,
            bool bold = true, double stretch = 1.0);

}  // namespace glyph
