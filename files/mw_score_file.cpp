// Saving and loading scores on the main window: the save and open dialogs, the loader
// that every way in shares, the loading indicator and files dropped on the window.

#include <QFileInfo>

#include <algorithm>

#include "editing/staff_length.h"
#include "files/changed_flag.h"
#include "files/dialog_folders.h"
#include "files/file_io.h"
#include "files/key_names.h"
#include "files/score_box.h"
#include "files/score_documents.h"
#include "files/score_line.h"
#include "mainwindow/mw.h"
#include "pictures/picture_rules.h"
#include "platform/bevel_button.h"
#include "platform/canvas.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/popup_menu.h"
#include "platform/resources.h"
#include "platform/scroll_bar.h"
#include "platform/slider.h"
#include "platform/text_area.h"
#include "platform/text_field.h"
#include "score/note_cv.h"

namespace kv {

namespace {

// Window coordinates beyond this are no place on any staff; a number read from a file
// is held to it so that the widget geometry stays sound.
constexpr int64_t kCoordinateLimit = 1 << 23;

int Coordinate(int64_t v) { return static_cast<int>(std::clamp(v, -kCoordinateLimit, kCoordinateLimit)); }

// Pitch fields are summed into the sounding note; held far from the Integer ends.
constexpr int64_t kPitchFieldLimit = 1 << 20;

int64_t PitchField(int64_t v) { return std::clamp(v, -kPitchFieldLimit, kPitchFieldLimit); }

// The format has no escaping: a ";" in a text would shift every later field.
std::string FieldText(std::string text) {
    std::string out;
    for (char c : text) {
        if (c == ';') out += "；";
        else out += c;
    }
    return out;
}

NoteFileText ScoreOf(MW& w) {
    NoteFileText s;
    for (int64_t i = 1; NoteCV* n = w.ICV(i); ++i) {
        s.notes.push_back({n->Left(), n->Top(), n->position ? "1" : "0", n->noteNo(), n->nline(),
                           n->sf(), n->sib, n->ks(), n->ve(), n->dr(), n->note()});
    }
    s.title = FieldText(w.EF(0)->Text());
    s.comment = FieldText(w.EF(1)->Text());
    s.family = w.BBI0()->MenuValue();
    s.instrument = w.BBI1()->MenuValue();
    s.tempo = w.SL(1)->Value();
    s.keyN = w.keyN;
    s.timeN = w.timeN;
    s.chords = FieldText(w.EFC()->Text());
    s.tuning = w.tuningflag;
    return s;
}

void ClearStaff(MW& w) {
    w.ClearNotes();
    w.MSB()->SetValue(0);
    while (NoteCV* n = w.ICV(1)) n->Close();
}

// The settings of a score, then its notes; the staff has been cleared.
void ApplySettings(MW& w, const NoteFileText& s, int64_t defaultTuning) {
    w.EF(0)->SetText(s.title);
    w.EF(1)->SetText(s.comment);
    w.BBI0Action(s.family);
    w.BBI1Action(s.instrument);
    w.SL(1)->SetValue(static_cast<int>(std::clamp<int64_t>(s.tempo, INT32_MIN, INT32_MAX)));
    w.keyN = s.keyN;
    w.timeN = s.timeN;
    w.EFC()->SetText(s.chords);
    w.tuningflag = s.tuning.value_or(defaultTuning);
    // The popup computes a row's tuning for the loaded key when the row changes; a row
    // that is already selected raises no change, so it is computed here.
    const bool sameRow = w.PMS()->ListIndex() == w.tuningflag;
    w.PMS()->SetListIndex(w.tuningflag);
    if (sameRow) w.PMS_Change(*w.PMS());
}

void ApplyPicturesAndNotes(MW& w, const NoteFileText& s) {
    if (PictureAccessor key = KeySignaturePicture(w.keyN)) w.KCV()->SetBackdrop(key());
    w.ST(34)->SetText(KeyName(w.keyN));
    if (PictureAccessor time = TimeSignaturePicture(w.timeN)) {
        w.TCV()->SetBackdrop(time());
        w.MCV()->SetBackdrop(StaffSheetPicture(w.timeN)());
    }
    for (const NoteFileRecord& r : s.notes) {
        NoteCV* n = NewNoteControl(w);
        n->SetLeft(Coordinate(r.left));
        n->SetTop(Coordinate(r.top));
        n->SetPitch(PitchField(r.nline), PitchField(r.sf), PitchField(r.ks));
        n->sib = PitchField(r.sib);
        n->SetVe(r.ve);
        n->SetDr(r.dr);
        n->position = r.position != "0";
        n->SetBackdrop(n->position ? w.uNotePicture(r.dr) : w.nNotePicture(r.dr));
        if (r.ve == "0") n->SetBackdrop(w.rNotePicture(r.dr));
        n->SetVisible(true);
        n->Refresh();
    }
}

// Reads a score file for a load; false (said) when it cannot be read.
bool ReadScore(const std::string& path, std::string& text) {
    std::string error;
    ReadFailure why = ReadFailure::None;
    if (ReadWholeFile(path, text, error, kMaxScoreFileBytes + 1, &why)) return true;
    if (why == ReadFailure::NotAFile) error = "楽譜ファイルではありません (通常のファイルではありません): " + path;
    plat::ReportProblem(error);
    return false;
}

bool Busy(const MW& w) { return w.noteReading || w.playflag || w.repeatflag; }

}  // namespace

void MW::SaveFile() {
    MSB()->SetValue(0);
    const NoteFileText score = ScoreOf(*this);
    const std::string path = FileDialogs::SaveFileDialog("text/note", EF(0)->Text(), ScoreDialogFolder(*this));
    if (path.empty()) return;
    std::string error;
    if (!WriteWholeFile(path, WriteNoteFileText(score) + "\n", error)) {
        plat::ReportProblem("楽譜を保存できませんでした。" + error);
        return;
    }
    NoteChanged = false;
    scoreFolder = FolderOfFile(path);
    // Saved into the category shown, the score joins its list.
    if (QFileInfo(QString::fromStdString(scoreFolder)).canonicalFilePath() ==
        QFileInfo(QString::fromStdString(CategoryFolder(selectDB))).canonicalFilePath())
        LBList();
}

void MW::OpenFile() {
    const std::string path = FileDialogs::OpenFileDialog("text/note", ScoreDialogFolder(*this));
    if (path.empty()) return;
    scoreFolder = FolderOfFile(path);
    std::string text;
    if (!ReadScore(path, text)) return;
    LoadScoreText(*this, text, path, 0);
}

void MW::OpenFile1(const std::string& text) { LoadScoreText(*this, text, "", 2); }

bool LoadScoreText(MW& w, const std::string& text, const std::string& path, int64_t defaultTuning,
                   Replacing replacing) {
    const NoteFileParse parsed = ParseNoteFileText(text);
    if (!parsed.ok) {
        plat::ReportProblem(path.empty() ? parsed.error : parsed.error + ": " + path);
        return false;
    }
    if (replacing == Replacing::Ask && w.NoteChanged) {
        // No loading indicator over the question.
        const bool reading = w.noteReading;
        if (reading) w.ReadNote(0);
        const bool replace = MayReplaceScore(w);
        if (reading) w.ReadNote(1);
        if (!replace) return false;
    }
    ClearStaff(w);
    w.scoreLoaded = true;
    ApplySettings(w, parsed.score, defaultTuning);
    ApplyPicturesAndNotes(w, parsed.score);
    FitStaffToScore(w);
    w.NoteChanged = false;
    return true;
}

bool MW::_FileOpen_Action() {
    if (!Busy(*this)) OpenFile();
    return false;
}

bool MW::_FileSave_Action() {
    if (!Busy(*this)) SaveFile();
    return false;
}

void MW::ReadNote(int64_t flag) {
    if (flag != 0) {
        SetMouseCursor("wait");
        ST(17)->SetVisible(true);
        ST(17)->RefreshNow();
        noteReading = true;
    } else {
        SetMouseCursor("finger");
        ST(17)->SetVisible(false);
        noteReading = false;
    }
}

void MW::Event_DropObject(plat::DragItem& obj, int64_t /*action*/) {
    if (Busy(*this)) return;
    if (obj.FilePaths.empty()) return;
    ReadNote(1);
    struct Off {
        MW& w;
        ~Off() { w.ReadNote(0); }
    } off{*this};
    std::string text;
    const std::string& path = obj.FilePaths.front();
    if (!ReadScore(path, text)) return;
    LoadScoreText(*this, text, path, 2);
    PMS()->SetListIndex(tuningflag);
}

bool OpenScoreDocument(MW& w, const std::string& path) {
    if (Busy(w)) return false;
    std::string text;
    if (!ReadScore(path, text)) return false;
    return LoadScoreText(w, text, path, 2);
}

}  // namespace kv
