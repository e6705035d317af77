// The main window's side of the menu bar: one accessor per named item, the binding of
// the handlers to item names, the enabling before a menu opens, and the window's own
// commands: select-all, help, About and quit.

#include "app/application.h"
#include "app/groval_module.h"
#include "app/help_command.h"
#include "app/menu_binding.h"
#include "app/menu_bar.h"
#include "mainwindow/mw.h"
#include "platform/control.h"
#include "platform/menu.h"
#include "platform/text.h"
#include "platform/text_area.h"

namespace kv {

// When set, it is told the handler's name just before that handler runs, with the item's index, or
// -1 for an item bound singly.
std::function<void(std::string_view handler, int64_t index)> MenuHandlerTrace;

namespace {

// The item of that name (and index) on the window's menu bar. Asking for an item that
// does not exist is a fault of the caller: nil-object error, caught at the dispatch.
plat::MenuItem* ItemOf(const MW& w, const std::string& name, int64_t index = -1) {
    // A window without a bar of its own uses the shared one. AddMenuHandlers falls back in the
    // same way, so accessors and bindings reach the same items.
    plat::MenuBar* bar = w.GetMenuBar();
    if (!bar) bar = &TheMenu();
    plat::MenuItem* item = bar->Find(name, index);
    if (!item) throw plat::NilObjectError();
    return item;
}

// Handlers by item name, in binding order.
struct SingleBinding {
    const char* name;
    const char* handlerName;
    // A pointer to a member function names no window, which lets the tables be constants; the
    // window is supplied when the handler is called.
    bool (MW::*handler)();
};
// One row serves all items that share the name, and the handler learns from the index which one
// was chosen.
struct ArrayBinding {
    const char* name;
    const char* handlerName;
    bool (MW::*handler)(int64_t);
};

// The name for the trace is made from the handler itself by #handler, so renaming a handler
// changes both together.
#define KV_BIND(item, handler) {item, #handler, &MW::handler}

constexpr SingleBinding kFirstSingles[] = {
    KV_BIND("FileOpen", _FileOpen_Action),   KV_BIND("FileSave", _FileSave_Action),
    KV_BIND("FileSetup", _FileSetup_Action), KV_BIND("FilePrint", _FilePrint_Action),
    KV_BIND("EditSelectAll", _EditSelectAll_Action), KV_BIND("EditNote", _EditNote_Action),
};
constexpr ArrayBinding kArrays[] = {
    KV_BIND("Scales", _Scales_Action), KV_BIND("cordpatt", _cordpatt_Action),
    KV_BIND("patt", _patt_Action),     KV_BIND("EditBar", _EditBar_Action),
};
constexpr SingleBinding kLastSingles[] = {
    KV_BIND("prefarance", _prefarance_Action), KV_BIND("help", _help_Action),
    KV_BIND("about", _about_Action),           KV_BIND(kQuitItemName, _FileQuit_Action),
};

#undef KV_BIND

}  // namespace

// This accessor and those below go through ItemOf, which throws instead of returning nullptr, so
// callers may use the result without a test. The names must match those in the menu tables.
plat::MenuItem* MW::helpmenu() { return ItemOf(*this, "helpmenu"); }
plat::MenuItem* MW::prefarance() { return ItemOf(*this, "prefarance"); }
plat::MenuItem* MW::about() { return ItemOf(*this, "about"); }
plat::MenuItem* MW::help() { return ItemOf(*this, "help"); }
plat::MenuItem* MW::cordpatterns() { return ItemOf(*this, "cordpatterns"); }
plat::MenuItem* MW::UntitledMenu3() { return ItemOf(*this, "UntitledMenu3"); }
// The index picks one of several items with the same name: cordpatt(2) asks for the item
// "cordpatt" with index 2.
plat::MenuItem* MW::cordpatt(int64_t index) { return ItemOf(*this, "cordpatt", index); }
plat::MenuItem* MW::UntitledMenu0() { return ItemOf(*this, "UntitledMenu0"); }
plat::MenuItem* MW::Scale() { return ItemOf(*this, "Scale"); }
plat::MenuItem* MW::UntitledMenu6() { return ItemOf(*this, "UntitledMenu6"); }
plat::MenuItem* MW::Scales(int64_t index) { return ItemOf(*this, "Scales", index); }
plat::MenuItem* MW::msep(int64_t index) { return ItemOf(*this, "msep", index); }
plat::MenuItem* MW::playpatterns() { return ItemOf(*this, "playpatterns"); }
plat::MenuItem* MW::UntitledMenu12() { return ItemOf(*this, "UntitledMenu12"); }
plat::MenuItem* MW::patt(int64_t index) { return ItemOf(*this, "patt", index); }
plat::MenuItem* MW::sep(int64_t index) { return ItemOf(*this, "sep", index); }
plat::MenuItem* MW::editMenu() { return ItemOf(*this, "editMenu"); }
plat::MenuItem* MW::UntitledMenu4() { return ItemOf(*this, "UntitledMenu4"); }
plat::MenuItem* MW::EditBar(int64_t index) { return ItemOf(*this, "EditBar", index); }
plat::MenuItem* MW::UntitledMenu5() { return ItemOf(*this, "UntitledMenu5"); }
plat::MenuItem* MW::UntitledItem1() { return ItemOf(*this, "UntitledItem1"); }
plat::MenuItem* MW::EditSelectAll() { return ItemOf(*this, "EditSelectAll"); }
plat::MenuItem* MW::EditPaste() { return ItemOf(*this, "EditPaste"); }
plat::MenuItem* MW::EditCopy() { return ItemOf(*this, "EditCopy"); }
plat::MenuItem* MW::EditCut() { return ItemOf(*this, "EditCut"); }
plat::MenuItem* MW::fileMenu() { return ItemOf(*this, "fileMenu"); }
plat::MenuItem* MW::UntitledSeparator() { return ItemOf(*this, "UntitledSeparator"); }
plat::MenuItem* MW::FilePrint() { return ItemOf(*this, "FilePrint"); }
plat::MenuItem* MW::FileSetup() { return ItemOf(*this, "FileSetup"); }
plat::MenuItem* MW::UntitledMenu10() { return ItemOf(*this, "UntitledMenu10"); }
plat::MenuItem* MW::FileSave() { return ItemOf(*this, "FileSave"); }
plat::MenuItem* MW::FileOpen() { return ItemOf(*this, "FileOpen"); }

void MW::AddMenuHandlers(plat::Window& target) {
    // The parameter is the general window type, but the handlers are members of MW, so any other
    // window is refused before anything is bound.
    auto* w = dynamic_cast<MW*>(&target);
    if (!w) throw plat::CastError("the window whose menu handlers are bound is not an MW");
    plat::MenuBar* bar = w->GetMenuBar();
    if (!bar) bar = &TheMenu();
    // Each handler runs under the bar's dispatch, which reports a failure and goes on.
    auto bindSingle = [&](const SingleBinding& b) {
        // The row is copied into the closure, while the window is held as a plain pointer: the
        // bindings do not keep it alive and must not run after it is gone.
        bar->Bind(b.name, [w, b] {
            if (MenuHandlerTrace) MenuHandlerTrace(b.handlerName, -1);
            // The handler's result goes back to the bar unchanged.
            return (w->*b.handler)();
        });
    };
    // Single items are bound in two groups with the arrays between them, which keeps the binding
    // order stated for the tables.
    for (const SingleBinding& b : kFirstSingles) bindSingle(b);
    for (const ArrayBinding& b : kArrays)
        bar->BindArray(b.name, [w, b](int64_t index) {
            if (MenuHandlerTrace) MenuHandlerTrace(b.handlerName, index);
            return (w->*b.handler)(index);
        });
    for (const SingleBinding& b : kLastSingles) bindSingle(b);
}

// Only switches items on. With NoteChanged false it leaves them as they are, so switching them off
// is not done here.
void MW::Event_EnableMenuItems() {
    if (!NoteChanged) return;
    FileSave()->Enabled = true;
    // Covers the indexes 0 to 3. If one of them were missing from the bar, EditBar would throw and
    // the rest would stay unchanged.
    for (int64_t i = 0; i <= 3; ++i) EditBar(i)->Enabled = true;
}

bool MW::_EditSelectAll_Action() {
    // Looks up the text area that focusEF stands for; without one there is nothing to select.
    plat::TextArea* area = EF(focusEF);
    if (!area) return false;
    area->SetSelStart(0);
    // The selection starts at 0 and takes the length of the whole text, so "abc" gives a length of
    // 3 and an empty text gives 0.
    area->SetSelLength(plat::Len(area->Text()));
    return false;
}

bool MW::_help_Action() {
    // The result is not needed, since OpenHelpApplication has already reported any failure.
    OpenHelpApplication();
    return true;
}

bool MW::_about_Action() {
    // Returns while the panel is still open, because the panel is not modal.
    GrovalModule::ShowAboutPanel();
    return true;
}

bool MW::_FileQuit_Action() {
    // A window may refuse to close, so the program can still be running when this returns; the
    // result is true either way.
    QuitApplication();
    return true;
}

}  // namespace kv
