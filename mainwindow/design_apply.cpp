// Applies a member's design values to the platform control of its kind. A value the kind
// has no setting for is recorded as not applied (see DesignValuesNotApplied), so that a
// row never loses a value silently.

#include <cmath>
#include <stdexcept>

#include "mainwindow/construction_rows.h"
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

// Runs `statement` when the design sets `field` and the kind can take it; otherwise the
// field is recorded as not applied.
#define KV_APPLY(field, statement)                                  \
    if (d.field) {                                                  \
        if constexpr (requires { statement; }) {                    \
            statement;                                              \
        } else if (notApplied) {                                    \
            notApplied->push_back(#field);                          \
        }                                                           \
    }
// The same, with a second way of setting it for kinds that spell it otherwise.
#define KV_APPLY2(field, statement, otherwise)                      \
    if (d.field) {                                                  \
        if constexpr (requires { statement; }) {                    \
            statement;                                              \
        } else if constexpr (requires { otherwise; }) {             \
            otherwise;                                              \
        } else if (notApplied) {                                    \
            notApplied->push_back(#field);                          \
        }                                                           \
    }

// Instantiated for each control kind K, with every row settled at compile time: the
// requires-expression asks whether K accepts the statement, so one list serves kinds with quite
// different settings. At run time a row does something only when the design holds that value. A
// setter renamed in a platform class still compiles here; its row then lands in the not-applied
// branch for that kind, which shows only in the result of DesignValuesNotApplied. Rows run from
// top to bottom, and some depend on values set by earlier ones.
template <class K>
void ApplyTo(K& k, const Design& d, std::vector<std::string>* notApplied) {
    // Shared by every control.
    KV_APPLY(visible, k.SetVisible(*d.visible));
    KV_APPLY(enabled, k.SetEnabled(*d.enabled));
    KV_APPLY(tooltip, k.SetHelpTag(*d.tooltip));
    KV_APPLY(lockLeft, k.LockLeft = *d.lockLeft);
    KV_APPLY(lockTop, k.LockTop = *d.lockTop);
    KV_APPLY(lockRight, k.LockRight = *d.lockRight);
    KV_APPLY(lockBottom, k.LockBottom = *d.lockBottom);
    KV_APPLY(tabStop, k.TabStop = *d.tabStop);
    KV_APPLY(allowAutoDeactivate, k.AllowAutoDeactivate = *d.allowAutoDeactivate);
    // Written out by hand because there are three spellings and KV_APPLY2 covers two. The literal
    // true only probes whether the call or assignment compiles; the design's value is what gets
    // passed. The first spelling K accepts wins, and the later ones are not tried.
    if (d.allowFocus) {
        if constexpr (requires { k.SetAllowFocus(true); }) {
            k.SetAllowFocus(*d.allowFocus);
        } else if constexpr (requires { k.SetAcceptFocus(true); }) {
            k.SetAcceptFocus(*d.allowFocus);
        } else if constexpr (requires { k.AcceptFocus = true; }) {
            k.AcceptFocus = *d.allowFocus;
        } else if (notApplied) {
            // The text matches the field name, as #field does in the macros, so entries in the
            // list all read alike.
            notApplied->push_back("allowFocus");
        }
    }
    KV_APPLY(allowFocusRing, k.AllowFocusRing = *d.allowFocusRing);
    // A kind that has both the field and the setter gets the field assignment alone, since the
    // second form is reached only when the first does not compile.
    KV_APPLY2(allowTabs, k.AllowTabs = *d.allowTabs, k.SetAllowTabs(*d.allowTabs));
    KV_APPLY2(transparent, k.Transparent = *d.transparent, k.SetTransparent(*d.transparent));
    KV_APPLY(doubleBuffer, k.DoubleBuffer = *d.doubleBuffer);
    // Text and font.
    KV_APPLY(fontName, k.SetFontName(*d.fontName));
    KV_APPLY(fontSize, k.SetFontSize(*d.fontSize));
    KV_APPLY(fontUnit, k.FontUnit = *d.fontUnit);
    KV_APPLY(bold, k.SetBold(*d.bold));
    KV_APPLY(italic, k.SetItalic(*d.italic));
    KV_APPLY(underline, k.SetUnderline(*d.underline));
    KV_APPLY(textColor, k.SetTextColor(*d.textColor));
    KV_APPLY(textAlignment, k.SetTextAlignment(*d.textAlignment));
    KV_APPLY(multiline, k.SetMultiline(*d.multiline));
    KV_APPLY(selectable, k.Selectable = *d.selectable);
    KV_APPLY(hasBorder, k.SetHasBorder(*d.hasBorder));
    KV_APPLY(backgroundColor, k.SetBackgroundColor(*d.backgroundColor));
    KV_APPLY(hasBackgroundColor, k.SetHasBackgroundColor(*d.hasBackgroundColor));
    // Text input.
    KV_APPLY(format, k.Format = *d.format);
    KV_APPLY(password, k.SetPassword(*d.password));
    KV_APPLY(hint, k.SetHint(*d.hint));
    KV_APPLY(readOnly, k.SetReadOnly(*d.readOnly));
    KV_APPLY(maximumCharactersAllowed, k.SetMaximumCharactersAllowed(*d.maximumCharactersAllowed));
    KV_APPLY(validationMask, k.ValidationMask = *d.validationMask);
    KV_APPLY(allowSpellChecking, k.AllowSpellChecking = *d.allowSpellChecking);
    KV_APPLY(allowStyledText, k.AllowStyledText = *d.allowStyledText);
    KV_APPLY(hideSelection, k.HideSelection = *d.hideSelection);
    KV_APPLY(lineHeight, k.LineHeight = *d.lineHeight);
    KV_APPLY(lineSpacing, k.LineSpacing = *d.lineSpacing);
    KV_APPLY(unicodeMode, k.UnicodeMode = *d.unicodeMode);
    // Kinds with one setter for both bars need both values at once, so the other bar's value is
    // taken from the design, or false when the design leaves it unset. Horizontal true with
    // vertical unset gives SetScrollbars(true, false). When both are set, this row and the next
    // make the same call, so their order does not matter.
    KV_APPLY2(hasHorizontalScrollbar, k.SetHasHorizontalScrollbar(*d.hasHorizontalScrollbar),
              k.SetScrollbars(*d.hasHorizontalScrollbar, d.hasVerticalScrollbar.value_or(false)));
    // The mirror case: with only the vertical value set, the horizontal bar is passed as false,
    // whatever the control had before.
    KV_APPLY2(hasVerticalScrollbar, k.SetHasVerticalScrollbar(*d.hasVerticalScrollbar),
              k.SetScrollbars(d.hasHorizontalScrollbar.value_or(false), *d.hasVerticalScrollbar));
    // Bevel button.
    KV_APPLY(captionAlignment, k.SetCaptionAlignment(*d.captionAlignment));
    KV_APPLY(captionPosition, k.SetCaptionPosition(*d.captionPosition));
    KV_APPLY(captionDelta, k.SetCaptionDelta(*d.captionDelta));
    KV_APPLY2(iconAlignment, k.SetIconAlignment(*d.iconAlignment), k.IconAlignment = *d.iconAlignment);
    // The paired setter would overwrite both axes, so each row reads the other axis back from the
    // control instead of the design. With a control at 0, 0 and a design of 4, 2, this row calls
    // SetIconDelta(4, 0) and the next SetIconDelta(4, 2). An axis the design leaves unset thus
    // keeps the control's current value, unlike the scrollbar rows above.
    KV_APPLY2(iconDeltaX, k.SetIconDeltaX(*d.iconDeltaX), k.SetIconDelta(*d.iconDeltaX, k.IconDeltaY()));
    KV_APPLY2(iconDeltaY, k.SetIconDeltaY(*d.iconDeltaY), k.SetIconDelta(k.IconDeltaX(), *d.iconDeltaY));
    KV_APPLY(bevelStyle, k.SetBevelStyle(*d.bevelStyle));
    KV_APPLY(menuStyle, k.SetMenuStyle(*d.menuStyle));
    KV_APPLY(buttonStyle, k.SetButtonStyle(*d.buttonStyle));
    // Page panel and list settings come before the values that select in them.
    KV_APPLY(panelCount, k.SetPanelCount(*d.panelCount));
    // The column count goes in ahead of the widths, the heading row and the initial value, all of
    // which describe those columns.
    KV_APPLY(columnCount, k.SetColumnCount(*d.columnCount));
    KV_APPLY(columnWidths, k.SetColumnWidths(*d.columnWidths));
    KV_APPLY(hasHeader, k.SetHasHeader(*d.hasHeader));
    KV_APPLY(headingIndex, k.SetHeadingIndex(*d.headingIndex));
    KV_APPLY(defaultRowHeight, k.SetDefaultRowHeight(*d.defaultRowHeight));
    KV_APPLY2(gridLinesHorizontalStyle, k.SetGridLinesHorizontalStyle(*d.gridLinesHorizontalStyle),
              k.SetGridLinesHorizontal(*d.gridLinesHorizontalStyle));
    KV_APPLY2(gridLinesVerticalStyle, k.SetGridLinesVerticalStyle(*d.gridLinesVerticalStyle),
              k.SetGridLinesVertical(*d.gridLinesVerticalStyle));
    KV_APPLY(dropIndicatorVisible, k.DropIndicatorVisible = *d.dropIndicatorVisible);
    KV_APPLY(allowAutoHideScrollbars, k.SetAllowAutoHideScrollbars(*d.allowAutoHideScrollbars));
    KV_APPLY(allowResizableColumns, k.SetAllowResizableColumns(*d.allowResizableColumns));
    KV_APPLY(allowRowDragging, k.SetAllowRowDragging(*d.allowRowDragging));
    KV_APPLY2(allowRowReordering, k.SetAllowRowReordering(*d.allowRowReordering),
              k.AllowRowReordering = *d.allowRowReordering);
    KV_APPLY(allowExpandableRows, k.AllowExpandableRows = *d.allowExpandableRows);
    KV_APPLY(requiresSelection, k.RequiresSelection = *d.requiresSelection);
    KV_APPLY(rowSelectionType, k.SetRowSelectionType(*d.rowSelectionType));
    // Popup rows, or list headings once the list has its columns.
    KV_APPLY(initialValue, k.SetInitialValue(*d.initialValue));
    // Push button.
    KV_APPLY(macButtonStyle, k.MacButtonStyle = *d.macButtonStyle);
    KV_APPLY(cancel, k.SetCancel(*d.cancel));
    KV_APPLY(isDefault, k.SetDefault(*d.isDefault));
    // Range, then the values inside it.
    KV_APPLY2(minimumValue, k.SetMinimumValue(*d.minimumValue), k.SetMinimum(*d.minimumValue));
    // Both bounds are in place before SetValue runs below, so a value is set against the design's
    // range and not against the one the control started with.
    KV_APPLY2(maximumValue, k.SetMaximumValue(*d.maximumValue), k.SetMaximum(*d.maximumValue));
    KV_APPLY(lineStep, k.SetLineStep(*d.lineStep));
    KV_APPLY(pageStep, k.SetPageStep(*d.pageStep));
    KV_APPLY2(allowLiveScrolling, k.SetAllowLiveScrolling(*d.allowLiveScrolling), k.SetLiveScroll(*d.allowLiveScrolling));
    KV_APPLY2(tickMarkStyle, k.SetTickMarkStyle(*d.tickMarkStyle), k.SetTickStyle(*d.tickMarkStyle));
    KV_APPLY(caption, k.SetCaption(*d.caption));
    KV_APPLY(text, k.SetText(*d.text));
    KV_APPLY(value, k.SetValue(*d.value));
    // The selected page is set through SetValue, the same call ShowEntryPage uses to turn pages.
    // It comes after panelCount, so the page exists, and after the value row, so it prevails if a
    // design sets both. The probe asks only for a fitting SetValue, not for a page panel.
    KV_APPLY(selectedPanelIndex, k.SetValue(*d.selectedPanelIndex));
    // Stays below initialValue, because a row can be selected only once the rows are there.
    KV_APPLY2(selectedRowIndex, k.SetListIndex(*d.selectedRowIndex), k.SetSelectedRowIndex(*d.selectedRowIndex));
    // Timer: period before mode, so that a running timer starts on its own period.
    KV_APPLY(period, k.SetPeriod(*d.period));
    KV_APPLY(timerEnabled, k.SetTimerEnabled(*d.timerEnabled));
    KV_APPLY(runMode, k.SetRunMode(*d.runMode));
    // Note player.
    KV_APPLY(instrument, k.SetInstrument(*d.instrument));
}

#undef KV_APPLY
#undef KV_APPLY2

// Turns the general control into the kind the caller names. The cast is evaluated as an argument
// of ApplyTo or ApplyLabel, so a mismatch throws before a single design value has been applied.
template <class K>
K& As(plat::Control& c) {
    // The pointer form yields null on a mismatch, which allows an exception that names the
    // control's class; the reference form would throw std::bad_cast instead.
    auto* k = dynamic_cast<K*>(&c);
    if (!k) throw plat::CastError("cannot cast " + c.ClassName + " to its control kind");
    return *k;
}

// The framework sets the lines of its labels 1.25 font sizes apart: the row
// names of the tuning table, 16 points high, stand on the table's 20-pixel rows.
void ApplyLabel(plat::Label& label, const Design& d, std::vector<std::string>* notApplied) {
    // Must come first: the line height below is worked out from the font size this call may have
    // just set.
    ApplyTo(label, d, notApplied);
    // A size of zero or less counts as 12 points, which gives a line height of 15.
    const double size = label.FontSize() > 0 ? label.FontSize() : 12;
    // Rounds to whole pixels, with halves going up: 16 gives 20, 13 gives 16.25 and so 16, 10
    // gives 12.5 and so 13. This runs for every label, even when its design sets no font size.
    label.SetLineHeight(static_cast<int>(std::lround(size * 1.25)));
}

// Leads from the run-time kind to the matching instantiation of ApplyTo. The kind must agree with
// the control's real class, or As throws. There is no default case, so a new Kind needs its own
// line here; without one the call would return having applied nothing. A null notApplied means the
// caller does not want the list.
void Apply(plat::Control& c, Kind kind, const Design& d, std::vector<std::string>* notApplied) {
    switch (kind) {
        case Kind::Canvas: return ApplyTo(As<plat::Canvas>(c), d, notApplied);
        // Labels take the detour through ApplyLabel, so that their line height follows their font
        // size.
        case Kind::Label: return ApplyLabel(As<plat::Label>(c), d, notApplied);
        case Kind::GroupBox: return ApplyTo(As<plat::GroupBox>(c), d, notApplied);
        case Kind::RadioButton: return ApplyTo(As<plat::RadioButton>(c), d, notApplied);
        case Kind::BevelButton: return ApplyTo(As<plat::BevelButton>(c), d, notApplied);
        case Kind::PagePanel: return ApplyTo(As<plat::PagePanel>(c), d, notApplied);
        case Kind::TextField: return ApplyTo(As<plat::TextField>(c), d, notApplied);
        case Kind::TextArea: return ApplyTo(As<plat::TextArea>(c), d, notApplied);
        case Kind::Slider: return ApplyTo(As<plat::Slider>(c), d, notApplied);
        case Kind::ScrollBar: return ApplyTo(As<plat::ScrollBar>(c), d, notApplied);
        case Kind::ListBox: return ApplyTo(As<plat::ListBox>(c), d, notApplied);
        case Kind::PopupMenu: return ApplyTo(As<plat::PopupMenu>(c), d, notApplied);
        case Kind::PushButton: return ApplyTo(As<plat::PushButton>(c), d, notApplied);
        case Kind::NotePlayer: return ApplyTo(As<plat::NotePlayer>(c), d, notApplied);
        case Kind::Timer: return ApplyTo(As<plat::Timer>(c), d, notApplied);
        case Kind::Note: return ApplyTo(As<NoteCV>(c), d, notApplied);
    }
}

}  // namespace

// Passes no list, so a value the kind cannot take is dropped without a trace. Call
// DesignValuesNotApplied where that matters.
void ApplyDesign(plat::Control& member, Kind kind, const Design& design) {
    Apply(member, kind, design, nullptr);
}

// Not a dry run: the design is applied to the member just as in ApplyDesign, and the names of the
// values left over are collected on the way. They come in the order of the rows in ApplyTo; an
// empty result means the kind had a setting for every value the design holds.
std::vector<std::string> DesignValuesNotApplied(plat::Control& member, Kind kind, const Design& design) {
    std::vector<std::string> notApplied;
    Apply(member, kind, design, &notApplied);
    return notApplied;
}

}  // namespace kv
