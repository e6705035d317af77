// The score's changed flag: its rule from the number of notes, the title and comment
// areas that mark it, and the save prompt when the window is asked to close.

#include "files/changed_flag.h"
#include "files/file_io.h"
#include "mainwindow/mw.h"
#include "mainwindow/mw_members.h"
#include "platform/text_area.h"
#include "score/note_cv.h"

namespace kv {

void MW::noteChangedCheck() { NoteChanged = ICV(20) != nullptr; }

void RecheckChanged(MW& w) {
    const bool changed = w.NoteChanged;
    w.noteChangedCheck();
    if (changed) w.NoteChanged = true;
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

bool MW::Event_CancelClose(bool /*appQuitting*/) {
    if (!NoteChanged) return false;
    switch (FileDialogs::SavePromptDialog("アプリを閉じる前に、変更した楽譜を保存しますか？",
                                          "保存しない場合は、変更した部分は破棄されます。 ")) {
        case FileDialogs::SaveAnswer::Save:
            // The close goes on only once the score is written: after a cancelled save
            // dialog or a failed write the window stays, with its message and its score.
            SaveFile();
            return NoteChanged;
        case FileDialogs::SaveAnswer::DontSave:
            return false;
        case FileDialogs::SaveAnswer::Cancel:
            return true;
    }
    return true;
}

}  // namespace kv
