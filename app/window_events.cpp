// The main window's opening, the second stage of the opening 1.5 seconds later, and its
// closing.

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include <algorithm>
#include <array>
#include <vector>

#include "app/application.h"
#include "app/body_style.h"
#include "app/file_types.h"
#include "app/groval_module.h"
#include "app/menu_tables.h"
#include "app/window_position.h"
#include "files/key_code_table.h"
#include "mainwindow/mw.h"
#include "platform/control.h"
#include "platform/group_box.h"
#include "platform/label.h"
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

// Keeps the window on the screen it overlaps most (the primary one when none), fitted to
// that screen's usable area: a window larger than it scrolls its body under its menu bar.
void KeepOnScreen(plat::Window& w) {
    std::vector<ScreenArea> areas;
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        const QRect a = primary->availableGeometry();
        areas.push_back({a.x(), a.y(), a.width(), a.height()});
    }
    for (QScreen* s : QGuiApplication::screens()) {
        const QRect a = s->availableGeometry();
        areas.push_back({a.x(), a.y(), a.width(), a.height()});
    }
    if (areas.empty()) return;
    const ScreenArea area = AreaOverlappedMost(w.Left(), w.Top(), w.FrameWidth(), w.FrameHeight(), areas);
    w.FitWithin(static_cast<int>(area.width), static_cast<int>(area.height));
    const auto [left, top] = PositionOnScreens(w.Left(), w.Top(), w.FrameWidth(), w.FrameHeight(), {area});
    if (left != w.Left()) w.SetLeft(left);
    if (top != w.Top()) w.SetTop(top);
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
    // A body style outside the table shows style 0; a layout other than 0 is the US one.
    if (backFlag < 0 || backFlag >= kBodyStyleCount) backFlag = 0;
    keyboardFlag = keyboardFlag != 0 ? 1 : 0;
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
        // The pattern picture and the label above it show the current pattern from the start.
        pChange(8);
        ST(27)->SetText(PatternTitles()[8]);
        Scales(0)->Checked = true;
        mIndex[4] = 0;
        cordpatt(0)->Checked = true;
    });
    OpeningStep([&] { LBList(); });
    OpeningStep([&] { PureScale(); });
    OpeningStep([&] { DelayTimer()->SetRunMode(1); });
    OpeningStep([&] { EF(0)->SetVisible(true); });
    OpeningStep([&] { EF(1)->SetVisible(true); });
    // The start values the controls and the preferences gave are no edit of the score.
    NoteChanged = false;
}

void MW::DelayTimer_Action(plat::Timer& /*t*/) {
    // The start-up texts go only into the areas of a score that nobody opened meanwhile
    // (an opened score keeps its title and comment, empty ones too, so that saving it
    // never writes the start-up texts as its own), and they are no edit of the score: the
    // changed flag stays as it was before them.
    const bool changed = NoteChanged;
    if (!scoreLoaded && EF(0)->Text().empty()) EF(0)->SetText("曲名");
    if (!scoreLoaded && EF(1)->Text().empty()) EF(1)->SetText("作曲家/解説");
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
