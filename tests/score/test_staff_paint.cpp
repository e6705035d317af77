/*
 * Checks how a score is drawn on the staff, laid out on pages and printed to PDF. The pictures
 * handed in are mostly of a single colour, so the colour of a pixel tells which part was drawn
 * there and which lies on top. PagePosition and SheetLayoutFor are checked by their numbers, and
 * RenderScorePages by reading pixels of the pages it returns. PrintPagesToPdf takes a function
 * that renders the pages for a given sheet layout; its output is checked by counting pages and, in
 * one test, by turning the PDF back into pictures.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdlib>
#include <vector>

#include "platform/picture.h"
#include "score/printing.h"
#include "score/staff_paint.h"

using namespace kv;

namespace {

// An opaque fill keeps its exact values in the premultiplied format, so tests can compare pixels
// with the same colour by equality.
plat::PicturePtr Solid(int w, int h, QColor color) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return std::make_shared<plat::Picture>(image);
}

QColor At(const plat::PicturePtr& p, int x, int y) { return p->image().pixelColor(x, y); }

// A result of -1, for a file that cannot be read or is no PDF, stays distinct from 0, a PDF in
// which no page object was found.
int PdfPageCount(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    QByteArray data = f.readAll();
    if (!data.startsWith("%PDF")) return -1;
    return static_cast<int>(
        QString::fromLatin1(data).count(QRegularExpression("/Type\\s*/Page(?!s)")));
}

// The pages of a PDF file as pictures of a pixel a point, drawn by poppler's pdftoppm.
std::vector<QImage> PdfPageImages(const QString& pdf) {
    // The folder and its pictures are deleted when the function returns, so the images are loaded
    // into memory before that.
    QTemporaryDir out;
    QProcess tool;
    tool.start("pdftoppm", {"-r", "72", "-png", pdf, out.filePath("page")});
    // A tool that is absent, fails or runs longer than a minute gives an empty list, and the
    // caller's check on the number of sheets then fails.
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return {};
    std::vector<QImage> pages;
    // Sorting by name gives page order, because pdftoppm pads the page numbers to equal length.
    for (const QString& name : QDir(out.path()).entryList({"page*.png"}, QDir::Files, QDir::Name))
        pages.push_back(QImage(out.filePath(name)).convertToFormat(QImage::Format_RGB32));
    return pages;
}

// How many pixels of the image lie near each of the colours.
std::vector<int> PixelsNear(const QImage& image, const std::vector<QColor>& colours) {
    // A pixel counts for a colour when its red, green and blue differences add up to less than 60,
    // which lets in the slight blends that scaling causes. It is tested against each colour
    // separately, so the colours must lie at least 120 apart for a pixel never to count twice.
    std::vector<int> n(colours.size(), 0);
    for (int y = 0; y < image.height(); ++y) {
        // Reading a line as QRgb needs an image of 32 bits a pixel; PdfPageImages converts its
        // pages to such a format.
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            for (size_t i = 0; i < colours.size(); ++i)
                n[i] += std::abs(qRed(line[x]) - colours[i].red()) + std::abs(qGreen(line[x]) - colours[i].green()) +
                            std::abs(qBlue(line[x]) - colours[i].blue()) < 60;
    }
    return n;
}

}  // namespace

TEST(StaffSheet, PaintShowsTheSheetFromTheScrollOffset) {
    // A sheet whose columns are coloured by bar: bar k has red = 10k.
    QImage sheet(144 * 10, 188, QImage::Format_ARGB32_Premultiplied);
    QPainter sp(&sheet);
    for (int k = 0; k < 10; ++k) sp.fillRect(144 * k, 0, 144, 188, QColor(10 * k, 0, 0));
    // The painter has to finish before the image is copied into the picture.
    sp.end();
    auto pic = std::make_shared<plat::Picture>(sheet);

    // The view is 868 pixels wide, six bars of 144 and 4 pixels more, so a strip of a seventh bar
    // shows at its right edge.
    auto canvas = plat::NewPicture(868, 188);
    PaintStaffSheet(canvas->graphics(), pic, 288);
    EXPECT_EQ(At(canvas, 0, 10).red(), 20);    // two bars scrolled off
    EXPECT_EQ(At(canvas, 143, 187).red(), 20);
    EXPECT_EQ(At(canvas, 144, 0).red(), 30);
    EXPECT_EQ(At(canvas, 867, 100).red(), 80);  // 288 + 867 lies in bar 8
}

