#pragma once
// The main window's controls as data: which controls exist (kind, member class, events),
// the order in which their members are created, and one row of design values per member.
// One generic procedure (construction.cpp) walks these tables.
//
// Filling a row: every member named in the creation order has exactly one ConstructionRow,
// found by name and index. Give only the values that differ from the kind's defaults
// (kind_defaults.cpp); a value left unset is not applied at all.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/control.h"
#include "platform/picture.h"

namespace kv {

class MW;

// The framework class a member is created as.
enum class Kind {
    Canvas,
    Label,
    GroupBox,
    RadioButton,
    BevelButton,
    PagePanel,
    TextField,
    TextArea,
    Slider,
    ScrollBar,
    ListBox,
    PopupMenu,
    PushButton,
    NotePlayer,
    Timer,
    Note,  // the note control of the staff (ICV)
};
const char* KindName(Kind kind);

// Index carried by single controls and timers.
inline constexpr int64_t kSingle = plat::Control::kSingleIndex;

// Colour written #RRGGBB: Rgb(0xFFFF66).
constexpr plat::Color Rgb(uint32_t rrggbb) {
    return plat::Color{static_cast<int>((rrggbb >> 16) & 0xFF), static_cast<int>((rrggbb >> 8) & 0xFF),
                       static_cast<int>(rrggbb & 0xFF)};
}

// Place and size in window coordinates, also for members inside another control.
struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

// Design properties, in the order they are applied. Each becomes a std::optional member of
// Design; rows use designated initializers in this order:
//   .design = {.visible = false, .fontName = "Osaka", .fontSize = 12, .caption = "N"}
#define KV_DESIGN_FIELDS(X)                                                              \
    /* every on-screen kind */                                                           \
    X(bool, visible)                                                                     \
    X(bool, enabled)                                                                     \
    X(bool, lockLeft)                                                                    \
    X(bool, lockTop)                                                                     \
    X(bool, lockRight)                                                                   \
    X(bool, lockBottom)                                                                  \
    X(bool, tabStop)                                                                     \
    X(bool, allowAutoDeactivate)                                                         \
    X(bool, allowFocus)                                                                  \
    X(bool, allowFocusRing)                                                              \
    X(bool, allowTabs)                                                                   \
    X(bool, transparent)                                                                 \
    X(bool, doubleBuffer)                                                                \
    X(std::string, tooltip)                                                              \
    /* text and font */                                                                  \
    X(std::string, fontName)                                                             \
    X(double, fontSize)                                                                  \
    X(int, fontUnit)                                                                     \
    X(bool, bold)                                                                        \
    X(bool, italic)                                                                      \
    X(bool, underline)                                                                   \
    X(std::string, text)                                                                 \
    X(plat::Color, textColor)                                                            \
    X(int, textAlignment) /* 0 default (left), 1 left, 2 centre, 3 right */              \
    X(bool, multiline)                                                                   \
    X(bool, selectable)                                                                  \
    X(std::string, caption)                                                              \
    X(bool, hasBorder)                                                                   \
    X(plat::Color, backgroundColor)                                                      \
    X(bool, hasBackgroundColor)                                                          \
    /* text input */                                                                     \
    X(std::string, format)                                                               \
    X(bool, password)                                                                    \
    X(std::string, hint)                                                                 \
    X(bool, readOnly)                                                                    \
    X(int, maximumCharactersAllowed)                                                     \
    X(std::string, validationMask)                                                       \
    X(bool, allowSpellChecking)                                                          \
    /* text area */                                                                      \
    X(bool, allowStyledText)                                                             \
    X(bool, hideSelection)                                                               \
    X(int, lineHeight)                                                                   \
    X(double, lineSpacing)                                                               \
    X(int, unicodeMode)                                                                  \
    X(bool, hasHorizontalScrollbar)                                                      \
    X(bool, hasVerticalScrollbar)                                                        \
    /* bevel button */                                                                   \
    X(int, captionAlignment)                                                             \
    X(int, captionPosition)                                                              \
    X(int, captionDelta)                                                                 \
    X(int, iconAlignment)                                                                \
    X(int, iconDeltaX)                                                                   \
    X(int, iconDeltaY)                                                                   \
    X(int, bevelStyle)                                                                   \
    X(int, menuStyle)                                                                    \
    X(int, buttonStyle)                                                                  \
    /* value and range: pressed / selected (0, 1) or position */                         \
    X(int64_t, value)                                                                    \
    X(int64_t, minimumValue)                                                             \
    X(int64_t, maximumValue)                                                             \
    X(int64_t, lineStep)                                                                 \
    X(int64_t, pageStep)                                                                 \
    X(bool, allowLiveScrolling)                                                          \
    X(int, tickMarkStyle)                                                                \
    /* page panel */                                                                     \
    X(int, panelCount)                                                                   \
    X(int, selectedPanelIndex)                                                           \
    /* popup menu rows (joined by "\r") or list headings (joined by "\t") */             \
    X(std::string, initialValue)                                                         \
    X(int, selectedRowIndex)                                                             \
    /* list */                                                                           \
    X(int, columnCount)                                                                  \
    X(std::string, columnWidths)                                                         \
    X(bool, hasHeader)                                                                   \
    X(int, headingIndex)                                                                 \
    X(int, defaultRowHeight)                                                             \
    X(int, gridLinesHorizontalStyle)                                                     \
    X(int, gridLinesVerticalStyle)                                                       \
    X(bool, dropIndicatorVisible)                                                        \
    X(bool, allowAutoHideScrollbars)                                                     \
    X(bool, allowResizableColumns)                                                       \
    X(bool, allowRowDragging)                                                            \
    X(bool, allowRowReordering)                                                          \
    X(bool, allowExpandableRows)                                                         \
    X(bool, requiresSelection)                                                           \
    X(int, rowSelectionType)                                                             \
    /* push button */                                                                    \
    X(int, macButtonStyle)                                                               \
    X(bool, cancel)                                                                      \
    X(bool, isDefault)                                                                   \
    /* timer: 0 off, 1 once, 2 repeating; period in ms */                                \
    X(int, runMode)                                                                      \
    X(int, period)                                                                       \
    X(bool, timerEnabled)                                                                \
    /* note player */                                                                    \
    X(int, instrument)

struct Design {
#define KV_DESIGN_MEMBER(type, name) std::optional<type> name{};
    KV_DESIGN_FIELDS(KV_DESIGN_MEMBER)
#undef KV_DESIGN_MEMBER
};

// `over` wins where it is set.
Design Merge(const Design& base, const Design& over);

// A picture accessor of pictures/ (PianoBack0, n4 ...).
using PictureAccessor = plat::PicturePtr (*)();

// One member's design: the row a region file gives for it.
struct ConstructionRow {
    const char* name = "";        // control name: "NBB"
    int64_t index = kSingle;      // array index, kSingle for a single control or timer
    std::optional<Rect> rect;     // none for timers and note players
    const char* parent = "";      // "" the window; "NPP", "HMCV", "MCV"; "DCanvas$0", "GB$2"
    int page = 0;                 // page of NPP counted from 1 (1 note page, 2 chord page); 0 none
    int tabIndex = 0;             // focus order within the parent
    Design design;
    PictureAccessor picture = nullptr;  // a canvas's Backdrop or a bevel button's Icon
};

// Builds a row of an on-screen member.
inline ConstructionRow Row(const char* name, int64_t index, Rect rect, const char* parent, int page,
                      int tabIndex, Design design = {}, PictureAccessor picture = nullptr) {
    return ConstructionRow{name, index, rect, parent, page, tabIndex, std::move(design), picture};
}
// Builds a row of a timer or note player: no place, no parent.
inline ConstructionRow OffScreenRow(const char* name, int64_t index, Design design) {
    return ConstructionRow{name, index, std::nullopt, "", 0, 0, std::move(design), nullptr};
}

// ---- The 52 controls ---------------------------------------------------------------
struct ControlInfo {
    const char* name;         // "NBB"
    Kind kind;
    bool isArray;
    const char* memberClass;  // "MW.NBB", "MW._wrapper_Ti2", or "" for a single control
};
// In the order of the window's accessors.
const std::vector<ControlInfo>& ControlTable();
const ControlInfo* FindControl(std::string_view name);

// ---- Event wiring ------------------------------------------------------------------
// Attaches one handler of the window to one event of a member.
using WireFn = void (*)(MW& window, plat::Control& member);
// Raises the member's event as its kind would, with neutral arguments (0 for numbers,
// empty texts, a blank menu item or picture); false when nothing is attached to it.
using FireFn = bool (*)(plat::Control& member);
struct EventWire {
    const char* control;  // "NBB"
    const char* event;    // "Action"
    const char* handler;  // "NBB_Action"
    WireFn wire;
    FireFn fire;
};
// Every wiring, grouped by control in the order of ControlTable(), each control's events
// in wiring order.
const std::vector<EventWire>& EventWiring();

// ---- Creation order ----------------------------------------------------------------
struct CreationEntry {
    std::string name;
    int64_t index = kSingle;
};
inline constexpr int kCreationSteps = 9;
// The members of each of the nine steps, in creation (stacking) order, back to front.
const std::vector<std::vector<CreationEntry>>& CreationSteps();
// Parses one step's text: "DCanvas(0) NPP NBB(0..15) EFR(6..1)".
std::vector<CreationEntry> ParseCreationList(std::string_view text);

// ---- Design rows -------------------------------------------------------------------
// The defaults that every member of a kind shares.
const Design& KindDefaults(Kind kind);
// Every member's row, from the region files; nullptr when a member has none.
const ConstructionRow* FindConstructionRow(std::string_view name, int64_t index);
const std::vector<ConstructionRow>& AllConstructionRows();

// Rows of each region (one file each).
void AddNotePageRows(std::vector<ConstructionRow>& rows);
void AddChordPageRows(std::vector<ConstructionRow>& rows);
void AddTransportRows(std::vector<ConstructionRow>& rows);
void AddTuningRows(std::vector<ConstructionRow>& rows);
void AddTitleStaffRows(std::vector<ConstructionRow>& rows);

// Applies a design to a member of that kind (geometry, parent and page are separate).
void ApplyDesign(plat::Control& member, Kind kind, const Design& design);
// Applies it too, and names the values set that the kind has no setting for.
std::vector<std::string> DesignValuesNotApplied(plat::Control& member, Kind kind, const Design& design);

}  // namespace kv
