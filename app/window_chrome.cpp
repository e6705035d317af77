// The borderless main window's chrome: moving it by its background, sending it to the
// Dock, its own title-bar buttons, the body-style button and the body styles.

#include <cmath>
#include <utility>
#include <vector>

#include "app/application.h"
#include "app/body_style.h"
#include "app/groval_module.h"
#include "mainwindow/mw.h"
#include "mainwindow/mw_members.h"
#include "pictures/pictures.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/label.h"
#include "platform/random.h"

namespace kv {

namespace {
// Two presses on the background closer than this many ticks send the window to the Dock.
constexpr int64_t kDockPressTicks = 25;
}  // namespace

bool MW::Event_MouseDown(int64_t x, int64_t y) {
    XX = x;
    YY = y;
    // tCT 0 means no earlier press: the first press, even right after start, is no double press.
    if (tCT != 0 && plat::Ticks() - tCT < kDockPressTicks) GrovalModule::WindowToDock();
    tCT = plat::Ticks();
    return true;
}

void MW::Event_MouseDrag(int64_t x, int64_t y) {
    SetLeft(static_cast<int>(Left() + (x - XX)));
    SetTop(static_cast<int>(Top() + (y - YY)));
}

void MW::Event_MouseUp(int64_t /*x*/, int64_t /*y*/) {}

void MW::Event_MouseEnter() { SetMouseCursor("finger"); }

void MW::SystemCV_MouseEnter(plat::Canvas& c) {
    const int64_t i = MemberIndex(c, members::SystemCV);
    if (i == 0) c.SetBackdrop(rButtonX());
    if (i == 1) c.SetBackdrop(yButtonD());
}

void MW::SystemCV_MouseExit(plat::Canvas& c) {
    const int64_t i = MemberIndex(c, members::SystemCV);
    if (i == 0) c.SetBackdrop(rButton());
    if (i == 1) c.SetBackdrop(yButton());
}

void MW::SystemCV_MouseUp(plat::Canvas& c, int64_t /*x*/, int64_t /*y*/) { MemberIndex(c, members::SystemCV); }

bool MW::SystemCV_MouseDown(plat::Canvas& c, int64_t /*x*/, int64_t /*y*/) {
    const int64_t i = MemberIndex(c, members::SystemCV);
    if (i == 0) QuitApplication();
    if (i == 1) GrovalModule::WindowToDock();
    return true;
}

void MW::SystemCV_MouseDrag(plat::Canvas& c, int64_t /*x*/, int64_t /*y*/) { MemberIndex(c, members::SystemCV); }

bool MW::BCV_MouseDown(plat::Canvas& c, int64_t /*x*/, int64_t /*y*/) {
    c.SetBackdrop(PianoIcon1());
    c.Refresh();
    // The remainder keeps its sign: a negative style climbs back to 0 press by press.
    backFlag = (backFlag + 1) % kBodyStyleCount;
    SetBodyStyle(backFlag);
    return true;
}

void MW::BCV_MouseUp(plat::Canvas& c, int64_t /*x*/, int64_t /*y*/) { c.SetBackdrop(PianoIcon2()); }
void MW::BCV_MouseEnter(plat::Canvas& c) { c.SetBackdrop(PianoIcon2()); }
void MW::BCV_MouseExit(plat::Canvas& c) { c.SetBackdrop(PianoIcon0()); }

void MW::SetBodyStyle(int64_t style) {
    const BodyStyle& look = BodyStyleOf(style);
    SetBackdrop(look.picture());
    backFlag = style;
    if (plat::Label* stage = ST(26)) {
        stage->SetTextColor(plat::RGB(0, 255, 255));
        stage->SetText(look.name);
    }
}

void MW::GlassBrake(int64_t x, int64_t y) {
    // A green star of three spikes, twice, drawn into canvasMasc; nothing without it.
    if (!canvasMasc || !Rn) return;
    plat::Graphics& g = canvasMasc->graphics();
    g.ForeColor = plat::RGB(0x00, 0xFF, 0x00);
    for (int round = 0; round < 2; ++round) {
        std::vector<std::pair<int, int>> star;
        auto at = [&](double angle, double radius) {
            star.emplace_back(static_cast<int>(x + radius * std::sin(angle)), static_cast<int>(y + radius * std::cos(angle)));
        };
        for (int j = 0; j < 3; ++j) {
            double c = 2.0 * j + 2.0 * Rn->Number();
            at(c, 50);
            at(c, Rn->Number() > 0.5 ? 100 : 50);
            at(c + 0.01, 50);
        }
        for (size_t i = 0; i < star.size(); ++i) {
            const auto& [x1, y1] = star[i];
            const auto& [x2, y2] = star[(i + 1) % star.size()];
            g.DrawLine(x1, y1, x2, y2);
        }
    }
    g.ForeColor = plat::RGB(0x00, 0xC8, 0x00);
}

// The desktop picture belongs to the desktop environment, which offers no common way to
// read or set it; these keep their places and do nothing.
void MW::SetDesktopImage(const std::string& /*path*/) {}
void MW::DTPicRndSelect() {
    if (desktopPictures.empty() || !Rn) return;
    const int64_t k = Rn->InRange(0, static_cast<int64_t>(desktopPictures.size()) - 1);
    SetDesktopImage(desktopPictures[static_cast<size_t>(k)]);
}
std::string MW::GetDesktopImageName() { return {}; }

}  // namespace kv
