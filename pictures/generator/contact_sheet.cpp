// The contact sheet: every picture in a cell with its name and size, small pictures
// enlarged pixel for pixel, see-through pixels over a checkerboard.

#include <QFont>
#include <QStringList>

#include "art.h"

namespace {

constexpr int kCellW = 176, kCellH = 190, kThumbW = 164, kThumbH = 158, kColumns = 12;

void Checker(QPainter& p, const QRect& r) {
    p.save();
    p.setClipRect(r);
    for (int y = r.top(); y < r.bottom(); y += 6)
        for (int x = r.left(); x < r.right(); x += 6)
            p.fillRect(x, y, 6, 6, ((x - r.left()) / 6 + (y - r.top()) / 6) % 2 ? QColor(196, 200, 206) : QColor(164, 170, 178));
    p.restore();
}

// What the program shows of a picture: pure white left out in the transparent shape.
QImage AsShown(const QImage& image) {
    QImage shown = image.convertToFormat(QImage::Format_ARGB32);
    if (image.format() != QImage::Format_RGB32) return shown;
    for (int y = 0; y < shown.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < shown.width(); ++x)
            if (line[x] == qRgb(255, 255, 255)) line[x] = 0;
    }
    return shown;
}

}  // namespace

QImage ContactSheet(const art::Registry& pictures, const QStringList& order) {
    const int count = static_cast<int>(order.size());
    const int rows = (count + kColumns - 1) / kColumns;
    QImage sheet(kColumns * kCellW, rows * kCellH + 30, QImage::Format_RGB32);
    sheet.fill(QColor(232, 232, 228));
    QPainter p(&sheet);
    art::Smooth(p);
    p.setFont(art::PixelFont("DejaVu Sans", 14, true));
    p.setPen(Qt::black);
    p.drawText(QPointF(8, 20), QString("Kalvendora pictures: %1").arg(count));
    p.setFont(art::PixelFont("DejaVu Sans", 11));
    int i = 0;
    for (const QString& name : order) {
        const QImage& image = pictures.All().at(name);
        const QRect cell((i % kColumns) * kCellW, 30 + (i / kColumns) * kCellH, kCellW, kCellH);
        QImage shown = AsShown(image);
        QString note;
        if (shown.width() > 4000) {
            shown = shown.copy(0, 0, 432, shown.height());  // a long sheet: its first three bars
            note = " (3 bars)";
        }
        // Small pictures grow pixel for pixel, the others are fitted to the cell.
        const int scale = std::min({4, kThumbW / shown.width(), kThumbH / shown.height()});
        QImage thumb = scale >= 2 ? shown.scaled(shown.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                  : shown.scaled(kThumbW, kThumbH, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const QRect box(cell.left() + (kCellW - thumb.width()) / 2, cell.top() + 4 + (kThumbH - thumb.height()) / 2,
                        thumb.width(), thumb.height());
        Checker(p, box);
        p.drawImage(box.topLeft(), thumb);
        p.setPen(Qt::black);
        p.drawText(QRect(cell.left(), cell.top() + kThumbH + 8, kCellW, 16), Qt::AlignCenter,
                   QString("%1  %2×%3%4").arg(name).arg(image.width()).arg(image.height()).arg(note));
        ++i;
    }
    p.end();
    return sheet;
}
