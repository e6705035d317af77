// The score's changed flag: the title and comment areas that mark it, and the save
// question when the window is asked to close or the score is to be replaced.

#include "files/changed_flag.h"
#include "files/file_io.h"
#include "mainwindow/mw.h"
#include "mainwindow/mw_members.h"
#include "platform/text_area.h"
#include "score/note_cv.h"

namespace kv {

bool SaveOrDiscard(MW& w, const std::string& message) {
    if (!w.NoteChanged) return true;
    switch (FileDialogs::SavePromptDialog(message, kDiscardExplanation)) {
        case FileDialogs::SaveAnswer::Save:
            // Only a written file lets the score go: after a cancelled save dialog or a
            // failed write the score stays, with its message.
            w.SaveFile();
            return !w.NoteChanged;
        case FileDialogs::SaveAnswer::DontSave:
            return true;
        case FileDialogs::SaveAnswer::Cancel:
            return false;
    }
    return false;
}

void MW::EF_Open(plat::TextArea& ta) {
    MemberIndex(ta, members::EF);
    focusEF = 0;
    // Fully transparent: the window's background picture shows through the area.
    ta.Transparent = true;
}

void MW::EF_GotFocus(plat::TextArea& ta) { focusEF = MemberIndex(ta, members::EF); }

void MW::EF_LostFocus(plat::TextArea& ta) {
    MemberIndex(ta, members::EF);
    ta.Refresh();
}

void MW::EF_TextChange(plat::TextArea& ta) {
    MemberIndex(ta, members::EF);
    if (ta.Enabled()) NoteChanged = true;
}

bool MW::Event_CancelClose(bool /*appQuitting*/) { return !SaveOrDiscard(*this, kQuitSaveMessage); }

}  // namespace kv
