#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/picture.h"
#include "score/printing.h"
#include "score/staff_paint.h"

using namespace kv;

namespace {

plat::PicturePtr Solid(int w, int h, QColor color) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return std::make_shared<plat::Picture>(image);
}

QColor At(const plat::PicturePtr& p, int x, int y) { return p->image().pixelColor(x, y); }

int PdfPageCount(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    QByteArray data = f.readAll();
    if (!data.startsWith("%PDF")) return -1;
    return static_cast<int>(
        QString::fromLatin1(data).count(QRegularExpression("/Type\\s*/Page(?!s)")));
}

}  // namespace

TEST(StaffSheet, PaintShowsTheSheetFromTheScrollOffset) {
    // A sheet whose columns are coloured by bar: bar k has red = 10k.
    QImage sheet(144 * 10, 188, QImage::Format_ARGB32_Premultiplied);
    QPainter sp(&sheet);
    for (int k = 0; k < 10; ++k) sp.fillRect(144 * k, 0, 144, 188, QColor(10 * k, 0, 0));
    sp.end();
    auto pic = std::make_shared<plat::Picture>(sheet);

    auto canvas = plat::NewPicture(868, 188);
    PaintStaffSheet(canvas->graphics(), pic, 288);
    EXPECT_EQ(At(canvas, 0, 10).red(), 20);    // two bars scrolled off
    EXPECT_EQ(At(canvas, 143, 187).red(), 20);
    EXPECT_EQ(At(canvas, 144, 0).red(), 30);
    EXPECT_EQ(At(canvas, 867, 100).red(), 80);  // 288 + 867 lies in bar 8
}

TEST(StaffSheet, BarNumbersNameTheBarsInView) {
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
    for (int64_t scroll : {int64_t{5 * 144}, int64_t{80 * 144}, int64_t{998 * 144}}) {
        auto canvas = plat::NewPicture(868, 188);
        PaintStaffSheet(canvas->graphics(), pic, scroll);
        for (int x : {0, 144, 288, 864}) EXPECT_EQ(At(canvas, x, 100), QColor(0, 200, 0)) << scroll << " " << x;
        for (int x : {1, 143, 500, 867}) EXPECT_EQ(At(canvas, x, 100), QColor(100, 0, 0)) << scroll << " " << x;
    }
}

TEST(PageLayout, SystemsOfFiveBarsOneBelowTheOther) {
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
}

TEST(PageRender, DrawsPaperTextsSignaturesNotesAndSigns) {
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
    c.notes = {{note, 1, 136, 144}, {note, 0, 840, 120}, {note, 2, 200, 150}};

    auto pages = RenderScorePages(c);
    ASSERT_EQ(pages.size(), 1u);
    const auto& page = pages[0];
    EXPECT_EQ(page->Width(), 855);
    EXPECT_EQ(page->Height(), 1210);
    EXPECT_EQ(At(page, 93, 124), QColor(255, 0, 0));     // note picture at (x, y - 20)
    EXPECT_EQ(At(page, 107, 131), QColor(255, 0, 0));
    EXPECT_EQ(At(page, 93, 132), QColor(255, 0, 255));   // its sharp at (x, y - 12)
    EXPECT_EQ(At(page, 77, 208), QColor(255, 0, 0));     // system 1: 108 lower
    EXPECT_EQ(At(page, 157, 138), QColor(0, 255, 255));  // the flat of the third note
    EXPECT_EQ(At(page, 22, 82), QColor(0, 200, 0));      // tempo mark
    EXPECT_EQ(At(page, 40, 111), QColor(0, 0, 200));     // time signature
    EXPECT_EQ(At(page, 50, 102), QColor(200, 200, 0));   // key signature over it
    auto inked = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (At(page, x, y) != QColor(Qt::white)) return true;
        return false;
    };
    EXPECT_TRUE(inked(135, 24, 260, 42));  // title
    EXPECT_TRUE(inked(560, 32, 640, 50));  // second text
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
    EXPECT_EQ(At(pages[0], 77, 1204), QColor(Qt::white));  // nothing of it cut off on page 1
    EXPECT_EQ(PageCount({}), 1);
}

TEST(Printing, WritesAPdfWithOnePagePerPagePicture) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PageContent c;
    c.paper = Solid(855, 1210, QColor(250, 250, 240));
    c.title = "PDF";
    auto note = Solid(15, 35, QColor(255, 0, 0));
    c.notes = {{note, 0, 128, 144}};
    QString one = dir.filePath("one.pdf");
    ASSERT_TRUE(PrintPagesToPdf(RenderScorePages(c), one.toStdString()));
    EXPECT_EQ(PdfPageCount(one), 1);
    EXPECT_GT(QFile(one).size(), 2000);

    c.notes.push_back({note, 0, 8000, 144});
    QString two = dir.filePath("two.pdf");
    ASSERT_TRUE(PrintPagesToPdf(RenderScorePages(c), two.toStdString()));
    EXPECT_EQ(PdfPageCount(two), 2);

    EXPECT_FALSE(PrintPagesToPdf(RenderScorePages(c), dir.filePath("no/such/dir/x.pdf").toStdString()));
    // Printing again replaces the file whole and leaves nothing else behind.
    ASSERT_TRUE(PrintPagesToPdf(RenderScorePages(c), one.toStdString()));
    EXPECT_EQ(PdfPageCount(one), 2);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

TEST(Printing, PageSetupTextRoundTripsAndForeignTextChangesNothing) {
    QPrinter a(QPrinter::HighResolution);
    a.setOutputFormat(QPrinter::PdfFormat);
    a.setPageSize(QPageSize(QPageSize::Letter));
    a.setPageOrientation(QPageLayout::Landscape);
    a.setPageMargins(QMarginsF(10, 20, 30, 40), QPageLayout::Point);
    std::string setup = PrinterSetupString(a);

    QPrinter b(QPrinter::HighResolution);
    b.setOutputFormat(QPrinter::PdfFormat);
    ApplyPrinterSetupString(b, setup);
    EXPECT_EQ(b.pageLayout().pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(b.pageLayout().orientation(), QPageLayout::Landscape);
    QMarginsF m = b.pageLayout().margins(QPageLayout::Point);
    EXPECT_DOUBLE_EQ(m.left(), 10);
    EXPECT_DOUBLE_EQ(m.bottom(), 40);
    EXPECT_EQ(PrinterSetupString(b), setup);

    for (std::string_view foreign : {"", "garbage", "paperPoints=-5 x\nmargins=1 2\norientation=up",
                                     "margins=1e9 0 0 0"}) {
        ApplyPrinterSetupString(b, foreign);
        EXPECT_EQ(PrinterSetupString(b), setup) << foreign;
    }
}
