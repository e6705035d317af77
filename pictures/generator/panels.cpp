// The three display panels behind the status, key-name and body-style labels, and the
// background of the score list (160 × 218).

#include <QPainterPath>

#include "art.h"
#include "glyphs.h"

namespace {

// A dark glass display with a bevelled rim; the labels on it are bright.
QImage DisplayPanel(int w, int h) {
    QImage image = art::Canvas(w, h);
    QPainter p(&image);
    art::Smooth(p);
    const QRectF r(0.5, 0.5, w - 1, h - 1);
    const double radius = std::min(5.0, h / 4.0);
    QLinearGradient rim(r.topLeft(), r.bottomLeft());
    rim.setColorAt(0, QColor(34, 36, 42));
    rim.setColorAt(1, QColor(120, 126, 138));
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawRoundedRect(r, radius, radius);
    QLinearGradient glass(0, 2, 0, h - 2);
    glass.setColorAt(0, QColor(14, 26, 44));
    glass.setColorAt(0.5, QColor(6, 14, 28));
    glass.setColorAt(1, QColor(10, 22, 38));
    p.setBrush(glass);
    p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1, radius - 1);
    QLinearGradient gleam(0, 2, 0, h / 2.0);
    gleam.setColorAt(0, QColor(255, 255, 255, 36));
    gleam.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(gleam);
    p.drawRoundedRect(QRectF(3, 2, w - 6, h / 2.0 - 1), radius - 1.5, radius - 1.5);
    p.end();
    return image;
}

// Cream paper ruled on the score list's row lines (rows of 16 pixels), with a faint staff
// right of x 30: every column of the list shows the picture from its own left edge, and the
// narrow number column then shows only paper and ruling.
QImage ListBackground() {
    constexpr int kRow = 16;
    QImage image = art::Canvas(160, 218);
    QPainter p(&image);
    art::Smooth(p);
    QLinearGradient paper(0, 0, 160, 218);
    paper.setColorAt(0, QColor(252, 249, 238));
    paper.setColorAt(1, QColor(242, 234, 214));
    p.fillRect(0, 0, 160, 218, paper);
    for (int y = kRow - 1; y < 218; y += kRow) p.fillRect(0, y, 160, 1, QColor(226, 216, 190));
    const QColor faint(226, 214, 186);
    for (int i = 0; i < 5; ++i) p.fillRect(34, 150 + 7 * i, 118, 1, faint);
    glyph::TrebleClef(p, QPointF(46, 171.5), 7, faint);
    for (int i = 0; i < 3; ++i) {
        const QPointF head(82 + 24 * i, 171.5 - 7 * i + 3.5);
        glyph::NoteHead(p, head, 8.5, 6.2, glyph::Head::Filled, faint);
        p.fillRect(QRectF(head.x() + 3.4, head.y() - 22, 1.3, 22), faint);
    }
    p.end();
    return art::TransparentShape(image, QColor(252, 249, 238));
}

}  // namespace

void DrawPanelPictures(art::Registry& out) {
    out.Add("Display", DisplayPanel(140, 30));
    out.Add("Display2", DisplayPanel(310, 20));
    out.Add("Display3", DisplayPanel(250, 20));
    out.Add("ListBack", ListBackground());
}
