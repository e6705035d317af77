// The 41 accompaniment-pattern pictures (105 × 52, on the chord page): each shows its
// pattern's rhythm on a small staff, the chord voices rising by voice number, with the
// pattern's number and metre. The steps are those of the accompaniment-pattern table:
// "position:voice&voice/duration", a voice "v+n" raised n semitones, "r1" a rest.

#include <QPainterPath>
#include <QStringList>

#include <vector>

#include "art.h"
#include "glyphs.h"

namespace {

// The index is the number in the picture's name and on its card. Parse skips the position before
// each colon and adds up the durations instead, so these alone decide the spacing and the metre.
// In an entry split over two lines, the space that ends the first half keeps two steps apart.
const char* const kPatterns[41] = {
    "136:1&2&3&4&5&6/0",
    "136:1&2&3/0",
    "136:1/B 144:2/B 152:3/B 160:4/B 168:5/1",
    "136:1/2 200:2&3&4/2",
    "136:1/2 200:3/2",
    "136:1&2&3/4 168:1&2&3/4 200:1&2&3/4 232:1&2&3/4",
    "136:1/4 168:2&3/4 200:1/4 232:2&3/4",
    "136:2&3/4 168:1/4 200:2&3/4 232:1/4",
    "136:1/4 168:2/4 200:3/4 232:2/4",
    "136:1/4 168:2/4 200:3/4 232:4/4",
    "136:1/4 168:3/4 200:2/4 232:4/4",
    "136:1&2&3/1 200:1&2&3/4",
    "128:1&2&3/4 160:1&2&3/8 176:1&2&3/8 192:1&2&3/4 224:1&2&3/4",
    "128:1&2&3/4 160:1&2&3/4 192:1&2&3/4 224:1&2&3/8 240:1&2&3/8",
    "128:1/8 144:2/8 160:3/8 176:2/8 192:1/8 208:2/8 224:3/8 240:2/8",
    "128:1/8 144:3/8 160:2/8 176:3/8 192:1/8 208:3/8 224:2/8 240:3/8",
    "128:1/8 144:2/8 160:3/8 176:4/8 192:5/8 208:4/8 224:3/8 240:2/8",
    "128:1/8 144:3/8 160:4/8 176:3/8 192:5/8 208:3/8 224:4/8 240:3/8",
    "128:1/8 144:2/8 160:3/8 176:4/8 192:1/8 208:2/8 224:3/8 240:4/8",
    "128:1/8 144:2/8 160:3/8 176:4/8 192:4/2",
    "136:1/2 168:2/4 184:3/4",
    "128:1/8 144:2&3/4 176:2&3/8 192:1/8 208:2&3/8 224:1/8 240:2&3/8",
    "128:1/4 160:2&3/8 176:2&3/8 192:1/4 224:2&3/4",
    "128:2&3/8 144:1/8 160:2&3/8 176:1/8 192:2&3/8 208:1/8 224:2&3/8 240:1/8",
    "128:1/8 144:2/8 160:3/4 192:1/8 208:2/8 224:3/4",
    "136:1&2&3/3 168:1&2&3/8 184:1&2&3/4 216:1&2&3/4",
    "128:1/A 144:2/A 160:3/A 176:1/A 192:2/A 208:3/A 224:3/2",
    "136:1&2&3/4 176:1&2&3/4 216:1&2&3/4",
    "136:1&2&3/4 176:1&2&3/4 216:1&2&3/4",
    "136:1/4 176:2/4 216:3/4",
    "136:1/8 152:2/8 168:3/8 184:4/8 200:3/8 216:2/8",
    "136:1/8 152:2/8 168:3/8 184:2/8 200:3/8 216:2/8",
    "136:1/8 152:4/8 168:2/8 184:4/8 200:3/8 216:4/8",
    "136:1/8 152:2/8 168:3/8 184:1/8 200:2/8 216:3/8",
    "128:1/A 136:2/A 144:3/A 160:1/A 168:2/A 176:3/A 192:1/A 200:2/A 208:3/A",
    "132:1/8 140:2/8 148:3/8 156:4/8 164:3/8 172:2/8 180:4/8 188:3/8 196:2/8",
    "128:1&3/4 144:r1/8 160:1&3/8 176:r1/4 192:0/4 208:2/4",
    "128:1/B 136:2/B 144:3/B 152:2/B 160:3/B 168:2/B 176:1/B 184:2/B 192:3/B 200:1/B 208:2/B 216:3/B",
    "128:1/B 136:3/B 144:2/B 152:3/B 160:1/B 168:3/B 176:2/B 184:3/B 192:1/B 200:3/B 208:2/B 216:3/B "
    "224:1/B 232:3/B 240:2/B 248:3/B",
    "128:1/8 136:3/8 144:4/8 152:2+12/8 160:3+12/8 168:4+12/8 176:3+12/8 184:2+12/8",
    "128:1/B 136:3/B 144:4/B 152:2+12/B 160:3+12/B 168:4+12/B 176:2+24/B 184:3+24/B 192:4+24/B "
    "200:2+36/B 208:3+36/B 216:4+36/B 224:2+48/4",
};

// One position of a pattern: the voices sounding there and their shared duration.
struct Group {
    std::vector<int> heights;  // voice × 4 + raise, in staff pixels above the root's line
    char code = '4';
    bool rest = false;
    int start = 0;  // ticks from the bar's start
    int ticks = 0;
};

// A quarter note is 480 ticks, so a 4/4 bar is 1920 and an A, a third of a quarter, is 160. A code
// not listed counts as a quarter, which affects the start of every later step and the metre.
int Ticks(char code) {
    switch (code) {
        case '0': return 1920;
        case '1': return 1440;
        case '2': return 960;
        case '3': return 720;
        case '4': return 480;
        case '8': return 240;
        case 'A': return 160;
        case 'B': return 120;
    }
    return 480;
}

int Flags(char code) { return code == 'B' ? 2 : (code == '8' || code == 'A') ? 1 : 0; }

// Splits a pattern into groups in playing order, each starting where the one before ends; a rest
// takes up its time as well. "136:1/2 168:2/4 184:3/4" gives the starts 0, 960 and 1440. Every
// step needs a slash with a code after it.
std::vector<Group> Parse(const char* text) {
    std::vector<Group> groups;
    int t = 0;
    for (const QString& item : QString(text).split(' ', Qt::SkipEmptyParts)) {
        const QString body = item.section(':', 1);
        Group g;
        g.code = body.section('/', 1).at(0).toLatin1();
        for (const QString& voice : body.section('/', 0, 0).split('&')) {
            if (voice.startsWith('r')) {
                g.rest = true;
                continue;
            }
            // Voice 2+12 becomes 2 × 4 + 12 = 20; a voice without a plus is raised by 0.
            g.heights.push_back(voice.section('+', 0, 0).toInt() * 4 + voice.section('+', 1).toInt());
        }
        g.start = t;
        g.ticks = Ticks(g.code);
        t += g.ticks;
        groups.push_back(g);
    }
    return groups;
}

constexpr double kRootLine = 40;  // voice 1 on the bottom line
constexpr double kLineGap = 4;

// Only code 4 has its own shape, a zigzag; every other code gets a blob on a slanting stroke. The
// heights are fixed and lie within the staff, which runs from y 24 to 40.
void SmallRest(QPainter& p, double x, char code, const QColor& ink) {
    p.setPen(QPen(ink, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (code == '4') {
        QPainterPath z(QPointF(x - 1.5, 26));
        z.lineTo(x + 1.2, 29);
        z.lineTo(x - 1.0, 31.5);
        z.lineTo(x + 1.4, 34.5);
        z.quadTo(x - 2.2, 33.5, x, 37.5);
        p.setBrush(Qt::NoBrush);
        p.drawPath(z);
    } else {
        p.setBrush(ink);
        p.drawEllipse(QPointF(x - 1.2, 30), 1.1, 1.1);
        p.drawLine(QPointF(x - 1.0, 31), QPointF(x + 1.8, 29.3));
        p.drawLine(QPointF(x + 1.8, 29.3), QPointF(x - 0.3, 37));
    }
}

// Draws one card in two passes: the first places heads, ledger lines and stems and records where
// each stem ends, the second uses those ends for flags and beams. `number` must be an index of
// kPatterns.
QImage Pattern(int number) {
    const std::vector<Group> groups = Parse(kPatterns[number]);
    int total = 0, top = 0;
    for (const Group& g : groups) {
        total += g.ticks;
        for (int h : g.heights) top = std::max(top, h);
    }
    // Tall arpeggios are squeezed to fit above the staff with their stems and beams inside
    // the card.
    // A chord held the whole bar is spread a little, so that each of its heads can be counted.
    const bool heldChord = groups.size() == 1 && groups[0].heights.size() >= 4;
    // Six held voices reach height 24, so the scale is 28 / 20 = 1.4 and the top head stands at y
    // 12. The tallest arpeggio reaches 2 × 4 + 48 = 56, which gives 26 / 52 = 0.5 and y 14.
    const double scale = heldChord ? std::min(1.5, 28.0 / (top - 4)) : top > 26 ? 26.0 / (top - 4) : 1.0;
    auto yOf = [&](int h) { return kRootLine - (h - 4) * scale; };
    // Half by time, half by count, so that short notes keep some room.
    const double count = static_cast<double>(groups.size());
    // In a bar of a half and two quarters, the second group is half way by time and a third of the
    // way by count, so it stands at 22 + 76 × (0.25 + 0.167), about 53.7.
    auto xOf = [&](size_t i) { return 22.0 + 76.0 * (0.5 * groups[i].start / total + 0.5 * i / count); };

    QImage image = art::Canvas(105, 52);
    QPainter p(&image);
    art::Smooth(p);
    p.setPen(QPen(QColor(170, 160, 135), 1.0));
    p.setBrush(art::kPaper);
    p.drawRoundedRect(QRectF(0.5, 0.5, 104, 51), 6, 6);
    for (int i = 0; i < 5; ++i) p.fillRect(QRectF(4, kRootLine - 16 + 4 * i - 0.5, 97, 1), art::kStaffLine);
    const QColor ink = art::kInk;
    p.setFont(art::PixelFont("DejaVu Sans", 9, true));
    p.setPen(QColor(150, 30, 40));
    p.drawText(QPointF(4, 10), QString("%1").arg(number, 2, 10, QChar('0')));
    // The metre follows from the summed durations: 2160 ticks are nine eighths and 2400 are five
    // quarters, while a sum not named here is shown as 4/4.
    const QString metre = total == 1440 ? "3/4" : total == 2160 ? "9/8" : total == 2400 ? "5/4" : "4/4";
    glyph::Digits(p, QRectF(4, 24, 9, 8), metre.section('/', 0, 0), 10, ink);
    glyph::Digits(p, QRectF(4, 32, 9, 8), metre.section('/', 1), 10, ink);

    // Heads, ledger lines, dots and the stems' ends.
    std::vector<double> stemTop(groups.size(), 0), stemX(groups.size(), 0);
    for (size_t i = 0; i < groups.size(); ++i) {
        const Group& g = groups[i];
        const double x = xOf(i);
        // A rest leaves its stem entries at 0; the beam pass skips rests and never reads them.
        if (g.rest) {
            SmallRest(p, x, g.code, ink);
            continue;
        }
        double high = 1e9, low = -1e9;
        for (int h : g.heights) {
            const double y = yOf(h);
            high = std::min(high, y);
            low = std::max(low, y);
            // Ledger lines below the staff start at y 44. The half pixel of slack gives a head
            // that stands on such a line, as voice 0 does, its line in spite of rounding.
            for (double ledger = kRootLine + kLineGap; ledger <= y + 0.5; ledger += kLineGap)
                p.fillRect(QRectF(x - 3.5, ledger - 0.5, 7, 1), art::kStaffLine);
            // Above the staff they start at y 20, and only at scale 1, because squeezed or spread
            // heads no longer fall on the grid of 4-pixel lines.
            for (double ledger = kRootLine - 5 * kLineGap; ledger >= y - 0.5 && scale == 1.0; ledger -= kLineGap)
                p.fillRect(QRectF(x - 3.5, ledger - 0.5, 7, 1), art::kStaffLine);
            const glyph::Head head = g.code == '0' ? glyph::Head::Whole
                                     : (g.code == '1' || g.code == '2') ? glyph::Head::Open
                                                                        : glyph::Head::Filled;
            // Heads of a chord a third apart touch; in a tall chord they are a little lower,
            // so that each can be counted.
            const double tall = g.heights.size() >= 4 ? 3.0 : 3.6;
            glyph::NoteHead(p, {x, y}, head == glyph::Head::Whole ? 5.6 : 4.8, tall, head, ink);
            if (g.code == '1' || g.code == '3') {
                p.setPen(Qt::NoPen);
                p.setBrush(ink);
                p.drawEllipse(QPointF(x + 4.2, y - 1.0), 0.8, 0.8);
            }
        }
        if (g.code != '0') {
            stemX[i] = x + 2.1;
            // The stem ends 11 pixels above the highest head but not beyond y 3, so that it stays
            // inside the card; a head at y 14 just reaches that limit.
            stemTop[i] = std::max(3.0, high - 11);
            p.setPen(QPen(ink, 0.9, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(stemX[i], low - 0.3), QPointF(stemX[i], stemTop[i]));
        }
    }

    // Beams over the short notes of one beat; a lone short note gets its flag.
    const int beat = total == 2160 ? 720 : 480;
    for (size_t i = 0; i < groups.size();) {
        const Group& g = groups[i];
        if (g.rest || Flags(g.code) == 0) {
            ++i;
            continue;
        }
        // The run goes on until a rest, a note without flags or the next beat. Eighths at 0, 240
        // and 480 share one beam in 9/8, where a beat is 720 ticks, but in 4/4 the third of them
        // starts a new run.
        size_t j = i + 1;
        while (j < groups.size() && !groups[j].rest && Flags(groups[j].code) > 0 &&
               groups[j].start / beat == g.start / beat)
            ++j;
        if (j - i == 1) {
            glyph::Flags(p, {stemX[i] - 0.4, stemTop[i]}, Flags(g.code), true, 2.6, 3.4, ink);
        } else {
            // The beam lies level with the highest stem end of the run, and the lower stems are
            // lengthened to meet it.
            double beamY = 1e9;
            for (size_t k = i; k < j; ++k) beamY = std::min(beamY, stemTop[k]);
            p.setPen(QPen(ink, 0.9, Qt::SolidLine, Qt::FlatCap));
            for (size_t k = i; k < j; ++k) p.drawLine(QPointF(stemX[k], stemTop[k]), QPointF(stemX[k], beamY));
            // The first group decides the number of beams for the whole run.
            for (int b = 0; b < Flags(g.code); ++b)
                p.fillRect(QRectF(stemX[i] - 0.45, beamY + b * 2.6, stemX[j - 1] - stemX[i] + 0.9, 1.7), ink);
            if (g.code == 'A')
                glyph::Digits(p, QRectF((stemX[i] + stemX[j - 1]) / 2 - 3, beamY - 8, 6, 6), "3", 7, ink);
        }
        i = j;
    }
    // The painter has to let go of the image before the return expression reads it.
    p.end();
    return art::TransparentShape(image);
}

}  // namespace

void DrawPatternPictures(art::Registry& out) {
    // The bound matches the 41 entries of kPatterns, and padding to two digits gives the names
    // PT00 to PT40.
    for (int n = 0; n <= 40; ++n) out.Add(QString("PT%1").arg(n, 2, 10, QChar('0')), Pattern(n));
}
