// The program's icon for the desktop: two beamed notes on a staff over a strip of piano keys,
// on a rounded night-blue tile. Drawn afresh at each size, with fewer staff lines where
// five would run together.

#include "art.h"

#include <QLinearGradient>
#include <QPainterPath>

QImage ProgramIcon(int size) {
    QImage icon = art::Canvas(size, size);
    QPainter p(&icon);
    art::Smooth(p);
    p.scale(size / 256.0, size / 256.0);
    const bool small = size < 32;

    QPainterPath tile;
    tile.addRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
    QLinearGradient night(0, 8, 0, 248);
    night.setColorAt(0, QColor(52, 70, 128));
    night.setColorAt(1, QColor(22, 28, 60));
    p.fillPath(tile, night);
    p.setClipPath(tile);

    // The keys: seven white keys with the five black ones of an octave.
    const double keysTop = 176, keyWidth = 240.0 / 7;
    p.fillRect(QRectF(8, keysTop, 240, 72), art::kPaper);
    p.setPen(QPen(QColor(22, 28, 60), small ? 10 : 4));
    for (int k = 1; k < 7; ++k) p.drawLine(QPointF(8 + k * keyWidth, keysTop), QPointF(8 + k * keyWidth, 248));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(22, 28, 60));
    for (int k : {1, 2, 4, 5, 6}) p.drawRect(QRectF(8 + k * keyWidth - 10, keysTop, 20, 42));

    // The staff.
    const QColor line(232, 228, 214);
    p.setPen(QPen(line, small ? 9 : 5, Qt::SolidLine, Qt::FlatCap));
    const int lines = small ? 3 : 5;
    const double gap = small ? 44 : 24;
    const double top = small ? 50 : 46;
    for (int i = 0; i < lines; ++i) p.drawLine(QPointF(8, top + i * gap), QPointF(248, top + i * gap));

    // Two eighth notes joined by a beam, in gold.
    const QColor gold(246, 190, 64);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    const QPointF heads[2] = {{92, small ? 138.0 : 130.0}, {170, small ? 94.0 : 106.0}};
    for (const QPointF& h : heads) {
        p.save();
        p.translate(h);
        p.rotate(-22);
        p.drawEllipse(QRectF(-26, -18, 52, 36));
        p.restore();
    }
    const double stem = small ? 16 : 10;
    const double beamTop = 30;
    for (const QPointF& h : heads) p.drawRect(QRectF(h.x() + 24 - stem, beamTop + 8, stem, h.y() - beamTop - 8));
    QPainterPath beam;
    beam.moveTo(heads[0].x() + 24 - stem, beamTop + 18);
    beam.lineTo(heads[1].x() + 24, beamTop);
    beam.lineTo(heads[1].x() + 24, beamTop + 22);
    beam.lineTo(heads[0].x() + 24 - stem, beamTop + 40);
    beam.closeSubpath();
    p.drawPath(beam);
    return icon;
}
