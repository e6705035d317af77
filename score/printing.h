#pragma once
// Printing the score pages, and the page setup kept as an opaque text.

#include <string>
#include <string_view>
#include <vector>

#include "platform/picture.h"

class QPrinter;
class QWidget;

namespace kv {

// The page setup of a printer as text: printer name, paper, orientation and margins,
// one "key=value" line each. ApplyPrinterSetupString takes what it understands of such a
// text (an empty or foreign text changes nothing) and leaves the rest as it was.
std::string PrinterSetupString(const QPrinter& printer);
void ApplyPrinterSetupString(QPrinter& printer, std::string_view setup);

// Prints each page picture on a sheet of its own, drawn from the sheet's top-left corner
// scaled to 605 × 855 points. False when the printer cannot be drawn on.
bool PrintPages(QPrinter& printer, const std::vector<plat::PicturePtr>& pages);
// Prints the pages into a PDF file at `path`, with the page setup of `setup`.
bool PrintPagesToPdf(const std::vector<plat::PicturePtr>& pages, const std::string& path,
                     std::string_view setup = {});

// The page-setup dialog for `setup` in front of `parent`: the new setup text when the user
// confirms it, `setup` itself when the user cancels.
std::string RunPageSetupDialog(const std::string& setup, QWidget* parent);
// The print dialog for `setup`; prints the pages when the user confirms it. False when the
// user cancelled or printing failed.
bool RunPrintDialog(const std::vector<plat::PicturePtr>& pages, const std::string& setup,
                    QWidget* parent);

}  // namespace kv
