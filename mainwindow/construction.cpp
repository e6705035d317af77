// Building the main window: its own design values, then every member in creation order,
// each created, registered, given its picture and design values and wired, in that order.

#include <stdexcept>

#include <QGuiApplication>
#include <QScreen>

#include "mainwindow/construction_rows.h"
#include "mainwindow/mw.h"
#include "mainwindow/mw_members.h"
#include "mainwindow/window_design.h"
#include "platform/bevel_button.h"
#include "platform/canvas.h"
#include "platform/group_box.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/note_player.h"
#include "platform/page_panel.h"
#include "platform/popup_menu.h"
#include "platform/push_button.h"
#include "platform/radio_button.h"
#include "platform/scroll_bar.h"
#include "platform/slider.h"
#include "platform/text_area.h"
#include "platform/text_field.h"
#include "platform/timer.h"
#include "score/note_cv.h"

namespace kv {

namespace {

MW* g_instance = nullptr;
std::unique_ptr<MW> g_owned;

template <class K>
std::unique_ptr<plat::Control> Make(const ControlInfo& info, int64_t index) {
    if (info.isArray) {
        const MemberClass* cls = LookupMemberClass(info.name);
        if (!cls) throw std::logic_error(std::string("no member class for ") + info.name);
        return std::make_unique<ArrayMember<K>>(*cls, index);
    }
    auto c = std::make_unique<K>();
    c->Name = info.name;
    c->ClassName = c->KindName();
    return c;
}

std::unique_ptr<plat::Control> NewMember(const ControlInfo& info, int64_t index) {
    switch (info.kind) {
        case Kind::Canvas: return Make<plat::Canvas>(info, index);
        case Kind::Label: return Make<plat::Label>(info, index);
        case Kind::GroupBox: return Make<plat::GroupBox>(info, index);
        case Kind::RadioButton: return Make<plat::RadioButton>(info, index);
        case Kind::BevelButton: return Make<plat::BevelButton>(info, index);
        case Kind::PagePanel: return Make<plat::PagePanel>(info, index);
        case Kind::TextField: return Make<plat::TextField>(info, index);
        case Kind::TextArea: return Make<plat::TextArea>(info, index);
        case Kind::Slider: return Make<plat::Slider>(info, index);
        case Kind::ScrollBar: return Make<plat::ScrollBar>(info, index);
        case Kind::ListBox: return Make<plat::ListBox>(info, index);
        case Kind::PopupMenu: return Make<plat::PopupMenu>(info, index);
        case Kind::PushButton: return Make<plat::PushButton>(info, index);
        case Kind::NotePlayer: return Make<plat::NotePlayer>(info, index);
        case Kind::Timer: {
            const MemberClass* cls = LookupMemberClass(info.name);
            if (!cls) throw std::logic_error(std::string("no timer class for ") + info.name);
            return std::make_unique<TimerMember>(*cls);
        }
        case Kind::Note: {
            auto note = std::make_unique<NoteCV>(index);
            note->Name = info.name;
            note->ClassName = NoteCV::kClassName;
            return note;
        }
    }
    throw std::logic_error("unknown control kind");
}

// "DCanvas$0" → DCanvas(0); "NPP" → NPP; "" → the window (nullptr).
plat::Control* ResolveParent(const plat::Window& w, std::string_view parent) {
    if (parent.empty()) return nullptr;
    plat::Control* c = nullptr;
    const size_t dollar = parent.find('$');
    if (dollar == std::string_view::npos) {
        c = w.ControlByName(std::string(parent));
    } else {
        c = w.ControlByNameIndex(std::string(parent.substr(0, dollar)),
                                 std::stoll(std::string(parent.substr(dollar + 1))));
    }
    if (!c) throw std::logic_error("parent " + std::string(parent) + " is not built yet");
    return c;
}

}  // namespace

MW::MW() {
    g_instance = this;
    wireWindowEvents();
    Layout();
    CreateControls();
    // The computer-keyboard poll reacts to input only: it runs when a key changes state.
    if (plat::Timer* poll = Ti0()) poll->SetWakeOnKeyChange(true);
}

MW::~MW() {
    *alive_ = false;
    if (g_instance == this) g_instance = nullptr;
}

void MW::wireWindowEvents() {
    auto alive = AliveFlag();
    plat::Window::Open = [this, alive] { if (*alive) Event_Open(); };
    plat::Window::CancelClose = [this, alive](bool quitting) { return *alive && Event_CancelClose(quitting); };
    plat::Window::CloseEvent = [this, alive] { if (*alive) Event_Close(); };
    plat::Window::MouseDown = [this, alive](int x, int y) { return *alive && Event_MouseDown(x, y); };
    plat::Window::MouseDrag = [this, alive](int x, int y) { if (*alive) Event_MouseDrag(x, y); };
    plat::Window::MouseUp = [this, alive](int x, int y) { if (*alive) Event_MouseUp(x, y); };
    plat::Window::MouseEnter = [this, alive] { if (*alive) Event_MouseEnter(); };
    plat::Window::KeyDown = [this, alive](const std::string& key) { return *alive && Event_KeyDown(key); };
    plat::Window::EnableMenuItems = [this, alive] { if (*alive) Event_EnableMenuItems(); };
    plat::Window::DropFiles = [this, alive](const std::vector<std::string>& paths) {
        if (!*alive) return;
        plat::DragItem drop;
        drop.FilePaths = paths;
        Event_DropObject(drop, 0);
    };
}

void MW::Layout() {
    SetBackdrop(WindowBackdrop());
    SetMenuBar(WindowMenuBar());
    // Borderless, 1520 × 670, not resizable, first shown in the middle of the main screen.
    SetFrameless(true);
    SetTitle("Kalvendora");
    int left = 0, top = 0;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        left = area.left() + (area.width() - kWindowWidth) / 2;
        top = area.top() + (area.height() - kWindowHeight) / 2;
    }
    SetBounds(left, top, kWindowWidth, kWindowHeight);
}

