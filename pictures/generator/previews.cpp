// Review pictures beside the contact sheet: the staff with notes, signs and signatures laid
// out as the window lays them, and the piano with a few keys pressed, both enlarged.

#include "art.h"
#include "score/velocity_digit.h"

namespace {

// A picture drawn as the program draws it: the transparent shape leaves out pure white.
void Put(QPainter& p, const art::Registry& pictures, const QString& name, int x, int y) {
    // The registry's own picture stays as it was: scanLine gives this image pixels of its own
    // before any are changed. Pictures stored in another format than RGB32 skip the loop and keep
    // their white pixels.
    QImage image = pictures.All().at(name).convertToFormat(QImage::Format_ARGB32);
    if (pictures.All().at(name).format() == QImage::Format_RGB32)
        for (int row = 0; row < image.height(); ++row) {
            // RGB32 pixels come out of the conversion with alpha 255, and qRgb sets alpha 255 too,
            // so exact white alone matches; (255, 255, 254) stays opaque.
            QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(row));
            for (int col = 0; col < image.width(); ++col)
                if (line[col] == qRgb(255, 255, 255)) line[col] = 0;
        }
    p.drawImage(x, y, image);
}

}  // namespace

// Places everything in window coordinates and returns 1920 × 410 pixels. Later pictures cover
// earlier ones, so the staff goes first, then each note with its sign, its digit and its lit mark,
// in that order.
QImage StaffPreview(const art::Registry& pictures) {
    // Window area x 40 … 1000, y 55 … 260, drawn twice as large.
    QImage window(960, 205, QImage::Format_RGB32);
    window.fill(QColor(40, 44, 52));
    QPainter p(&window);
    // With this shift the window's coordinates serve unchanged below: the picture put at (45, 60)
    // lands at (5, 5) of this image.
    p.translate(-40, -55);
    Put(p, pictures, "Sheet", 45, 60);
    // The cut of 868 columns from x 120 ends at 988, exactly where the next picture begins.
    p.drawImage(120, 60, pictures.All().at("Sheet1").copy(0, 0, 868, 188));
    Put(p, pictures, "Repeat", 988, 60);
    Put(p, pictures, "Te", 55, 89);
    p.setFont(art::PixelFont("DejaVu Sans", 12));
    p.setPen(Qt::black);
    p.drawText(75, 101, "120");
    Put(p, pictures, "T4", 74, 131);
    Put(p, pictures, "S2", 87, 122);
    struct Placed {
        const char* picture;
        int left, top;
        const char* sign;
        bool lit;
    };
    // Entries with the same left stack into a chord, such as the three at 280. An empty sign draws
    // nothing.
    const Placed kNotes[] = {
        {"n4", 136, 144, "", false},  {"n4", 168, 138, "", false},  {"n8", 200, 132, "", false},
        {"n8", 216, 129, "", false},  {"n2", 232, 123, "", false},  {"n0", 280, 144, "", false},
        {"n0", 280, 138, "", false},  {"n0", 280, 132, "", false},  {"r4", 328, 136, "", false},
        {"rB", 360, 136, "", false},  {"r8", 376, 136, "", false},  {"n4", 424, 135, "Sh", false},
        {"n4", 456, 141, "Fl", true}, {"n4", 488, 138, "Nt", false}, {"u4", 568, 102, "", false},
        {"u8", 600, 105, "", false},  {"uB", 616, 99, "", false},   {"n1", 648, 147, "", false},
        {"u4", 712, 165, "", false},  {"u8", 744, 171, "", false},  {"u3", 776, 186, "", false},
        {"n4", 808, 190, "", false},  {"r2", 856, 172, "", false},  {"r0", 904, 172, "", false},
        {"r0", 904, 136, "", false},  {"nF", 944, 126, "", false},  {"uE", 960, 159, "", false}};
    for (const Placed& n : kNotes) {
        Put(p, pictures, n.picture, n.left, n.top);
        if (*n.sign) Put(p, pictures, n.sign, n.left, n.top + 6);
        // The first letter of the picture's name decides here: r gets no digit, and u selects the
        // other baseline.
        if (n.picture[0] != 'r') {
            // The velocity digit, as the note control paints it.
            QFont digit("IPAGothic");
            digit.setPixelSize(kv::kVelocityDigitSize);
            p.setFont(digit);
            p.setPen(QColor(0, 0, 255));
            p.drawText(n.left + kv::kVelocityDigitX, n.top + kv::VelocityDigitBaseline(n.picture[0] == 'u'), "9");
        }
        if (n.lit) Put(p, pictures, "nOn", n.left, n.top);
    }
    // The painter must let go of the image before it is read. The fast transformation turns each
    // pixel into a 2 × 2 block without blending, so single pixels stay recognisable.
    p.end();
    return window.scaled(window.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage PianoPreview(const art::Registry& pictures) {
    QImage piano = pictures.All().at("pianoB").convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&piano);
    // C4 E4 G4 pressed, C#2 D#2 D2 E2 pressed, the top C and B6 pressed.
    const struct {
        const char* picture;
        // A white key's x is 1 + 33 times its index from the lowest C: C4 has index 14, hence 463.
        // The black key at 655 is 1 + 231 × 2 + 192, the last black key of the third octave.
        int x;
    } kPressed[] = {{"Keys1", 463}, {"Keys4", 529}, {"Keys2", 595}, {"KeyS7", 20}, {"KeyS7", 57},
                    {"Keys5", 34},  {"Keys4", 67},  {"Keys6", 1156}, {"Keys4", 1123}, {"KeyS7", 655}};
    // White keys may follow their black neighbours. D2 at 34 is undrawn left of column 7 and from
    // column 23 on, while C#2 ends at x 39 and D#2 starts at 57, which is 34 + 23.
    for (const auto& k : kPressed) p.drawImage(k.x, 0, pictures.All().at(k.picture));
    p.end();
    // Of the 1191 columns the left 700 are kept and doubled.
    return piano.copy(0, 0, 700, 190).scaled(1400, 380, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The window in each body style with the pictures its controls show at start, laid out at
// half size, two to a row.
QImage WindowPreviews(const art::Registry& pictures) {
    // Each cell is half of the 1520 × 670 window. Eleven styles fill five rows and the left cell
    // of the sixth; the last cell keeps the background colour.
    const int w = 760, h = 335;
    QImage sheet(2 * w, 6 * h, QImage::Format_RGB32);
    sheet.fill(QColor(90, 100, 110));
    QPainter out(&sheet);
    out.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int style = 0; style <= 10; ++style) {
        QImage window(1520, 670, QImage::Format_ARGB32_Premultiplied);
        // The same colour as the sheet, so that transparent parts of a body, such as its rounded
        // corners, blend into the surroundings.
        window.fill(QColor(90, 100, 110));
        QPainter p(&window);
        p.drawImage(0, 0, pictures.All().at(QString("PianoBack%1").arg(style)));
        Put(p, pictures, "Sheet", 45, 60);
        p.drawImage(120, 60, pictures.All().at("Sheet1").copy(0, 0, 868, 188));
        Put(p, pictures, "Repeat", 988, 60);
        Put(p, pictures, "Te", 55, 89);
        Put(p, pictures, "T4", 74, 131);
        Put(p, pictures, "pianoB", 165, 447);
        const struct {
            const char* name;
            int x, y;
        } kPlaced[] = {{"PlayButton", 900, 324}, {"StopButton", 862, 324}, {"RepeatButton", 825, 324},
                       {"ChangeMidi0", 567, 314}, {"PlayMidi0", 603, 314}, {"MidiToAiff0", 638, 314},
                       {"PlayAiff0", 674, 314}, {"rButton", 21, 8}, {"yButton", 39, 8}, {"gButton", 57, 8},
                       {"Speaker0", 969, 385}, {"PianoIcon0", 1413, 567}, {"Display", 811, 277},
                       {"Display2", 1182, 29}, {"Display3", 592, 645}, {"ListBack", 1014, 143}};
        for (const auto& c : kPlaced) Put(p, pictures, c.name, c.x, c.y);
        // The sixteen note pictures n0 to nF stand 19 pixels apart, from x 241 to 526.
        for (int i = 0; i < 16; ++i) Put(p, pictures, QString("n%1").arg(QChar("0123456789ABCDEF"[i])), 241 + 19 * i, 300);
        p.setFont(art::PixelFont("DejaVu Sans", 14, true));
        p.setPen(QColor(0, 255, 255));
        // The name is centred over Display3, which has the same corner, so it has to be drawn
        // after that picture.
        p.drawText(QRect(592, 645, 250, 20), Qt::AlignCenter, QString("PianoBack%1").arg(style));
        p.end();
        // Style 7 goes to column 1, row 3, which is (760, 1005).
        out.drawImage(QRect((style % 2) * w, (style / 2) * h, w, h), window);
    }
    out.end();
    return sheet;
}