TEST(StaffSheet, BarNumbersNameTheBarsInView) {
    // The first number is scroll / 144 + 1, and it stands 3 pixels right of where its bar begins.
    // At scroll 100 bar 1 is still partly in view, so its number is at 3 - 100 = -97. There are
    // seven numbers even at scroll 0, where the last stands at 867, the final pixel column.
    const struct {
        int64_t scroll;
        std::vector<int64_t> numbers;
        int64_t firstX;
    } cases[] = {{0, {1, 2, 3, 4, 5, 6, 7}, 3},
                 {144, {2, 3, 4, 5, 6, 7, 8}, 3},
                 {80 * 144, {81, 82, 83, 84, 85, 86, 87}, 3},  // the end of an 86-bar song
                 {998 * 144, {999, 1000, 1001, 1002, 1003, 1004, 1005}, 3},
                 {100, {1, 2, 3, 4, 5, 6, 7}, -97}};
    for (const auto& c : cases) {
        const std::vector<BarNumber> in = BarNumbersInView(c.scroll);
        std::vector<int64_t> numbers;
        for (const BarNumber& b : in) numbers.push_back(b.number);
        EXPECT_EQ(numbers, c.numbers) << c.scroll;
        ASSERT_FALSE(in.empty());
        EXPECT_EQ(in.front().x, c.firstX) << c.scroll;
        for (size_t k = 1; k < in.size(); ++k) EXPECT_EQ(in[k].x - in[k - 1].x, 144) << c.scroll;
    }
}

TEST(StaffSheet, PastItsEndTheSheetIsReadWholeBarsFurtherBack) {
    // Ten bars: bar 0 black, every later bar red 100 with a green column where it begins.
    QImage sheet(144 * 10, 188, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(100, 0, 0));
    QPainter sp(&sheet);
    sp.fillRect(0, 0, 144, 188, QColor(0, 0, 0));
    for (int k = 1; k < 10; ++k) sp.fillRect(144 * k, 0, 1, 188, QColor(0, 200, 0));
    sp.end();
    auto pic = std::make_shared<plat::Picture>(sheet);
    // The sheet is 1440 pixels wide, so a view of 868 from scroll 720 would need pixels up to
    // 1588. A green column at each bar's start shows that the sheet is moved back by whole bars,
    // and the absence of black shows that bar 0 is not reused.
    for (int64_t scroll : {int64_t{5 * 144}, int64_t{80 * 144}, int64_t{998 * 144}}) {
        auto canvas = plat::NewPicture(868, 188);
        PaintStaffSheet(canvas->graphics(), pic, scroll);
        for (int x : {0, 144, 288, 864}) EXPECT_EQ(At(canvas, x, 100), QColor(0, 200, 0)) << scroll << " " << x;
        for (int x : {1, 143, 500, 867}) EXPECT_EQ(At(canvas, x, 100), QColor(100, 0, 0)) << scroll << " " << x;
    }
}

TEST(PageLayout, SystemsOfFiveBarsOneBelowTheOther) {
    // A system is 720 pixels of staff from Left 120 on: 7319 gives system 9 and the rest 719, so x
    // = 77 + 719 = 796. One pixel more begins system 10, the first of page 1 (counted from 0). On
    // its page a system lies 108 below the one before: 60 + 9 * 108 = 1032.
    struct Case { int64_t left, top, system, page, x, y; } cases[] = {
        {120, 144, 0, 0, 77, 144},   {136, 144, 0, 0, 93, 144},  {839, 100, 0, 0, 796, 100},
        {840, 100, 1, 0, 77, 208},   {7319, 60, 9, 0, 796, 1032}, {7320, 60, 10, 1, 77, 60},
        {8040, 144, 11, 1, 77, 252}, {10487, 213, 14, 1, 364, 645}};
    for (auto c : cases) {
        PagePlace p = PagePosition(c.left, c.top);
        EXPECT_EQ(p.system, c.system) << c.left;
        EXPECT_EQ(p.page, c.page) << c.left;
        EXPECT_EQ(p.x, c.x) << c.left;
        EXPECT_EQ(p.y, c.y) << c.left;
    }
    // Six systems to a sheet: the seventh begins the second sheet at the top.
    struct Short { int64_t left, top, systems, page, y; } shorter[] = {
        {4439, 144, 6, 0, 684}, {4440, 144, 6, 1, 144}, {8760, 60, 6, 2, 60}, {7320, 60, 1, 10, 60}};
    for (auto c : shorter) {
        PagePlace p = PagePosition(c.left, c.top, c.systems);
        EXPECT_EQ(p.page, c.page) << c.left;
        EXPECT_EQ(p.y, c.y) << c.left;
    }
}

