// The main window's opening, the second stage of the opening 1.5 seconds later, and its
// closing.

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include <algorithm>
#include <array>

#include "app/application.h"
#include "app/body_style.h"
#include "app/file_types.h"
#include "app/groval_module.h"
#include "files/key_code_table.h"
#include "mainwindow/mw.h"
#include "platform/control.h"
#include "platform/group_box.h"
#include "platform/list_box.h"
#include "platform/menu.h"
#include "platform/page_panel.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/slider.h"
#include "platform/text_area.h"
#include "platform/timer.h"

namespace kv {

namespace {

// One step of the opening; a failure is reported and the next step runs all the same,
// so that the window always becomes usable.
template <typename F>
void OpeningStep(F&& step) {
    plat::Dispatch([&] { step(); });
}

// Keeps the window on the screen it overlaps most (the primary one when none).
void KeepOnScreen(plat::Window& w) {
    const QRect frame(w.Left(), w.Top(), w.Width(), w.Height());
    QScreen* best = QGuiApplication::primaryScreen();
    int64_t bestArea = -1;
    for (QScreen* s : QGuiApplication::screens()) {
        const QRect common = frame.intersected(s->availableGeometry());
        const int64_t area = common.isEmpty() ? 0 : int64_t(common.width()) * common.height();
        if (area > bestArea) {
            bestArea = area;
            best = s;
        }
    }
    if (!best) return;
    const QRect a = best->availableGeometry();
    const int left = std::clamp(frame.left(), a.left(), std::max(a.left(), a.right() + 1 - frame.width()));
    const int top = std::clamp(frame.top(), a.top(), std::max(a.top(), a.bottom() + 1 - frame.height()));
    if (left != frame.left()) w.SetLeft(left);
    if (top != frame.top()) w.SetTop(top);
}

}  // namespace

void MW::Event_Open() {
    OpeningStep([&] { GrovalModule::MakeWindowTransparent(*this); });
    OpeningStep([&] { GrovalModule::SetAlphaValue(*this, 1.0); });
    OpeningStep([&] {
        if (!FileTypes::MusicNote()) FileTypes::_Initialize();
        for (const std::string& ext : FileTypes::ExtensionsOf("text/note")) AcceptFileDrop(ext);
    });
    OpeningStep([&] { PrefFile("open"); });
    // Whatever the preferences held, the window starts in a state it can show.
    backFlag = std::clamp<int64_t>(backFlag, 0, kBodyStyleCount - 1);
    keyboardFlag = std::clamp<int64_t>(keyboardFlag, 0, 1);
    OpeningStep([&] { KeepOnScreen(*this); });
    OpeningStep([&] { SetBodyStyle(backFlag); });
    OpeningStep([&] { FillKeyCodes(key, keyboardFlag); });
    preNote[0] = 136;
    preNote[1] = 117;
    OpeningStep([&] { SetMouseCursor("finger"); });
    Rn = std::make_shared<plat::Random>();
    OpeningStep([&] {
        patt(8)->Checked = true;
        mIndex[3] = 8;
        cordPat = 8;
        Scales(0)->Checked = true;
        mIndex[4] = 0;
        cordpatt(0)->Checked = true;
    });
    OpeningStep([&] { LBList(); });
    OpeningStep([&] { PureScale(); });
    OpeningStep([&] { DelayTimer()->SetRunMode(1); });
    OpeningStep([&] { EF(0)->SetVisible(true); });
    OpeningStep([&] { EF(1)->SetVisible(true); });
}

void MW::DelayTimer_Action(plat::Timer& /*t*/) {
    // The placeholders go only into areas still empty (a score opened meanwhile keeps its
    // title and comment), and they are no edit of the score: the changed flag stays as it
    // was before them.
    const bool changed = NoteChanged;
    if (EF(0)->Text().empty()) EF(0)->SetText("曲名");
    if (EF(1)->Text().empty()) EF(1)->SetText("作曲家/解説");
    SL(0)->SetVisible(true);
    SL(1)->SetVisible(true);
    GB(1)->SetVisible(true);
    GB(2)->SetVisible(true);
    LB0()->SetVisible(true);
    NPP()->SetVisible(true);
    NoteChanged = changed;
    for (int64_t i = 0; i <= 11; ++i)
        if (plat::Slider* s = SLN(i)) s->SetVisible(true);
}

void MW::Event_Close() {
    // A failed save of the preferences is reported; the quit goes on.
    plat::Dispatch([&] { PrefFile("save"); });
    QuitApplication();
}

}  // namespace kv
