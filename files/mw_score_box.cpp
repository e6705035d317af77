// The score box on the main window: the list LB0 of the category shown, the category
// buttons, loading, trashing, dragging a row out to the Desktop and filing dropped files.

#include <QFile>
#include <QFileInfo>

#include <exception>

#include "files/file_io.h"
#include "files/file_move.h"
#include "files/score_box.h"
#include "files/score_documents.h"
#include "mainwindow/mw.h"
#include "mainwindow/mw_members.h"
#include "pictures/pictures.h"
#include "platform/bevel_button.h"
#include "platform/keyboard.h"
#include "platform/list_box.h"
#include "platform/picture.h"
#include "platform/popup_menu.h"
#include "platform/resources.h"
#include "platform/text.h"

namespace kv {

namespace {

constexpr int kDeleteKey = 51;
constexpr int64_t kCategoryCount = 7;

// The file that a row of the list stands for: found again by the row's name.
std::string RowFile(const MW& w, int64_t row) {
    plat::ListBox* lb = w.LB0();
    if (!lb || row < 0 || row >= lb->ListCount()) return {};
    // Column 1 holds the name and selectDB the category, so the list must have been filled for the
    // current selectDB; otherwise the name would be looked up in another folder.
    return ScoreFilePath(w.selectDB, lb->Cell(row, 1));
}

// A row's file read for a load; a file that cannot be read is said.
bool ReadText(const std::string& path, std::string& text) {
    std::string error;
    if (ReadWholeFile(path, text, error)) return true;
    plat::ReportProblem(error);
    return false;
}

}  // namespace

// Rebuilds the list from the folder on disk, so it is called after each move or deletion. The
// earlier selection is lost: the first row is selected if there is one.
void MW::LBList() {
    plat::ListBox* lb = LB0();
    lb->DeleteAllRows();
    int64_t r = 0;
    for (const std::string& name : ScoreNamesIn(CategoryFolder(selectDB))) {
        lb->AddRow({RowNumberText(r), name});
        ++r;
    }
    if (lb->ListCount() > 0) lb->SetListIndex(0);
}

void MW::SetNotes() {
    const std::string path = RowFile(*this, LB0()->ListIndex());
    std::string text, error;
    // Unlike a double-click, a failed read is not reported here but thrown, so the caller has to
    // catch it.
    if (!ReadWholeFile(path, text, error)) throw std::runtime_error(error);
    // The list's playback asked before its first score.
    LoadScoreText(*this, text, path, 2, Replacing::Quietly);
}

void MW::MBB_Action(plat::BevelButton& b) {
    const int64_t i = MemberIndex(b, members::MBB);
    // The buttons act as a radio group: all are released first, then the clicked one is pressed,
    // which also keeps it down when it was already chosen.
    for (int64_t k = 0; k < kCategoryCount; ++k)
        if (plat::BevelButton* m = MBB(k)) m->SetValue(false);
    b.SetValue(true);
    // Button 3 gives "Score03". This must be set before LBList, which reads the folder of
    // selectDB.
    selectDB = "Score0" + plat::Str(i);
    LBList();
    if (LB0()->ListCount() > 0) LB0()->SetListIndex(0);
}

void MW::LB0_Open(plat::ListBox& lb) {
    lb.AcceptFileDrop("text/plain");
    selectDB = "Score00";
    lb.SetAllowRowDragging(true);
    lb.SetColumnAlignment(0, 2);
    lb.DropIndicatorVisible = true;
}

bool MW::LB0_CellBackgroundPaint(plat::ListBox& lb, plat::Graphics& g, int64_t row, int64_t /*column*/) {
    g.ClearRect(0, 0, g.Width(), g.Height());
    // Shifting the picture up by the row's offset makes the cells show one continuous background:
    // with rows 20 high, row 3 draws it at -60.
    if (plat::PicturePtr back = ListBack()) g.DrawPicture(back, 0, static_cast<int>(-row * lb.RowHeight()));
    return false;
}

void MW::LB0_DoubleClick(plat::ListBox& lb) {
    if (noteReading || playflag || repeatflag) return;
    try {
        // The path is taken before the row is removed, since afterwards the same index would stand
        // for the next score.
        const std::string path = RowFile(*this, lb.ListIndex());
        if (path.empty()) throw std::runtime_error("no row");
        if (plat::Keyboard::AsyncKeyDown(kDeleteKey)) {
            lb.RemoveRow(lb.ListIndex());
            std::string error;
            if (!MoveToTrash(path, error)) plat::ReportProblem(error);
            // Refilling renumbers the rows and brings the removed one back if its file could not
            // be moved to the trash.
            LBList();
            return;
        }
        // The indicator also sets noteReading, which blocks further double-clicks and drops on the
        // window, so every way out from here has to call ReadNote(0).
        ReadNote(1);
        std::string text;
        if (!ReadText(path, text)) throw std::runtime_error("unreadable");
        LoadScoreText(*this, text, path, 2);
        ReadNote(0);
        PMS()->SetListIndex(tuningflag);
    } catch (...) {
        // Reached with no row selected, with an unreadable file or when loading throws. The list
        // is refilled because its rows may no longer match the folder.
        ReadNote(0);
        LBList();
    }
}

bool MW::LB0_DragRow(plat::ListBox& lb, plat::DragItem& drag, int64_t row) {
    if (playflag) return false;
    const int height = lb.RowHeight();
    plat::PicturePtr pic = plat::NewPicture(100, height > 0 ? height : 1);
    {
        plat::Graphics& g = pic->graphics();
        g.TextSize = 12;
        g.ForeColor = plat::RGB(0, 0, 255);
        g.DrawRect(0, 0, 100, height);
        g.DrawString(lb.Cell(row, 0), 10, 10);
    }
    drag.DragPicture = pic;
    drag.Drag();
    const int64_t selected = lb.ListIndex() >= 0 ? lb.ListIndex() : row;
    const std::string path = RowFile(*this, selected);
    // A file that has already gone is passed over silently; the refill below then drops its row.
    if (!path.empty() && QFileInfo::exists(QString::fromStdString(path))) {
        std::string error;
        if (!MoveFileInto(path, DesktopFolder(), error)) plat::ReportProblem(error);
    }
    LBList();
    return true;
}

void MW::LB0_DropObject(plat::ListBox& /*lb*/, plat::DragItem& obj, int64_t /*action*/) {
    // Only the first of several dropped files is taken.
    if (obj.FilePaths.empty()) return;
    const std::string& path = obj.FilePaths.front();
    const std::string name = QFileInfo(QString::fromStdString(path)).fileName().toStdString();
    // Compares the last four characters of the file name alone, so "waltz.note" passes whatever
    // its folder is called.
    if (plat::Right(name, 4) != "note") return;
    if (QFileInfo::exists(QString::fromStdString(path))) {
        std::string error;
        // The file is moved, not copied: it leaves the folder it was dragged from.
        if (!MoveFileInto(path, CategoryFolder(selectDB), error)) plat::ReportProblem(error);
    }
    LBList();
}

bool MW::LB0_MouseDown(plat::ListBox& /*lb*/, int64_t /*x*/, int64_t /*y*/) { return false; }
void MW::LB0_MouseDrag(plat::ListBox& /*lb*/, int64_t /*x*/, int64_t /*y*/) {}
void MW::LB0_MouseUp(plat::ListBox& /*lb*/, int64_t /*x*/, int64_t /*y*/) {}

}  // namespace kv