// Every sheet takes its pages whole: a portrait sheet the whole page, scaled down a little
// where it must; a landscape or short sheet as many systems as fit with every note, at the
// page's own scale or the sheet's width.
TEST(PageLayout, EverySheetHoldsItsPagesWhole) {
    // The page's own scale: its 855 pixels take 605 points of paper. The sheets below use this
    // scale or a smaller one, never a larger.
    const double designed = 605.0 / 855;
    // The page height is what the sheet holds at the chosen scale, rounded down: A4 landscape
    // gives 595.276 / (605 / 855) = 841.27, so 841. A5 landscape is narrower than 605 points, so
    // its width sets the scale. The strip is too low even for one system at its width's scale, so
    // the height decides and one system remains.
    struct Case { const char* paper; double width, height; int64_t systems; int pageHeight; double scale; } cases[] = {
        {"A4", 595.276, 841.89, 10, 1210, 841.89 / 1210},
        {"A4 landscape", 841.89, 595.276, 6, 841, designed},
        {"Letter", 612, 792, 10, 1210, 792.0 / 1210},
        {"Letter landscape", 792, 612, 6, 864, designed},
        {"Legal", 612, 1008, 10, 1210, designed},
        {"A3 landscape", 1190.55, 841.89, 10, 1210, 841.89 / 1210},
        {"A5 landscape", 595.276, 419.528, 4, 602, 595.276 / 855},
        {"A6 landscape", 419.528, 297.638, 4, 606, 419.528 / 855},
        {"a strip", 400, 100, 1, 228, 100.0 / 228},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper);
        SheetLayout l = SheetLayoutFor(c.width, c.height);
        EXPECT_EQ(l.systems, c.systems);
        EXPECT_EQ(l.pageHeight, c.pageHeight);
        EXPECT_NEAR(l.scale, c.scale, 1e-9);
        // On the sheet, centred across it, and every note of its systems on it.
        EXPECT_GE(l.left, 0);
        // The two margins and the page add up to the paper's width; where the width sets the
        // scale, left is 0.
        EXPECT_NEAR(2 * l.left + 855 * l.scale, std::max(c.width, 855 * l.scale), 1e-6);
        EXPECT_LE(l.pageHeight * l.scale, c.height + 1e-6);
        EXPECT_LE(kSystemReach + kSystemSpacing * (l.systems - 1), l.pageHeight);
    }
    // A sheet without a usable size gives the default layout, so callers get a layout in this case
    // too.
    EXPECT_EQ(SheetLayoutFor(0, 0), SheetLayout{});
    EXPECT_EQ(SheetLayoutFor(-1, 500), SheetLayout{});
}