// The transport caption names its three buttons: each word stands over the button it names.
static void PlaceTransportCaption(MW& w) {
    plat::Label* caption = w.ST(36);
    if (!caption) return;
    std::vector<int> centres;
    for (int64_t button : {2, 1, 0})  // repeat, stop, play
        if (plat::Canvas* c = w.PlayCV(button)) centres.push_back(c->Left() + c->Width() / 2 - caption->Left());
    caption->SetWordCentres(centres);
}

// The chord page's display (position letters, root, type and notes, all bright) stands on
// a dark plate of its own; the note page's black articulation names, in the same place,
// stand on the light panel.
static void ShadeChordDisplay(MW& w) {
    if (plat::PagePanel* panel = w.NPP()) panel->AddPagePlate(1, 46, 296, 126, 62, plat::RGB(22, 24, 34));
}

void MW::CreateControls() {
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    _CreateControls3();
    _CreateControls4();
    _CreateControls5();
    _CreateControls6();
    _CreateControls7();
    _CreateControls8();
    ApplyTabOrder();
    PlaceTransportCaption(*this);
    ShadeChordDisplay(*this);
}

void MW::_CreateControls0() { createStep(0); }
void MW::_CreateControls1() { createStep(1); }
void MW::_CreateControls2() { createStep(2); }
void MW::_CreateControls3() { createStep(3); }
void MW::_CreateControls4() { createStep(4); }
void MW::_CreateControls5() { createStep(5); }
void MW::_CreateControls6() { createStep(6); }
void MW::_CreateControls7() { createStep(7); }
void MW::_CreateControls8() { createStep(8); }

void MW::createStep(int step) {
    for (const CreationEntry& e : CreationSteps().at(step)) createMember(e.name, e.index);
}

// A failure at any step stops the construction there and passes on: the members built
// before it stay in the window, later ones do not exist.
void MW::createMember(const std::string& name, int64_t index) {
    const ControlInfo* info = FindControl(name);
    const ConstructionRow* row = FindConstructionRow(name, index);
    if (!info || !row)
        throw std::logic_error("no design for member " + name + "(" + std::to_string(index) + ")");

    // Class and instance, then registration under the control's name.
    AddControl(NewMember(*info, index));
    auto lookUp = [&]() -> plat::Control& {
        plat::Control* c = info->isArray ? ControlByNameIndex(name, index) : ControlByName(name);
        if (!c) throw plat::NilObjectError();
        return *c;
    };

    // Picture, before the design values.
    if (row->picture) {
        plat::Control& c = lookUp();
        if (auto* canvas = dynamic_cast<plat::Canvas*>(&c)) {
            canvas->SetBackdrop(row->picture());
        } else if (auto* button = dynamic_cast<plat::BevelButton*>(&c)) {
            button->SetIcon(row->picture());
        } else {
            throw plat::CastError("a picture for " + c.ClassName + ", which shows none");
        }
    }

    // Design values: parent and page, place, then the kind's and the member's values.
    {
        plat::Control& c = lookUp();
        if (info->kind != Kind::Timer && info->kind != Kind::NotePlayer) {
            c.SetParent(ResolveParent(*this, row->parent), row->page > 0 ? row->page - 1 : -1);
            if (row->rect) c.SetBounds(row->rect->left, row->rect->top, row->rect->width, row->rect->height);
            c.TabIndex = row->tabIndex;
        }
        ApplyDesign(c, info->kind, Merge(KindDefaults(info->kind), row->design));
    }

    // Events.
    WireControlEvents(name, lookUp());
}

void MW::WireControlEvents(const std::string& name, plat::Control& member) {
    for (const EventWire& w : EventWiring())
        if (name == w.control) w.wire(*this, member);
}

MW& TheMW() {
    if (g_instance) return *g_instance;
    g_owned = std::make_unique<MW>();
    // The window goes before the application object does.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { g_owned.reset(); });
    MW& w = *g_owned;
    w.AddMenuHandlers(w);
    w.RunOpenEvents();
    w.Show();
    return w;
}

MW* MWInstance() { return g_instance; }

}  // namespace kv
