/*
 * Gives the drawers blank images, painter settings and fonts, and stores finished pictures by
 * name. A picture drawn on a transparent canvas can then be flattened to an opaque one, where pure
 * white is reserved for pixels that count as undrawn.
 */
#include "art.h"

#include <QFont>

#include <cstdio>

namespace art {

void Registry::Add(const QString& name, const QImage& image) {
    // A repeated name only warns; the later image still replaces the earlier one.
    if (pictures_.count(name)) std::fprintf(stderr, "picture %s drawn twice\n", qPrintable(name));
    pictures_[name] = image;
}

QImage Canvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage Filled(int width, int height, const QColor& colour) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

void Smooth(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QImage TransparentShape(const QImage& drawn, const QColor& under) {
    // Canvas images hold premultiplied colours; straight ones are needed here, or the mix below
    // would apply alpha twice.
    QImage src = drawn.convertToFormat(QImage::Format_ARGB32);
    QImage out(src.size(), QImage::Format_RGB32);
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const int a = qAlpha(in[x]);
            if (a < 64) {
                line[x] = white;
                continue;
            }
            // Adding 127 rounds to nearest: c = 100 over u = 251 at a = 128 gives 44804 / 255 =
            // 175.
            auto mix = [a](int c, int u) { return (c * a + u * (255 - a) + 127) / 255; };
            QRgb c = qRgb(mix(qRed(in[x]), under.red()), mix(qGreen(in[x]), under.green()),
                          mix(qBlue(in[x]), under.blue()));
            line[x] = (c | 0xFF000000u) == white ? qRgb(254, 254, 254) : c;
        }
    }
    return out;
}

QFont PixelFont(const QString& family, double pixels, bool bold) {
    QFont font(family);
    // Rounds to whole pixels, 7.5 becoming 8, and stays at least 1 because Qt rejects a size of
    // zero.
    font.setPixelSize(std::max(1, static_cast<int>(pixels + 0.5)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

}  // namespace art
