// Which window handler each control event reaches, in wiring order. Each row attaches
// the handler named after the control and the event to the member's event of that name;
// the member itself is handed to the handler at each occurrence, so the handler reads
// the member's Index when it runs.

#include "mainwindow/construction_rows.h"
#include "mainwindow/mw.h"
#include "platform/bevel_button.h"
#include "platform/canvas.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/menu.h"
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

// Used by both callables of a wiring row, the one that attaches and the one that fires. A row
// whose kind does not fit the control therefore throws CastError at that point, before the event
// slot is touched.
template <class K>
K& AsKind(plat::Control& c) {
    auto* k = dynamic_cast<K*>(&c);
    if (!k) throw plat::CastError("cannot cast " + c.ClassName + " to its control kind");
    return *k;
}

// The callable stored in the member's event: calls window.fn(member, event arguments...).
template <class K, class R, class... A>
auto Deliver(MW& window, K& member, R (MW::*fn)(K&, A...), const char* name) {
    // Holds the window by reference and the member by pointer, owning neither. The result is
    // stored in the member's own event, while the window could be gone when the event occurs,
    // hence the separate copy of the alive flag. The explicit return type R keeps every path on
    // the handler's type.
    return [&window, alive = window.AliveFlag(), m = &member, fn, name](auto&&... args) -> R {
        // Must stay ahead of any use of window, which may no longer exist once the flag is false.
        // R() is false for a bool handler and simply nothing for a void one.
        if (!*alive) return R();
        // The trace runs before the handler, so it also shows a handler that throws or does not
        // return.
        if (window.HandlerTrace) window.HandlerTrace(name, *m);
        // Each argument is cast to the handler's own parameter type, so numbers convert and
        // reference parameters still refer to the caller's object.
        return (window.*fn)(*m, static_cast<A>(args)...);
    };
}

// Neutral arguments of each parameter type an event passes.
template <class T>
struct Neutral {
    // Value-initialises, which gives 0 for int64_t and false for bool. Reference parameters need
    // an object that outlives the call, so each such type has its own specialisation below; an
    // event with a new reference type needs one too.
    static T get() { return T{}; }
};
template <>
struct Neutral<const std::string&> {
    // The string is static because a reference to it is returned.
    static const std::string& get() {
        static const std::string empty;
        return empty;
    }
};
template <>
struct Neutral<plat::MenuItem&> {
    // One item is shared by all firings, so whatever a handler adds to it is still there the next
    // time.
    static plat::MenuItem& get() {
        static plat::MenuItem item;
        return item;
    }
};
template <>
struct Neutral<plat::Graphics&> {
    // Gives paint handlers a real drawing surface of one pixel that is not on the screen. The
    // picture is static because the graphics object belongs to it.
    static plat::Graphics& get() {
        static plat::Picture picture(1, 1);
        return picture.graphics();
    }
};
template <>
struct Neutral<plat::DragItem&> {
    // Shared between firings in the same way as the menu item.
    static plat::DragItem& get() {
        static plat::DragItem item;
        return item;
    }
};

// Deduces the parameter types from the slot and passes a neutral value for each, so an event with
// two int64_t coordinates gets 0 and 0. The result tells whether something was attached, not what
// the handler answered: a mouse handler that returns false still makes this true.
template <class R, class... A>
bool Fire(std::function<R(A...)>& slot) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (!slot) return false;
    slot(Neutral<A>::get()...);
    return true;
}

}  // namespace