TEST(PageRender, DrawsPaperTextsSignaturesNotesAndSigns) {
    // The pictures have different colours, so a pixel that two parts share tells which was drawn
    // later.
    PageContent c;
    c.paper = Solid(855, 1210, Qt::white);
    c.title = "曲名テスト";
    c.secondText = "作曲家";
    c.tempoName = "Moderato";
    c.tempoNumber = "120";
    c.tempoMark = Solid(18, 18, QColor(0, 200, 0));
    c.timeSignature = Solid(12, 61, QColor(0, 0, 200));
    c.keySignature = Solid(30, 76, QColor(200, 200, 0));
    c.sharp = Solid(8, 8, QColor(255, 0, 255));
    c.flat = Solid(8, 8, QColor(0, 255, 255));
    c.natural = Solid(8, 8, QColor(128, 128, 128));
    auto note = Solid(15, 35, QColor(255, 0, 0));
    // The second value picks the sign: 0 for none, 1 for the sharp, 2 for the flat. The Left of
    // 840 begins the second system.
    c.notes = {{note, 1, 136, 144}, {note, 0, 840, 120}, {note, 2, 200, 150}};

    auto pages = RenderScorePages(c);
    ASSERT_EQ(pages.size(), 1u);
    const auto& page = pages[0];
    EXPECT_EQ(page->Width(), 855);
    EXPECT_EQ(page->Height(), 1210);
    EXPECT_EQ(At(page, 93, 124), QColor(255, 0, 0));     // note picture at (x, y - 20)
    EXPECT_EQ(At(page, 107, 131), QColor(255, 0, 0));
    // The note picture covers rows 124 to 158 here, so finding the sign's colour at row 132 shows
    // that signs are drawn over their notes.
    EXPECT_EQ(At(page, 93, 132), QColor(255, 0, 255));   // its sharp at (x, y - 12)
    EXPECT_EQ(At(page, 77, 208), QColor(255, 0, 0));     // system 1: 108 lower
    EXPECT_EQ(At(page, 157, 138), QColor(0, 255, 255));  // the flat of the third note
    EXPECT_EQ(At(page, 22, 82), QColor(0, 200, 0));      // tempo mark
    EXPECT_EQ(At(page, 40, 111), QColor(0, 0, 200));     // time signature
    EXPECT_EQ(At(page, 50, 102), QColor(200, 200, 0));   // key signature over it
    // The shapes of the letters depend on the installed fonts, so texts are tested just for some
    // pixel that is not white inside the box. The far corner x1, y1 is not included.
    auto inked = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (At(page, x, y) != QColor(Qt::white)) return true;
        return false;
    };
    EXPECT_TRUE(inked(135, 24, 260, 42));  // title
    EXPECT_TRUE(inked(560, 32, 640, 50));  // second text
    // An empty stretch of paper must stay white, which also shows that the box test can fail.
    EXPECT_FALSE(inked(300, 400, 700, 900));
}

TEST(PageRender, NotesBeyondTenSystemsGoOnAFurtherPage) {
    PageContent c;
    c.paper = Solid(855, 1210, Qt::white);
    auto note = Solid(15, 35, QColor(255, 0, 0));
    c.notes = {{note, 0, 128, 144}, {note, 0, 7320, 144}, {note, 0, 8040, 144}};
    EXPECT_EQ(PageCount(c.notes), 2);
    auto pages = RenderScorePages(c);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(At(pages[1], 77, 124), QColor(255, 0, 0));  // system 10 on top of page 2
    EXPECT_EQ(At(pages[1], 77, 232), QColor(255, 0, 0));  // system 11 below it
    // Placed on page 1, system 10 would have its note at 144 + 10 * 108 - 20 = 1204, cut off by
    // the lower edge at 1210.
    EXPECT_EQ(At(pages[0], 77, 1204), QColor(Qt::white));  // nothing of it cut off on page 1
    // A score without notes still has one page.
    EXPECT_EQ(PageCount({}), 1);

    // Six systems to a sheet: systems 10 and 11 are the fifth and sixth of the second
    // sheet, which is headed by bar 31, and no staff of the paper stands below its sixth.
    c.paper = Solid(855, 1210, QColor(200, 200, 255));
    // A4 on its side, in whole points. The notes in systems 0, 10 and 11 then need two sheets, 0
    // to 5 and 6 to 11.
    SheetLayout six = SheetLayoutFor(842, 595);
    ASSERT_EQ(six.systems, 6);
    EXPECT_EQ(PageCount(c.notes, 6), 2);
    pages = RenderScorePages(c, six);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1]->Height(), six.pageHeight);
    EXPECT_EQ(At(pages[1], 77, 124 + 4 * 108), QColor(255, 0, 0));
    EXPECT_EQ(At(pages[1], 77, 232 + 4 * 108), QColor(255, 0, 0));
    // The two pixels lie just above and just below the place where the paper picture ends under
    // the sixth system. The tinted paper makes the cut visible against white.
    EXPECT_EQ(At(pages[1], 400, kSystemPaperBottom + 5 * 108 - 1), QColor(200, 200, 255));
    EXPECT_EQ(At(pages[1], 400, kSystemPaperBottom + 5 * 108 + 1), QColor(Qt::white));
    // Draws the expected label on a copy of the page: the box is filled with the paper's colour,
    // then the number is written in the font, size and colour the page should have. Comparing the
    // two boxes checks text and place without fixed glyph pictures. An empty string leaves bare
    // paper, so the box must then hold no number.
    auto number = [](const plat::PicturePtr& page, const std::string& bar, int64_t slot) {
        auto expected = std::make_shared<plat::Picture>(page->image());
        plat::Graphics& g = expected->graphics();
        g.ForeColor = plat::RGB(200, 200, 255);
        g.FillRect(10, 90 + 108 * slot, 40, 22);
        g.TextFont = "DejaVu Sans";
        g.TextSize = 12;
        g.ForeColor = plat::RGB(96, 88, 70);
        g.DrawString(bar, 16, kSystemNumberBaseline + 108 * slot);
        return expected->image().copy(10, 90 + 108 * slot, 40, 22) == page->image().copy(10, 90 + 108 * slot, 40, 22);
    };
    // A system has five bars, so system 6, the first of the second sheet, begins with bar 6 * 5 +
    // 1 = 31, and system 11 with bar 56.
    EXPECT_TRUE(number(pages[1], "31", 0));
    EXPECT_TRUE(number(pages[1], "56", 5));
    EXPECT_TRUE(number(pages[0], "", 0));  // bar 1 goes without
    EXPECT_TRUE(number(pages[0], "6", 1));
}

