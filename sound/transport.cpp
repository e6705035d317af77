// The transport buttons PlayCV(0) … PlayCV(6): play the score, stop, play the score list,
// write the MIDI file and open the three external scripts.

#include "sound/transport.h"

#include <QFileInfo>
#include <stdexcept>

#include "files/changed_flag.h"
#include "mainwindow/mw.h"
#include "mainwindow/mw_members.h"
#include "pictures/pictures.h"
#include "platform/canvas.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/popup_menu.h"
#include "platform/radio_button.h"
#include "platform/resources.h"
#include "platform/scroll_bar.h"
#include "platform/timer.h"
#include "score/note_cv.h"
#include "sound/script_runs.h"

namespace kv {

namespace {

constexpr PictureAccessor kNormalPictures[] = {PlayButton, StopButton, RepeatButton, ChangeMidi0,
                                               PlayMidi0,  MidiToAiff0, PlayAiff0};
constexpr PictureAccessor kHoverPictures[] = {PlayButtonB, StopButtonB, RepeatButtonB, ChangeMidi1,
                                              PlayMidi1,   MidiToAiff1, PlayAiff1};
constexpr int64_t kButtons = 7;
constexpr int64_t kLowestKey = 21;
constexpr int64_t kHighestKey = 108;

// A control the handler cannot do without; its absence fails the press.
template <class T>
T& Need(T* control, const char* name) {
    if (!control) throw std::runtime_error(std::string("missing control ") + name);
    return *control;
}

void ShowPicture(plat::Canvas* button, const PictureAccessor* pictures, int64_t i) {
    if (button && i >= 0 && i < kButtons) button->SetBackdrop(pictures[i]());
}

// What a button shows once the pointer has let it go or left it: its normal picture, but
// the pressed one on the play button while the score plays and on the list button while
// the list plays.
void ShowRestingPicture(const MW& w, plat::Canvas* button, int64_t i) {
    const bool playing = (i == 0 && w.playflag) || (i == 2 && w.repeatflag);
    ShowPicture(button, playing ? kHoverPictures : kNormalPictures, i);
}

}  // namespace

bool OpenTransportScript(const std::string& name) {
    const std::string folder = plat::ResourceFolder();
    if (!QFileInfo(QString::fromStdString(folder)).isDir()) {
        plat::ReportProblem("スクリプトを開けません。リソースフォルダがありません: " + folder);
        return false;
    }
    return RunTransportScript(name);
}

bool MW::PlayCV_MouseDown(plat::Canvas& c, int64_t /*x*/, int64_t /*y*/) {
    const int64_t i = MemberIndex(c, members::PlayCV);
    try {
        if (noteReading) return false;
        switch (i) {
        case 0: {
            if (!ICV(1) || playflag) return false;
            Need(LB0(), "LB0").SetEnabled(false);
            Need(PMS(), "PMS").SetEnabled(false);
            Need(MSB(), "MSB").SetValue(0);
            playflag = true;
            Need(ST(13), "ST(13)").SetVisible(true);
            c.SetBackdrop(PlayButtonB());
            c.Refresh();
            PlayNotes();
            if (Need(RBT(0), "RBT(0)").Value()) Need(Ti2(), "Ti2").SetMode(2);
            else Need(Ti21(), "Ti21").SetMode(2);
            break;
        }
        case 1: {
            Need(LB0(), "LB0").SetEnabled(true);
            Need(PMS(), "PMS").SetEnabled(true);
            if (playflag) {
                playflag = false;
                ShowPicture(PlayCV(0), kNormalPictures, 0);
                ShowPicture(PlayCV(2), kNormalPictures, 2);
                c.SetBackdrop(StopButtonB());
                c.Refresh();
                Need(ST(13), "ST(13)").SetVisible(false);
                Need(Ti2(), "Ti2").SetMode(0);
                Need(Ti21(), "Ti21").SetMode(0);
            } else if (repeatflag) {
                repeatflag = false;
                playflag = false;
                ShowPicture(PlayCV(2), kNormalPictures, 2);
                c.SetBackdrop(StopButtonB());
                Need(ST(13), "ST(13)").SetVisible(false);
                Need(Ti4(), "Ti4").SetMode(0);
                Need(Ti41(), "Ti41").SetMode(0);
            }
            for (int64_t k = kLowestKey; k <= kHighestKey; ++k) KeyPush(k, 0);
            if (noteNo == 0) return false;  // nothing has played yet
            const int64_t last = noteNo - 1;
            if (last >= 0 && last < static_cast<int64_t>(PPlace.size()) && PPlace[static_cast<size_t>(last)] >= 0) {
                if (NoteCV* n = ICV(PPlace[static_cast<size_t>(last)])) {
                    n->nOnFlag = false;
                    n->Refresh();
                    Need(MSB(), "MSB").SetValue(0);
                }
            }
            break;
        }
        case 2: {
            plat::ListBox& list = Need(LB0(), "LB0");
            if (list.ListCount() < 2 || repeatflag) return false;
            // The list's scores replace the one on the staff.
            if (!MayReplaceScore(*this)) return false;
            list.SetEnabled(false);
            Need(PMS(), "PMS").SetEnabled(false);
            Need(MSB(), "MSB").SetValue(0);
            repeatflag = true;
            c.SetBackdrop(RepeatButtonB());
            c.Refresh();
            if (list.ListIndex() < 0) list.SetListIndex(0);
            ReadNote(1);
            try {
                SetNotes();
            } catch (const std::exception& e) {
                ReadNote(0);  // the loading indicator must not outlive the load
                plat::ReportProblem(std::string("楽譜を読み込めません: ") + e.what());
                throw;
            }
            PlayNotes();
            ReadNote(0);
            Need(ST(13), "ST(13)").SetVisible(true);
            if (Need(RBT(0), "RBT(0)").Value()) Need(Ti4(), "Ti4").SetMode(2);
            else Need(Ti41(), "Ti41").SetMode(2);
            break;
        }
        case 3:
            c.SetBackdrop(ChangeMidi1());
            SaveMidi();
            break;
        case 4:
        case 5:
        case 6:
            // A script that cannot be started is reported and leaves playback as it is.
            ShowPicture(&c, kHoverPictures, i);
            if (!OpenTransportScript(kTransportScripts[i - 4])) return false;
            break;
        default:
            break;
        }
        return true;
    } catch (...) {
        if (plat::Timer* t = Ti2()) t->SetMode(0);
        if (plat::Timer* t = Ti4()) t->SetMode(0);
        return false;
    }
}

void MW::PlayCV_MouseUp(plat::Canvas& c, int64_t /*x*/, int64_t /*y*/) {
    ShowRestingPicture(*this, &c, MemberIndex(c, members::PlayCV));
}

void MW::PlayCV_MouseEnter(plat::Canvas& c) { ShowPicture(&c, kHoverPictures, MemberIndex(c, members::PlayCV)); }

void MW::PlayCV_MouseExit(plat::Canvas& c) { ShowRestingPicture(*this, &c, MemberIndex(c, members::PlayCV)); }

}  // namespace kv
