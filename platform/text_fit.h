#pragma once
// Fitting a caption into the room its control gives it: the part of the control that its
// parent shows and that no sibling covers, and a font reduced by the least that fits,
// letter spacing first, then size. A caption is never cut.

#include <vector>

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

namespace plat {

// The band a line of the texts takes about its baseline: up to the higher of the font's
// ascent and the ink's top, down to the lower of its descent and the ink's bottom. Set with
// its baseline `above` below a room's top, the line keeps all its ink inside.
struct TextBand {
    double above = 0, below = 0;
    double height() const { return above + below; }
};
TextBand BandOf(const QFont& font, const std::vector<QString>& texts);
// Pixels to move a line down from where the font's ascent puts its baseline, so that the
// band's top stands at the line's top.
int InkDrop(const QFont& font, const std::vector<QString>& texts);

// The smallest size a caption is fitted to: below it, text stops being readable.
constexpr int kSmallestFitSize = 8;
// The steps tried, in order: the font itself; its letter spacing narrowed by a quarter
// pixel at a time, to a tenth of its size; then one pixel smaller, and so on down to
// kSmallestFitSize. The first font in which every text fits its width (its advance, and
// its ink with a pixel to spare on either side) and whose band fits `height` is the
// answer; when none does, the smallest.
QFont FitFont(const QFont& font, const std::vector<QString>& texts, const std::vector<double>& widths,
              double height);
inline QFont FitFont(const QFont& font, const QString& text, double width, double height) {
    return FitFont(font, std::vector<QString>{text}, std::vector<double>{width}, height);
}

// The rectangle of `widget`, in its own coordinates, less the part outside its parent and
// less each edge strip that a visible sibling overlaps: a sibling stacked above always,
// one below only when `belowToo` (and never a group box, which frames what lies in it).
// Each overlap is taken off along the edge that loses the fewest pixels; a sibling that
// touches no edge, or covers the whole rectangle, is left alone.
QRect UncoveredRect(const QWidget& widget, bool belowToo);

// The contrast ratio of two colours, 1 to 21 (WCAG's relative luminance).
double ContrastRatio(const QColor& a, const QColor& b);
// Disabled text: between the text colour and its background, as near the background as
// still reads at `ratio` against it.
QColor DisabledTextColor(const QColor& text, const QColor& background, double ratio = 4.5);

// Splits a caption into its words at runs of blanks (spaces and ideographic spaces),
// with each word's first and last character position.
struct Word {
    QString text;
    int first = 0, last = 0;
};
std::vector<Word> CaptionWords(const QString& caption);

// The text whole when it fits `width` in `font` (as FitFont measures), else cut with "…".
QString ElidedText(const QFont& font, const QString& text, double width);

// A caption fitted to its room. A closed popup's caption (`elide`) that even the smallest
// size cannot hold is cut with "…"; any other keeps its text.
struct FittedCaption {
    QFont font;
    QString text;
    bool elided = false;
};
FittedCaption FitCaption(const QFont& font, const QString& text, double width, double height, bool elide);

}  // namespace plat