TEST(Printing, WritesAPdfWithOnePagePerPagePicture) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PageContent c;
    c.paper = Solid(855, 1210, QColor(250, 250, 240));
    c.title = "PDF";
    auto note = Solid(15, 35, QColor(255, 0, 0));
    c.notes = {{note, 0, 128, 144}};
    // The content is captured by reference, so notes added later show up in the next print without
    // a new function.
    auto render = [&c](const SheetLayout& layout) { return RenderScorePages(c, layout); };
    QString one = dir.filePath("one.pdf");
    ASSERT_TRUE(PrintPagesToPdf(render, one.toStdString()));
    EXPECT_EQ(PdfPageCount(one), 1);
    EXPECT_GT(QFile(one).size(), 2000);

    c.notes.push_back({note, 0, 8000, 144});
    QString two = dir.filePath("two.pdf");
    ASSERT_TRUE(PrintPagesToPdf(render, two.toStdString()));
    EXPECT_EQ(PdfPageCount(two), 2);

    // A folder that does not exist makes printing return false.
    EXPECT_FALSE(PrintPagesToPdf(render, dir.filePath("no/such/dir/x.pdf").toStdString()));
    // Printing again replaces the file whole and leaves nothing else behind.
    ASSERT_TRUE(PrintPagesToPdf(render, one.toStdString()));
    // The file first had one page; two now show that its old content was replaced, since the added
    // note is printed as well.
    EXPECT_EQ(PdfPageCount(one), 2);
    // The files one.pdf and two.pdf are all there may be: a leftover temporary file, or one from
    // the failed print, would be a third.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

