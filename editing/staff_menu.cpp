// The staff's context menu and the Edit menu's bar items run the bar commands, the
// delete-all clearings and opening and saving a score; nothing runs while a score
// loads or plays.
#include "editing/staff_menu.h"

#include "mainwindow/mw.h"
#include "platform/canvas.h"
#include "platform/menu.h"
#include "score/note_cv.h"
#include "score/note_edit.h"

namespace kv {

namespace {

// Command texts of the staff menu, indexed by command number.
const char* const kCommandTexts[] = {
    "0:小節カット", "1:小節コピー", "2:小節ペースト", "3:小節クリア", "4:小節挿入",
    "5:全音符を2倍にする", "6:全音符を削除", "7:楽譜を開く", "8:楽譜を保存",
};
constexpr int64_t kCommandCount = sizeof(kCommandTexts) / sizeof(kCommandTexts[0]);

bool Busy(const MW& w) { return w.noteReading || w.playflag || w.repeatflag; }

// Runs command k; the delete-all of the Edit menu always asks and resets the whole score,
// that of the staff menu asks only for a changed score and deletes the notes.
void RunCommand(MW& w, int64_t k, bool fromEditMenu) {
    switch (static_cast<StaffCommand>(k)) {
        case StaffCommand::BarCut: w.BarDelete(); break;
        case StaffCommand::BarCopy: w.preCord[1] = w.preCord[0]; break;
        case StaffCommand::BarPaste: w.BarCopy(); break;
        case StaffCommand::BarClear: w.BarClear(); break;
        case StaffCommand::BarInsert: w.BarAdd(); break;
        case StaffCommand::RepeatPiece: w.BarDouble(); break;
        case StaffCommand::DeleteAll:
            if (fromEditMenu) w.NoteDeleteDialog2();
            else if (w.NoteChanged) w.NoteDeleteDialog();
            else w.ClearNotes();
            break;
        case StaffCommand::OpenScore: w.OpenFile(); break;
        case StaffCommand::SaveScore: w.SaveFile(); break;
        default: break;
    }
}

}  // namespace

const std::vector<std::string>& StaffMenuTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t{"(編集)", "-"};
        for (int64_t k = 0; k < kCommandCount; ++k) {
            t.emplace_back(kCommandTexts[k]);
            if (k == 4 || k == 6) t.emplace_back("-");
        }
        return t;
    }();
    return texts;
}

int64_t StaffMenuCommand(const std::string& text) {
    for (int64_t k = 0; k < kCommandCount; ++k)
        if (text == kCommandTexts[k]) return k;
    return -1;
}

bool MW::MCV_ConstructContextualMenu(plat::Canvas& /*c*/, plat::MenuItem& base, int64_t /*x*/, int64_t /*y*/) {
    for (const std::string& text : StaffMenuTexts()) base.Append(text);
    return true;
}

bool MW::MCV_ContextualMenuAction(plat::Canvas& /*c*/, plat::MenuItem& hitItem) {
    if (!Busy(*this)) RunCommand(*this, StaffMenuCommand(hitItem.Text), false);
    return true;
}

bool MW::_EditBar_Action(int64_t index) {
    if (!Busy(*this)) RunCommand(*this, index, true);
    return false;
}

bool MW::_EditNote_Action() {
    if (Busy(*this)) return false;
    DeleteNotesFrom(*this, 1);
    for (int64_t i = 0; i < 24; ++i) {
        NoteCV* n = NewNoteControl(*this);
        if (!n) break;
        n->SetLeft(static_cast<int>(80 + 32 * i + 16 * (i / 4)));
        n->SetVisible(true);
    }
    return false;
}

}  // namespace kv
