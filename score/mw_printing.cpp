// The main window's page setup and print commands: the score drawn on page pictures 855
// pixels wide, as many to a sheet as the paper holds, and printed scaled to fit it.

#include "app/groval_module.h"
#include "mainwindow/mw.h"
#include "pictures/pictures.h"
#include "platform/canvas.h"
#include "platform/label.h"
#include "platform/scroll_bar.h"
#include "platform/text_area.h"
#include "score/note_cv.h"
#include "score/note_pictures.h"
#include "score/printing.h"
#include "score/staff_paint.h"

namespace kv {

bool MW::_FileSetup_Action() {
    GrovalModule::printerSetupStr = RunPageSetupDialog(GrovalModule::printerSetupStr, widget());
    return false;
}

std::vector<plat::PicturePtr> MW::ScorePages(const SheetLayout& layout) {
    if (plat::ScrollBar* msb = MSB()) msb->SetValue(0);
    PageContent c;
    if (plat::TextArea* t = EF(0)) c.title = t->Text();
    if (plat::TextArea* t = EF(1)) c.secondText = t->Text();
    if (plat::Label* l = ST(11)) c.tempoName = l->Text();
    if (plat::Label* l = ST(5)) c.tempoNumber = l->Text();
    c.paper = PSheet();
    c.tempoMark = Te();
    if (plat::Canvas* t = TCV()) c.timeSignature = t->Backdrop();
    if (plat::Canvas* k = KCV()) c.keySignature = k->Backdrop();
    c.sharp = SignPicture(1);
    c.flat = SignPicture(2);
    c.natural = SignPicture(3);
    for (int64_t i = 1; NoteCV* n = ICV(i); ++i) c.notes.push_back({n->Backdrop(), n->sib, n->Left(), n->Top()});
    std::vector<plat::PicturePtr> pages = RenderScorePages(c, layout);
    printerP = pages.front();
    return pages;
}

bool MW::PrintScoreToPdf(const std::string& path) {
    return PrintPagesToPdf([this](const SheetLayout& layout) { return ScorePages(layout); }, path,
                           GrovalModule::printerSetupStr);
}

bool MW::_FilePrint_Action() {
    if (noteReading || playflag || repeatflag) return false;
    // The pages are complete before the dialog opens, for the paper of the page setup; they
    // are drawn again only if the dialog changes the paper or its orientation.
    const std::string setup = GrovalModule::printerSetupStr;
    SheetLayout drawn = SetupSheetLayout(setup);
    std::vector<plat::PicturePtr> pages = ScorePages(drawn);
    RunPrintDialog(
        [&](const SheetLayout& layout) {
            if (!(layout == drawn)) {
                drawn = layout;
                pages = ScorePages(layout);
            }
            return pages;
        },
        setup, widget());
    return false;
}

}  // namespace kv
