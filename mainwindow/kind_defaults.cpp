// Design values that every member of a kind shares; a member's row overrides them.

#include <map>

#include "mainwindow/construction_rows.h"

namespace kv {

// Works out the default design values of each control kind by laying up to three layers over one
// another: values for on-screen kinds, values for kinds that show text, and the kind's own. Merge
// puts one layer on another, and a field set in the upper layer wins. KindDefaults does this for
// the whole range of kinds on its first call and afterwards only looks the result up. A field that
// no layer sets stays unset, which leaves it to the member's row.
Design Merge(const Design& base, const Design& over) {
    Design out = base;
#define KV_MERGE(type, name) \
    if (over.name) out.name = over.name;
    // The field list applies the macro to each of its entries, giving one test and copy per field.
    // A field of Design that is not in that list would keep the value from base, whatever over
    // holds.
    KV_DESIGN_FIELDS(KV_MERGE)
#undef KV_MERGE
    return out;
}

namespace {

// Shared by the members of every on-screen kind.
Design Common() {
    // Designated initialisers must follow the order in which Design declares its fields, here and
    // in Own, so a new value goes at its field's place and not simply at the end.
    return {.enabled = true,
            .lockLeft = false,
            .lockTop = false,
            .lockRight = false,
            .lockBottom = false,
            .tabStop = true,
            .allowAutoDeactivate = true,
            .tooltip = ""};
}

// Shared by the members of every kind that shows text.
Design CommonText() { return {.fontUnit = 0, .italic = false, .underline = false}; }

// Decides which kinds get the CommonText layer. A kind not named here falls to the default and
// gets no font unit, italic or underline value.
bool ShowsText(Kind kind) {
    switch (kind) {
        case Kind::Label:
        case Kind::GroupBox:
        case Kind::RadioButton:
        case Kind::BevelButton:
        case Kind::TextField:
        case Kind::TextArea:
        case Kind::ListBox:
        case Kind::PopupMenu:
        case Kind::PushButton:
            return true;
        default:
            return false;
    }
}

Design Own(Kind kind) {
    switch (kind) {
        case Kind::Canvas:
            return {.visible = true,
                    .enabled = true,
                    .allowFocus = false,
                    .allowFocusRing = false,
                    .allowTabs = false,
                    .transparent = true,
                    .doubleBuffer = false};
        case Kind::Label:
            return {.transparent = false, .fontName = "Osaka", .multiline = false, .selectable = false};
        case Kind::GroupBox:
            return {.visible = false,
                    .transparent = false,
                    .fontName = "Osaka",
                    .fontSize = 10,
                    .bold = false,
                    .caption = ""};
        case Kind::RadioButton:
            return {.visible = true, .transparent = false, .bold = false, .caption = ""};
        case Kind::BevelButton:
            return {.visible = true,
                    .transparent = false,
                    .textColor = Rgb(0x000000),
                    .hasBackgroundColor = false,
                    .iconDeltaX = 0,
                    .iconDeltaY = 0,
                    .buttonStyle = 0};
        case Kind::TextField:
            return {.visible = true,
                    .allowFocusRing = false,
                    .allowTabs = false,
                    .transparent = false,
                    .fontName = "System",
                    .text = "",
                    .format = "",
                    .password = false,
                    .hint = "",
                    .maximumCharactersAllowed = 0,
                    .validationMask = "",
                    .allowSpellChecking = false};
        case Kind::Slider:
            return {.transparent = false, .lineStep = 1, .allowLiveScrolling = true};
        // Here the kind's own layer reverses a shared value: Common gives enabled as true and this
        // sets it to false, so a text area is disabled unless its row says otherwise.
        case Kind::TextArea:
            return {.visible = false,
                    .enabled = false,
                    .allowFocusRing = false,
                    .allowTabs = false,
                    .transparent = false,
                    .fontName = "Osaka",
                    .fontSize = 14,
                    .bold = false,
                    .text = "",
                    .textColor = Rgb(0x191919),
                    .textAlignment = 2,
                    .multiline = false,
                    .hasBorder = false,
                    .backgroundColor = Rgb(0xFFFFFF),
                    .format = "",
                    .readOnly = false,
                    .maximumCharactersAllowed = 0,
                    .validationMask = "",
                    .allowSpellChecking = true,
                    .allowStyledText = false,
                    .hideSelection = true,
                    .lineHeight = 0,
                    .lineSpacing = 1.0,
                    .unicodeMode = 0,
                    .hasHorizontalScrollbar = false,
                    .hasVerticalScrollbar = false};
        // Timers and note players skip Common, so timerEnabled is the one value a timer gets from
        // this table.
        case Kind::Timer:
            return {.timerEnabled = true};
        case Kind::NotePlayer:
            return {.instrument = 1};
        case Kind::PagePanel:
        case Kind::ScrollBar:
        case Kind::ListBox:
        case Kind::PopupMenu:
        case Kind::PushButton:
        case Kind::Note:
            return {};
    }
    return {};
}

}  // namespace

const Design& KindDefaults(Kind kind) {
    static const std::map<Kind, Design> defaults = [] {
        std::map<Kind, Design> m;
        // Relies on the kinds being numbered from 0 without gaps and on Note being the last. A
        // kind added after Note would get no entry, and the at() below would throw for it.
        for (int k = 0; k <= static_cast<int>(Kind::Note); ++k) {
            // Hides the function's parameter on purpose of the loop: the table covers the whole
            // range and does not depend on the kind first asked for.
            const Kind kind = static_cast<Kind>(k);
            const bool offScreen = kind == Kind::Timer || kind == Kind::NotePlayer;
            Design d = offScreen ? Design{} : Common();
            if (ShowsText(kind)) d = Merge(d, CommonText());
            // The own layer goes on last so that it overrides both shared ones.
            m[kind] = Merge(d, Own(kind));
        }
        return m;
    }();
    return defaults.at(kind);
}

}  // namespace kv
