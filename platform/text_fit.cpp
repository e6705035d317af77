/*
 * Measures captions and finds how to show them in a limited room. The font search lowers size and
 * letter spacing until the width and height tests pass, and eliding uses the same width measure,
 * so both agree on what fits. Separate helpers work out the part of a widget left free by its
 * parent and siblings, pick a readable disabled colour and split captions into words. Nothing is
 * kept between calls.
 */
#include "platform/text_fit.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace plat {

namespace {

// The advance, and the ink with a pixel clear of either side.
double WidthNeeded(const QFontMetricsF& metrics, const QString& text) {
    // Ink can be wider than the advance, as with slanted glyphs, so the larger need counts: an
    // advance of 40 with ink of 41 needs 43.
    return std::max(metrics.horizontalAdvance(text), metrics.tightBoundingRect(text).width() + 2);
}

// Widths pair with texts by index, and texts beyond the list share the last width. The list must
// not be empty, which FitFont checks before calling.
bool Fits(const QFont& font, const std::vector<QString>& texts, const std::vector<double>& widths, double height) {
    const QFontMetricsF metrics(font);
    // The pixel rows the band touches, on a line that starts at a whole pixel.
    const TextBand band = BandOf(font, texts);
    const double ascent = metrics.ascent();
    // With ascent 11.2, band above 11.2 and below 3.1, this is ceil(14.29) - floor(0.01) = 15
    // rows. The 0.01 keeps rounding noise from adding a row.
    const double rows = std::ceil(ascent + band.below - 0.01) - std::floor(ascent - band.above + 0.01);
    if (rows > height + 0.01) return false;
    for (size_t i = 0; i < texts.size(); ++i) {
        const double room = i < widths.size() ? widths[i] : widths.back();
        if (WidthNeeded(metrics, texts[i]) > room + 0.01) return false;
    }
    return true;
}

bool IsBlank(QChar c) { return c == QChar(' ') || c == QChar(0x3000) || c == QChar('\t'); }

}  // namespace

TextBand BandOf(const QFont& font, const std::vector<QString>& texts) {
    const QFontMetricsF metrics(font);
    TextBand band{metrics.ascent(), metrics.descent()};
    for (const QString& text : texts) {
        if (text.isEmpty()) continue;
        const QRectF ink = metrics.tightBoundingRect(text);
        // Ink coordinates are relative to the baseline with y growing downwards, so the top is
        // negated to give a height above it.
        band.above = std::max(band.above, -ink.top());
        band.below = std::max(band.below, ink.bottom());
    }
    return band;
}

int InkDrop(const QFont& font, const std::vector<QString>& texts) {
    // The band is at least as high as the ascent, so the result is not negative; ink 1.3 above the
    // ascent gives 2.
    return static_cast<int>(std::ceil(BandOf(font, texts).above - QFontMetricsF(font).ascent() - 0.01));
}

QFont FitFont(const QFont& font, const std::vector<QString>& texts, const std::vector<double>& widths,
              double height) {
    if (texts.empty() || widths.empty()) return font;
    QFont f = font;
    // A font set in points reports pixelSize() as -1; its rounded point number then serves as the
    // starting pixel size.
    const int start = f.pixelSize() > 0 ? f.pixelSize() : static_cast<int>(std::lround(f.pointSizeF()));
    // A font that starts below the limit, say at 6, is tried at its own size and not enlarged.
    const int smallest = std::min(start, kSmallestFitSize);
    for (int size = start; size >= smallest; --size) {
        f.setPixelSize(size);
        // At size 12 the limit is 1.2, so the spacings tried are 0, 0.25, 0.5, 0.75 and 1.
        for (double narrow = 0; narrow <= size * 0.1 + 1e-9; narrow += 0.25) {
            f.setLetterSpacing(QFont::AbsoluteSpacing, -narrow);
            if (Fits(f, texts, widths, height)) return f;
        }
    }
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    return f;
}

