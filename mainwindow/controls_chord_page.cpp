// The chord page of the entry panel: root and type buttons, the chord display, the
// position group, the chord-input and convert buttons, the pattern picture and the
// chord-progression text.

#include "chords/chord_tables.h"
#include "mainwindow/construction_rows.h"
#include "pictures/pictures.h"

namespace kv {

// Appends the construction rows of the panel's second page, with "NPP" as parent and page 2.
// Button captions and places come from the chord tables, while the rest is written out here,
// including the tab stops. Those stops run from 1 to 61 without a repeat, although the rows are
// not appended in that order. The starting values agree with one another: root 0 and type 0 are
// pressed and the display reads "C" and "C E G". Rectangles are in window coordinates, not
// relative to the panel.
void AddChordPageRows(std::vector<ConstructionRow>& rows) {
    constexpr int kPage = 2;

    // Frame of the position group, shown by the delayed start.
    rows.push_back(Row("GB", 1, {49, 296, 45, 60}, "NPP", kPage, 61,
                       {.visible = false, .fontName = "Osaka", .fontSize = 10, .caption = ""}));

    // Roots, captions and places from the chord tables; the accidentals' captions are
    // smaller, the naturals other than C bold.
    struct RootStyle {
        double size;
        bool bold;
        // Tab stop of the button. Entries 1 to 16 use their own index, while entry 0 has 59 and so
        // comes near the end of the page.
        int tab;
    };
    // Indexed by root code, so the order must match the chord tables. Size 11 belongs to entries
    // 4, 11, 12 and 14, and bold to 3, 6, 7, 10, 13 and 16.
    const RootStyle roots[kChordRoots] = {{12, false, 59}, {12, false, 1}, {12, false, 2},  {12, true, 3},
                                          {11, false, 4},  {12, false, 5}, {12, true, 6},   {12, true, 7},
                                          {12, false, 8},  {12, false, 9}, {12, true, 10},  {11, false, 11},
                                          {11, false, 12}, {12, true, 13}, {11, false, 14}, {12, false, 15},
                                          {12, true, 16}};
    for (int i = 0; i < kChordRoots; ++i) {
        const RootStyle& r = roots[i];
        const ChordButtonPlace at = CordRootButtonPlace(i);
        // Root 0 differs from the others in two fields: it may take the focus and it starts with
        // value 1. Root 1 alone has caption position 0. A change of the starting root has to be
        // matched in the display texts further down.
        rows.push_back(Row("CKBB", i, {at.left, at.top, at.width, at.height}, "NPP", kPage, r.tab,
                           {.allowFocus = i == 0, .fontName = "Osaka", .fontSize = r.size, .bold = r.bold,
                            .underline = false, .caption = CordRootName(i), .backgroundColor = Rgb(0x000000),
                            .hasBackgroundColor = false, .captionAlignment = 3,
                            .captionPosition = i == 1 ? 0 : 1, .captionDelta = 0, .iconAlignment = 0,
                            .bevelStyle = 0, .menuStyle = 0, .value = i == 0 ? 1 : 0}));
    }

    // Types, by chord-type code, captions and places from the chord tables; their tab
    // stops follow one another from 17, "M" at 52.
    for (int i = 0; i < kChordTypes; ++i) {
        // The place is looked up by the same code that gives the index and the caption, so a
        // reordering of the chord tables moves all three together.
        const ChordButtonPlace at = CordTypeButtonPlace(i);
        // Type 1 gets tab stop 17 and type 28 gets 44, directly before the pattern picture's 45. A
        // further type would collide with that stop. Type 0 takes 52, after the convert button's
        // 51.
        rows.push_back(Row("CTBB", i, {at.left, at.top, at.width, at.height}, "NPP", kPage, i == 0 ? 52 : 16 + i,
                           {.allowFocus = false, .fontName = "Osaka", .fontSize = 9, .bold = true,
                            .underline = false, .caption = CordTypeCaption(i),
                            .backgroundColor = Rgb(0x000000), .hasBackgroundColor = false,
                            .captionAlignment = 3, .captionPosition = 1, .captionDelta = 0,
                            .iconAlignment = 0, .bevelStyle = 0, .menuStyle = 0,
                            .value = i == 0 ? 1 : 0}));
    }

    // Pattern picture with its pattern menu.
    rows.push_back(Row("PatCV", kSingle, {611, 310, 105, 52}, "NPP", kPage, 45,
                       {.lockLeft = false, .lockTop = false, .allowFocusRing = true, .allowTabs = false,
                        .transparent = true, .tooltip = ""},
                       PT09));

    // What the two text buttons have in common. Bold, caption and bevel style are left out and set
    // on the copies below. Designated initializers must follow the declaration order of the Design
    // fields, so a new entry has to go in its proper place.
    const Design button{.allowFocus = false, .fontName = "Osaka", .fontSize = 12, .underline = false,
                        .backgroundColor = Rgb(0x000000), .hasBackgroundColor = false,
                        .captionAlignment = 3, .captionPosition = 1, .captionDelta = 0,
                        .iconAlignment = 0, .menuStyle = 0, .value = 0};
    // A copy, so that bold and caption set here do not carry over to the convert button, which
    // starts again from the shared design.
    Design input = button;
    input.bold = true;
    input.caption = "コード入力";
    input.bevelStyle = 0;
    rows.push_back(Row("CIBB", kSingle, {498, 307, 100, 20}, "NPP", kPage, 46, input));
    Design convert = button;
    convert.bold = false;
    convert.caption = "コードを楽譜に変換";
    // Bevel style 2 sets this button apart from the chord-input button, which has 0.
    convert.bevelStyle = 2;
    rows.push_back(Row("MCBB", kSingle, {611, 280, 105, 18}, "NPP", kPage, 51, convert));

    // Chord display.
    struct Display {
        Rect rect;
        const char* text;
        int alignment;
        double size;
        bool bold;
        uint32_t color;
    };
    // Four labels in index order. The first and the last start with text, matching the pressed
    // root and type buttons; the middle two start empty.
    const Display display[4] = {{{93, 311, 24, 20}, "C", 2, 18, true, 0xFF00FF},
                                {{118, 324, 45, 16}, "", 0, 14, true, 0x00FEFF},
                                {{127, 310, 40, 16}, "", 2, 12, true, 0x00FEFF},
                                {{76, 340, 95, 16}, "C E G", 2, 10, false, 0xFEFE03}};
    for (int i = 0; i < 4; ++i) {
        const Display& s = display[i];
        // The index gives the tab stop too: labels 0 to 3 take 47 to 50, between the chord-input
        // button at 46 and the convert button at 51.
        rows.push_back(Row("CST", i, s.rect, "NPP", kPage, 47 + i,
                           {.fontName = "Osaka", .fontSize = s.size, .bold = s.bold, .text = s.text,
                            .textColor = Rgb(s.color), .textAlignment = s.alignment, .multiline = false}));
    }

    // Position group: high, middle, low; the label's letters stand one above the other.
    const Rect positions[3] = {{54, 299, 20, 20}, {54, 317, 20, 20}, {53, 337, 20, 20}};
    // Index 1, the middle position, starts selected. The three buttons take tab stops 56 to 58.
    for (int i = 0; i < 3; ++i) {
        rows.push_back(Row("RBC", i, positions[i], "NPP", kPage, 56 + i,
                           {.fontName = "Osaka", .fontSize = 9, .bold = false, .caption = "",
                            .value = i == 1 ? 1 : 0}));
    }
    // The box is 17 wide and 58 high, so the letters stack only because multiline lets the text
    // wrap; on a single line they would not fit.
    rows.push_back(Row("ST", 12, {77, 298, 17, 58}, "NPP", kPage, 53,
                       {.fontName = "Osaka", .fontSize = 14, .bold = true, .text = "HML",
                        .textColor = Rgb(0xFFFF00), .textAlignment = 0, .multiline = true}));

    // Chord-progression text with its title.
    rows.push_back(Row("ST", 16, {59, 281, 55, 14}, "NPP", kPage, 55,
                       {.fontName = "Osaka", .fontSize = 12, .bold = true, .text = "コード進行",
                        .textColor = Rgb(0x000000), .textAlignment = 0, .multiline = false}));
    // Open for typing: enabled and not read-only, and empty at the start. Its left edge at 118
    // leaves a gap of 4 after the title, which ends at 59 + 55 = 114.
    rows.push_back(Row("EFC", kSingle, {118, 280, 480, 18}, "NPP", kPage, 54,
                       {.enabled = true, .fontName = "System", .fontSize = 12, .bold = false, .text = "",
                        .textColor = Rgb(0x191919), .textAlignment = 0, .hasBorder = false,
                        .backgroundColor = Rgb(0xE6E6E6), .readOnly = false}));

    // Title over the pattern picture.
    rows.push_back(Row("ST", 27, {615, 296, 100, 16}, "NPP", kPage, 60,
                       {.fontName = "Osaka", .fontSize = 12, .bold = true, .text = "テンポ",
                        .textColor = Rgb(0x000000), .textAlignment = 2, .multiline = false}));
}

}  // namespace kv