// A score of ten systems printed to PDF in either orientation and on other papers: the
// highest and the lowest note of every system reach the paper whole, on as many sheets as
// the paper needs, each sheet of the paper's own size and shape.
TEST(Printing, EverySystemOfATenSystemScoreReachesThePaper) {
    PageContent c;
    c.paper = Solid(855, 1210, Qt::white);
    std::vector<QColor> colours;
    for (int s = 0; s < 10; ++s) {
        // Ten hues 36 degrees apart give one colour to a system. Neighbours differ by 220 * 36 /
        // 60 = 132 in the sum of their channels, so no pixel is within 60 of two of them.
        colours.push_back(QColor::fromHsv(36 * s, 255, 220));
        auto note = Solid(15, 35, colours.back());
        // The middle of system s. The second note stands 24 pixels further right, clear of the
        // first, which is 15 wide; Tops 60 and 213 are the highest and lowest rows of the staff.
        const int64_t left = 120 + 720 * s + 360;
        c.notes.push_back({note, 0, left, 60});
        c.notes.push_back({note, 0, left + 24, 213});
    }
    auto render = [&c](const SheetLayout& layout) { return RenderScorePages(c, layout); };
    // The sheet counts follow from the systems that fit: ten on an upright page give 1, six in
    // landscape give 2, and four on A5 landscape give 3, the last holding two systems.
    struct Case {
        const char* setup;
        int width, height;
        size_t sheets;
    } cases[] = {
        {"paperPoints=595.276 841.89\norientation=portrait", 595, 842, 1},
        {"paperPoints=595.276 841.89\norientation=landscape", 842, 595, 2},
        {"paperPoints=612 792\norientation=portrait", 612, 792, 1},
        {"paperPoints=612 792\norientation=landscape", 792, 612, 2},
        {"paperPoints=419.528 595.276\norientation=landscape", 595, 420, 3},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& k : cases) {
        SCOPED_TRACE(k.setup);
        const QString pdf = dir.filePath("score.pdf");
        ASSERT_TRUE(PrintPagesToPdf(render, pdf.toStdString(), k.setup));
        std::vector<QImage> sheets = PdfPageImages(pdf);
        ASSERT_EQ(sheets.size(), k.sheets) << "pdftoppm (poppler-utils) draws the PDF's pages";
        for (const QImage& sheet : sheets) {
            EXPECT_NEAR(sheet.width(), k.width, 1);
            EXPECT_NEAR(sheet.height(), k.height, 1);
        }
        const double scale = SheetLayoutFor(k.width, k.height).scale;
        // The area two note pictures should cover on paper. The scale counts twice, for width and
        // height: at about 0.696 the 1050 pixels become some 508.
        const double twoNotes = 2 * 15 * 35 * scale * scale;
        std::vector<int> seen(colours.size(), 0);
        for (const QImage& sheet : sheets) {
            std::vector<int> on = PixelsNear(sheet, colours);
            // The counts are summed over the sheets, because a system may be on any one of them.
            for (size_t s = 0; s < on.size(); ++s) seen[s] += on[s];
        }
        for (size_t s = 0; s < seen.size(); ++s) {
            // The limits of 20 percent allow for edge pixels that blend with the paper. Below them
            // a note would be missing or cut, above them a system would be printed more than once.
            EXPECT_GE(seen[s], 0.8 * twoNotes) << "system " << s;
            EXPECT_LE(seen[s], 1.2 * twoNotes) << "system " << s;
        }
    }
}

TEST(Printing, PageSetupTextRoundTripsAndForeignTextChangesNothing) {
    QPrinter a(QPrinter::HighResolution);
    a.setOutputFormat(QPrinter::PdfFormat);
    a.setPageSize(QPageSize(QPageSize::Letter));
    a.setPageOrientation(QPageLayout::Landscape);
    // Four different margins, so that two sides swapped in the text would show.
    a.setPageMargins(QMarginsF(10, 20, 30, 40), QPageLayout::Point);
    std::string setup = PrinterSetupString(a);

    // This printer starts with its own settings, so the values found on it afterwards must come
    // from the text.
    QPrinter b(QPrinter::HighResolution);
    b.setOutputFormat(QPrinter::PdfFormat);
    ApplyPrinterSetupString(b, setup);
    EXPECT_EQ(b.pageLayout().pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(b.pageLayout().orientation(), QPageLayout::Landscape);
    QMarginsF m = b.pageLayout().margins(QPageLayout::Point);
    EXPECT_DOUBLE_EQ(m.left(), 10);
    EXPECT_DOUBLE_EQ(m.bottom(), 40);
    EXPECT_EQ(PrinterSetupString(b), setup);

    // The texts cover no content, no known key, and known keys with a bad size, too few margins,
    // an unknown orientation or margins far larger than the paper. The printer still holds the
    // settings applied above, and its setup text must come out unchanged after each.
    for (std::string_view foreign : {"", "garbage", "paperPoints=-5 x\nmargins=1 2\norientation=up",
                                     "margins=1e9 0 0 0"}) {
        ApplyPrinterSetupString(b, foreign);
        EXPECT_EQ(PrinterSetupString(b), setup) << foreign;
    }
}