// One row from three words. KV_WIRE(RBT, RadioButton, Action) yields the names "RBT", "Action" and
// "RBT_Action", a callable that sets the member's Action to deliver to MW::RBT_Action, and one
// that fires that event with neutral arguments. A missing handler or an event the kind lacks stops
// the build. Attaching is an assignment, so wiring a member again replaces its earlier callable.
#define KV_WIRE(ctl, K, ev)                                                          \
    EventWire {                                                                      \
        #ctl, #ev, #ctl "_" #ev,                                                     \
            [](MW& w, plat::Control& c) {                                            \
                K& k = AsKind<K>(c);                                                 \
                k.ev = Deliver(w, k, &MW::ctl##_##ev, #ctl "_" #ev);                 \
            },                                                                       \
            [](plat::Control& c) { return Fire(AsKind<K>(c).ev); }                   \
    }

using plat::BevelButton;
using plat::Canvas;
using plat::ListBox;
using plat::NotePlayer;
using plat::PagePanel;
using plat::PopupMenu;
using plat::PushButton;
using plat::RadioButton;
using plat::ScrollBar;
using plat::Slider;
using plat::TextArea;
using plat::TextField;
using plat::Timer;

// Built on the first call and shared from then on. The rows hold no window and no control; both
// are handed in when a row is used, so one table serves any number of windows and members. Array
// controls such as CKBB have one row per event for all their members, and the handler finds out
// which one it got through MemberIndex. The kind in a row must match the control's class, which is
// checked only when the row is used.
const std::vector<EventWire>& EventWiring() {
    static const std::vector<EventWire> rows = {
        KV_WIRE(RBT, RadioButton, Action),
        KV_WIRE(RBT, RadioButton, MouseEnter),
        KV_WIRE(RBT, RadioButton, MouseExit),
        KV_WIRE(RBT, RadioButton, MouseDown),
        KV_WIRE(RBT, RadioButton, Open),
        KV_WIRE(ChangeBB, BevelButton, Action),
        KV_WIRE(NPP, PagePanel, Open),
        KV_WIRE(NBB, BevelButton, Open),
        KV_WIRE(NBB, BevelButton, Action),
        KV_WIRE(VBB, BevelButton, Open),
        KV_WIRE(VBB, BevelButton, Action),
        KV_WIRE(CKBB, BevelButton, Open),
        KV_WIRE(CKBB, BevelButton, Action),
        KV_WIRE(CKBB, BevelButton, MouseExit),
        KV_WIRE(CTBB, BevelButton, Open),
        KV_WIRE(CTBB, BevelButton, Action),
        KV_WIRE(CTBB, BevelButton, MouseExit),
        KV_WIRE(PatCV, Canvas, MouseDown),
        KV_WIRE(PatCV, Canvas, ConstructContextualMenu),
        KV_WIRE(PatCV, Canvas, ContextualMenuAction),
        KV_WIRE(CIBB, BevelButton, Action),
        KV_WIRE(MCBB, BevelButton, Action),
        KV_WIRE(RBN, RadioButton, Open),
        KV_WIRE(RBN, RadioButton, Action),
        KV_WIRE(RBN, RadioButton, MouseEnter),
        KV_WIRE(RBN, RadioButton, MouseExit),
        KV_WIRE(RBN, RadioButton, MouseDown),
        KV_WIRE(RBN, RadioButton, MouseUp),
        KV_WIRE(EFC, TextField, GotFocus),
        KV_WIRE(EFC, TextField, KeyDown),
        KV_WIRE(EFC, TextField, TextChange),
        KV_WIRE(EFC, TextField, Open),
        KV_WIRE(EFC, TextField, Pasted),
        KV_WIRE(RBC, RadioButton, Open),
        KV_WIRE(RBC, RadioButton, Action),
        KV_WIRE(RBC, RadioButton, MouseEnter),
        KV_WIRE(RBC, RadioButton, MouseExit),
        KV_WIRE(RBC, RadioButton, MouseDown),
        KV_WIRE(PlayCV, Canvas, MouseExit),
        KV_WIRE(PlayCV, Canvas, MouseEnter),
        KV_WIRE(PlayCV, Canvas, MouseUp),
        KV_WIRE(PlayCV, Canvas, MouseDown),
        KV_WIRE(SL, Slider, Open),
        KV_WIRE(SL, Slider, ValueChanged),
        KV_WIRE(SL, Slider, MouseDown),
        KV_WIRE(SL, Slider, MouseMove),
        KV_WIRE(SL, Slider, MouseUp),
        KV_WIRE(PianoCV, Canvas, MouseUp),
        KV_WIRE(PianoCV, Canvas, MouseExit),
        KV_WIRE(PianoCV, Canvas, MouseEnter),
        KV_WIRE(PianoCV, Canvas, MouseDown),
        KV_WIRE(PianoCV, Canvas, Open),
        KV_WIRE(BBI0, BevelButton, Open),
        KV_WIRE(BBI0, BevelButton, Action),
        KV_WIRE(BBI1, BevelButton, Open),
        KV_WIRE(BBI1, BevelButton, Action),
        KV_WIRE(Ti2, Timer, Action),
        KV_WIRE(NP, NotePlayer, Open),
        KV_WIRE(LB0, ListBox, DoubleClick),
        KV_WIRE(LB0, ListBox, DragRow),
        KV_WIRE(LB0, ListBox, Open),
        KV_WIRE(LB0, ListBox, CellBackgroundPaint),
        KV_WIRE(LB0, ListBox, MouseDown),
        KV_WIRE(LB0, ListBox, MouseDrag),
        KV_WIRE(LB0, ListBox, MouseUp),
        KV_WIRE(LB0, ListBox, DropObject),
        KV_WIRE(MBB, BevelButton, Action),
        KV_WIRE(EF, TextArea, LostFocus),
        KV_WIRE(EF, TextArea, Open),
        KV_WIRE(EF, TextArea, GotFocus),
        KV_WIRE(EF, TextArea, TextChange),
        KV_WIRE(Ti0, Timer, Action),
        KV_WIRE(Ti21, Timer, Action),
        KV_WIRE(Ti41, Timer, Action),
        KV_WIRE(SystemCV, Canvas, MouseExit),
        KV_WIRE(SystemCV, Canvas, MouseEnter),
        KV_WIRE(SystemCV, Canvas, MouseUp),
        KV_WIRE(SystemCV, Canvas, MouseDown),
        KV_WIRE(SystemCV, Canvas, MouseDrag),
        KV_WIRE(DelayTimer, Timer, Action),
        KV_WIRE(PMS, PopupMenu, Change),
        KV_WIRE(PMS, PopupMenu, Open),
        KV_WIRE(PBS, PushButton, Action),
        KV_WIRE(PBS, PushButton, Open),
        KV_WIRE(SLN, Slider, ValueChanged),
        KV_WIRE(SLN, Slider, Open),
        KV_WIRE(EFS, TextField, Open),
        KV_WIRE(Ti4, Timer, Action),
        KV_WIRE(BCV, Canvas, MouseDown),
        KV_WIRE(BCV, Canvas, MouseUp),
        KV_WIRE(BCV, Canvas, MouseEnter),
        KV_WIRE(BCV, Canvas, MouseExit),
        KV_WIRE(KCV, Canvas, MouseDrag),
        KV_WIRE(KCV, Canvas, MouseDown),
        KV_WIRE(KCV, Canvas, ConstructContextualMenu),
        KV_WIRE(KCV, Canvas, ContextualMenuAction),
        KV_WIRE(TCV, Canvas, MouseDrag),
        KV_WIRE(TCV, Canvas, MouseDown),
        KV_WIRE(TCV, Canvas, ConstructContextualMenu),
        KV_WIRE(TCV, Canvas, ContextualMenuAction),
        KV_WIRE(MCV, Canvas, MouseDrag),
        KV_WIRE(MCV, Canvas, MouseDown),
        KV_WIRE(MCV, Canvas, Paint),
        KV_WIRE(MCV, Canvas, MouseEnter),
        KV_WIRE(MCV, Canvas, ConstructContextualMenu),
        KV_WIRE(MCV, Canvas, ContextualMenuAction),
        KV_WIRE(MCV, Canvas, MouseUp),
        KV_WIRE(ICV, NoteCV, MouseExit),
        KV_WIRE(ICV, NoteCV, MouseEnter),
        KV_WIRE(MSB, ScrollBar, MouseDown),
        KV_WIRE(MSB, ScrollBar, ValueChanged),
        KV_WIRE(MSB, ScrollBar, MouseEnter),
        KV_WIRE(MSB, ScrollBar, MouseExit),
        KV_WIRE(MSB, ScrollBar, Open),
        KV_WIRE(RMCV, Canvas, MouseDrag),
        KV_WIRE(RMCV, Canvas, MouseDown),
        KV_WIRE(RMCV, Canvas, ConstructContextualMenu),
        KV_WIRE(RMCV, Canvas, ContextualMenuAction),
    };
    // The table is static and const, so the reference stays valid and the rows keep their order.
    return rows;
}

#undef KV_WIRE

}  // namespace kv
