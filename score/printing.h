#pragma once
// Printing the score pages, and the page setup kept as an opaque text.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/picture.h"
#include "score/staff_paint.h"

class QPrinter;
class QWidget;

namespace kv {

// The page setup of a printer as text: printer name, paper, orientation and margins,
// one "key=value" line each. ApplyPrinterSetupString takes what it understands of such a
// text (an empty or foreign text changes nothing) and leaves the rest as it was.
std::string PrinterSetupString(const QPrinter& printer);
void ApplyPrinterSetupString(QPrinter& printer, std::string_view setup);

// The pages of the score drawn for a layout of the sheet.
using PageRenderer = std::function<std::vector<plat::PicturePtr>(const SheetLayout&)>;

// The layout of the pages on the printer's paper, in the orientation it has.
SheetLayout PrinterSheetLayout(const QPrinter& printer);
// The layout on the paper that the page setup `setup` names.
SheetLayout SetupSheetLayout(std::string_view setup);

// Prints each page picture on a sheet of its own, placed and scaled as `layout` says.
// False when the printer cannot be drawn on.
bool PrintPages(QPrinter& printer, const std::vector<plat::PicturePtr>& pages, const SheetLayout& layout);
// Prints the pages drawn for the paper of `setup` into a PDF file at `path`.
bool PrintPagesToPdf(const PageRenderer& render, const std::string& path, std::string_view setup = {});

// The page-setup dialog for `setup` in front of `parent`: the new setup text when the user
// confirms it, `setup` itself when the user cancels.
std::string RunPageSetupDialog(const std::string& setup, QWidget* parent);
// The print dialog for `setup`; when the user confirms it, prints the pages drawn for the
// paper and orientation chosen there. False when the user cancelled or printing failed.
bool RunPrintDialog(const PageRenderer& render, const std::string& setup, QWidget* parent);

}  // namespace kv
