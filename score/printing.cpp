/*
 * Carries a page setup between text and a QPrinter, and puts rendered score pages on paper or into
 * a PDF. Each print path runs in one order: the setup text goes onto the printer, the printer's
 * paper gives a SheetLayout, the renderer draws pages for that layout, and PrintPages places them
 * with the same layout. The layout is taken after the setup or dialog has settled the paper, since
 * it decides how many systems a sheet holds.
 */
#include "score/printing.h"

#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>
#include <QTemporaryFile>


namespace kv {

namespace {

// The first line with the key wins. Matching includes the "=", so "paper" does not pick up
// "paperPoints"; a missing key gives an empty string.
QString Value(const QStringList& lines, const QString& key) {
    for (const QString& line : lines)
        if (line.startsWith(key + "=")) return line.mid(key.size() + 1);
    return {};
}

}  // namespace

std::string PrinterSetupString(const QPrinter& printer) {
    QPageLayout layout = printer.pageLayout();
    QMarginsF m = layout.margins(QPageLayout::Point);
    QStringList lines;
    lines << "printer=" + printer.printerName();
    lines << "paper=" + layout.pageSize().key();
    // The size is that of the paper before orientation is applied, which is why orientation has a
    // line of its own. These points, not the paper key above, are what ApplyPrinterSetupString
    // reads back.
    QSizeF size = layout.pageSize().size(QPageSize::Point);
    lines << QString("paperPoints=%1 %2").arg(size.width()).arg(size.height());
    lines << QString("orientation=%1")
                 .arg(layout.orientation() == QPageLayout::Landscape ? "landscape" : "portrait");
    lines << QString("margins=%1 %2 %3 %4").arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom());
    return lines.join('\n').toStdString();
}

void ApplyPrinterSetupString(QPrinter& printer, std::string_view setup) {
    QStringList lines =
        QString::fromUtf8(setup.data(), static_cast<qsizetype>(setup.size())).split('\n');
    QString name = Value(lines, "printer");
    // A printer set to PDF output ignores the name, and a name that is not installed here leaves
    // the current printer in place.
    if (!name.isEmpty() && printer.outputFormat() == QPrinter::NativeFormat &&
        QPrinterInfo::availablePrinterNames().contains(name))
        printer.setPrinterName(name);

    QStringList points = Value(lines, "paperPoints").split(' ', Qt::SkipEmptyParts);
    if (points.size() == 2) {
        bool okW = false, okH = false;
        double w = points[0].toDouble(&okW), h = points[1].toDouble(&okH);
        // Accepts sides from half an inch (36 points) up to 20000 points; a NaN fails the
        // comparisons too. One bad number rejects both.
        if (okW && okH && w >= 36 && h >= 36 && w <= 20000 && h <= 20000) {
            // FuzzyMatch lets a size close to a standard one, such as 595 × 842 for A4, become
            // that standard size.
            QPageSize size(QSizeF(w, h), QPageSize::Point, QString(), QPageSize::FuzzyMatch);
            if (size.isValid()) printer.setPageSize(size);
        }
    }
    QString orientation = Value(lines, "orientation");
    if (orientation == "landscape") printer.setPageOrientation(QPageLayout::Landscape);
    if (orientation == "portrait") printer.setPageOrientation(QPageLayout::Portrait);

    // Margins come last because Qt checks them against the page size and orientation then in
    // force. All four must parse and lie in 0 … 1000, or none is applied.
    QStringList margins = Value(lines, "margins").split(' ', Qt::SkipEmptyParts);
    if (margins.size() == 4) {
        double v[4];
        bool all = true;
        for (int i = 0; i < 4; ++i) {
            bool ok = false;
            v[i] = margins[i].toDouble(&ok);
            all = all && ok && v[i] >= 0 && v[i] <= 1000;
        }
        if (all) printer.setPageMargins(QMarginsF(v[0], v[1], v[2], v[3]), QPageLayout::Point);
    }
}

SheetLayout PrinterSheetLayout(const QPrinter& printer) {
    const QRectF paper = printer.pageLayout().fullRect(QPageLayout::Point);
    return SheetLayoutFor(paper.width(), paper.height());
}

SheetLayout SetupSheetLayout(std::string_view setup) {
    QPrinter printer(QPrinter::HighResolution);
    // PDF output lets the layout be worked out without choosing a real printer; only the paper and
    // its orientation matter here.
    printer.setOutputFormat(QPrinter::PdfFormat);
    ApplyPrinterSetupString(printer, setup);
    return PrinterSheetLayout(printer);
}

bool PrintPages(QPrinter& printer, const std::vector<plat::PicturePtr>& pages, const SheetLayout& layout) {
    // The sheet's own top-left corner is the origin, whatever the margins.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Points to device pixels.
    const double points = printer.resolution() / 72.0;
    bool first = true;
    for (const auto& page : pages) {
        // A null page takes no sheet. Since begin() already opened the first sheet, newPage() is
        // called only ahead of the later pages.
        if (!page) continue;
        if (!first && !printer.newPage()) {
            painter.end();
            return false;
        }
        first = false;
        // Page pixels become points by the layout's scale, then device pixels: at 1200 dpi a point
        // is 16.67 pixels, so a 605-point page is about 10083 wide.
        const QRectF target(layout.left * points, 0, page->Width() * layout.scale * points,
                            page->Height() * layout.scale * points);
        painter.drawImage(target, page->image(), QRectF(0, 0, page->Width(), page->Height()));
    }
    return painter.end();
}

bool PrintPagesToPdf(const PageRenderer& render, const std::string& path, std::string_view setup) {
    // Written beside the target and put in its place only when complete.
    const QString target = QString::fromStdString(path);
    QTemporaryFile part(target + ".XXXXXX");
    if (!part.open()) return false;
    // Closing keeps the file and its unique name, which the printer then opens for itself.
    part.close();
    bool printed = false;
    {
        // The inner scope destroys the printer before the rename, so it no longer holds the file.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(part.fileName());
        ApplyPrinterSetupString(printer, setup);
        const SheetLayout layout = PrinterSheetLayout(printer);
        printed = PrintPages(printer, render(layout), layout);
    }
    if (!printed) return false;
    // QFile::rename does not overwrite, so an existing target has to go first.
    QFile::remove(target);
    if (!QFile::rename(part.fileName(), target)) return false;
    part.setAutoRemove(false);
    return true;
}

std::string RunPageSetupDialog(const std::string& setup, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    ApplyPrinterSetupString(printer, setup);
    QPageSetupDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return setup;
    return PrinterSetupString(printer);
}

bool RunPrintDialog(const PageRenderer& render, const std::string& setup, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    ApplyPrinterSetupString(printer, setup);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    // The dialog may have changed the paper or its orientation.
    const SheetLayout layout = PrinterSheetLayout(printer);
    return PrintPages(printer, render(layout), layout);
}

}  // namespace kv