QRect UncoveredRect(const QWidget& widget, bool belowToo) {
    const QWidget* parent = widget.parentWidget();
    QRect r = widget.geometry();
    if (!parent) return QRect(QPoint(0, 0), r.size());
    r &= parent->rect();
    const QObjectList& siblings = parent->children();
    // Qt keeps child widgets in stacking order, so a later index means nearer the top.
    const qsizetype self = siblings.indexOf(const_cast<QWidget*>(&widget));
    // The rectangle shrinks as the loop runs, so each sibling is measured against what the earlier
    // ones left.
    for (qsizetype i = 0; i < siblings.size(); ++i) {
        auto* other = qobject_cast<QWidget*>(siblings[i]);
        if (!other || other == &widget || other->isWindow() || !other->isVisibleTo(parent)) continue;
        const bool above = i > self;
        if (!above && (!belowToo || qobject_cast<QGroupBox*>(other))) continue;
        const QRect over = r & other->geometry();
        if (over.isEmpty() || over == r) continue;
        // A sibling below that holds most of the control is what it stands on.
        if (!above && 2L * over.width() * over.height() >= 1L * r.width() * r.height()) continue;
        // The cheapest edge strip that removes the overlap.
        long best = -1;
        QRect cut;
        auto consider = [&](bool touches, const QRect& rest) {
            if (!touches || rest.isEmpty()) return;
            const long lost = static_cast<long>(r.width()) * r.height() - static_cast<long>(rest.width()) * rest.height();
            if (best < 0 || lost < best) best = lost, cut = rest;
        };
        // QRect's right() and bottom() are the last pixel inside, hence the ones added and
        // subtracted. For a 100 by 20 rectangle with a 10 by 5 overlap in its top left corner, the
        // left strip costs 200 pixels and the top strip 500, so the left one goes.
        consider(over.left() == r.left(), r.adjusted(over.right() + 1 - r.left(), 0, 0, 0));
        consider(over.right() == r.right(), r.adjusted(0, 0, over.left() - 1 - r.right(), 0));
        consider(over.top() == r.top(), r.adjusted(0, over.bottom() + 1 - r.top(), 0, 0));
        consider(over.bottom() == r.bottom(), r.adjusted(0, 0, 0, over.top() - 1 - r.bottom()));
        if (best >= 0) r = cut;
    }
    return r.translated(-widget.geometry().topLeft());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so argument order does not matter. Black and white give 1.05
    // / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor DisabledTextColor(const QColor& text, const QColor& background, double ratio) {
    // Halfway to the background, then back towards the text colour until it reads.
    for (int step = 50; step >= 0; --step) {
        // For black on white at 4.5, step 50 gives grey 127, which is too pale; step 46 gives 117,
        // the first to pass.
        const double t = step / 100.0;
        const QColor c(int(text.red() + (background.red() - text.red()) * t),
                       int(text.green() + (background.green() - text.green()) * t),
                       int(text.blue() + (background.blue() - text.blue()) * t));
        if (ContrastRatio(c, background) >= ratio) return c;
    }
    // Step 0 has already tried the text colour itself, so here even that misses the ratio.
    return text;
}

QString ElidedText(const QFont& font, const QString& text, double width) {
    const QFontMetricsF metrics(font);
    if (WidthNeeded(metrics, text) <= width + 0.01) return text;
    const QString ellipsis(QChar(0x2026));
    for (qsizetype keep = text.size() - 1; keep > 0; --keep) {
        const QString cut = text.left(keep) + ellipsis;
        if (WidthNeeded(metrics, cut) <= width + 0.01) return cut;
    }
    return ellipsis;
}

FittedCaption FitCaption(const QFont& font, const QString& text, double width, double height, bool elide) {
    // Eliding must follow the fit, as it measures with the fitted font and its letter spacing. It
    // tests width alone, so a text that is just too tall stays whole.
    FittedCaption out{FitFont(font, text, width, height), text, false};
    if (elide) {
        out.text = ElidedText(out.font, text, width);
        out.elided = out.text != text;
    }
    return out;
}

std::vector<Word> CaptionWords(const QString& caption) {
    std::vector<Word> words;
    for (int i = 0; i < caption.size();) {
        if (IsBlank(caption[i])) {
            ++i;
            continue;
        }
        int j = i;
        while (j < caption.size() && !IsBlank(caption[j])) ++j;
        // Both positions are inclusive: "ab cd" gives 0 to 1 and 3 to 4.
        words.push_back({caption.mid(i, j - i), i, j - 1});
        i = j;
    }
    return words;
}

}  // namespace plat
