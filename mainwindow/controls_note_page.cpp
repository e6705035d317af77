// The entry panel, its two page-switch buttons and the note page: duration, dynamics and
// articulation buttons, their labels and the MIDI picture buttons.

#include "mainwindow/construction_rows.h"
#include "pictures/pictures.h"

namespace kv {

namespace {

// Builds the rows for the entry panel itself, for the two switch buttons beside it and for the
// panel's first page. Layout comes from small tables and index arithmetic, and each group starts
// from a shared Design that is copied and then adjusted. The switch buttons and the panel belong
// to the window, with an empty parent and page 0; the remaining rows name "NPP" as parent and page
// 1. The rows for the second page rely on the panel row added here.
constexpr const char* kMono = "Osaka−等幅";  // U+2212 between the words

// Duration code k: left edge and width of NBB(k) and NBB(16 + k).
constexpr int kDurationLeft[16] = {241, 265, 281, 305, 321, 345, 361, 377,
                                   393, 417, 433, 449, 473, 489, 513, 529};
// Each width equals the distance to the next left edge, so the buttons touch without a gap: 241 +
// 24 = 265, 265 + 16 = 281, up to 529 + 24 = 553. A changed width means shifting the left edges
// that follow.
constexpr int kDurationWidth[16] = {24, 16, 24, 16, 24, 16, 16, 16, 24, 16, 16, 24, 16, 24, 16, 24};
// Accessors by duration code, named without a call. The position in the table is the code, so the
// order must stay in step with the two layout tables and with the rests.
const PictureAccessor kNotePictures[16] = {n0, n1, n2, n3, n4, n5, n6, n7,
                                           n8, n9, nA, nB, nC, nD, nE, nF};
const PictureAccessor kRestPictures[16] = {r0, r1, r2, r3, r4, r5, r6, r7,
                                           r8, r9, rA, rB, rC, rD, rE, rF};

}  // namespace

// Appends to rows and leaves what is already there in place. Order within the vector follows the
// groups on screen, not the creation order, which is held in the creation lists.
void AddNotePageRows(std::vector<ConstructionRow>& rows) {
    // Page switch "N" and "C", on the window at the panel's right edge.
    const Design switchButton{.allowFocus = false, .fontName = "Osaka", .fontSize = 12, .bold = true,
                              .backgroundColor = Rgb(0x000000), .captionAlignment = 3,
                              .captionPosition = 1, .captionDelta = 0, .iconAlignment = 0,
                              .bevelStyle = 2, .menuStyle = 0};
    // Two copies that differ in caption and value. "N" starts pressed, which agrees with the panel
    // starting on index 0.
    Design n = switchButton, c = switchButton;
    n.caption = "N";
    n.value = 1;
    c.caption = "C";
    c.value = 0;
    rows.push_back(Row("ChangeBB", 0, {726, 273, 16, 28}, "", 0, 1, n));
    // Sits directly under the first button: 273 + 28 = 301. Both buttons start at 726 while the
    // panel reaches 41 + 688 = 729, and since the panel is created after them it covers that strip
    // of 3 once it is visible.
    rows.push_back(Row("ChangeBB", 1, {726, 301, 16, 28}, "", 0, 2, c));

    // The panel: hidden until the delayed start, page 0 shown.
    rows.push_back(Row("NPP", kSingle, {41, 274, 688, 90}, "", 0, 3,
                       {.visible = false, .enabled = true, .transparent = false, .panelCount = 2,
                        .selectedPanelIndex = 0}));

    // Duration buttons: notes on the upper row, rests of the same code right below.
    for (int k = 0; k < 16; ++k) {
        // Code 0 has its own background, caption alignment and caption position, and code 4 is the
        // duration pressed at the start.
        Design d{.allowFocus = false, .fontName = kMono, .fontSize = 12, .bold = false, .underline = true,
                 .caption = "", .backgroundColor = Rgb(k == 0 ? 0xFFFFFF : 0x000000),
                 .captionAlignment = k == 0 ? 3 : 2, .captionPosition = k == 0 ? 1 : 0,
                 .captionDelta = 0, .iconAlignment = 4, .bevelStyle = 0, .menuStyle = 0,
                 .value = k == 4 ? 1 : 0};
        rows.push_back(Row("NBB", k, {kDurationLeft[k], 300, kDurationWidth[k], 26}, "NPP", 1, k, d,
                           kNotePictures[k]));
        // The rest starts as a copy of the note with the fields that depend on k put back to the
        // ordinary values. Without the reset of value, buttons 4 and 20 would both start pressed.
        Design r = d;
        r.backgroundColor = Rgb(0x000000);
        r.captionAlignment = 2;
        r.captionPosition = 0;
        r.value = 0;
        // Index and tab stop are both 16 + k, so the rest for code 4 is button 20. Its top of 326
        // is the lower edge of the note row, 300 + 26.
        rows.push_back(Row("NBB", 16 + k, {kDurationLeft[k], 326, kDurationWidth[k], 26}, "NPP", 1, 16 + k,
                           r, kRestPictures[k]));
    }

    // Dynamics grid, three by three.
    const char* const captions[9] = {"ppp/3", "pp/5", "p/7", "mp/8", "m/9", "mf/A", "f/B", "ff/D", "fff/F"};
    for (int i = 0; i < 9; ++i) {
        // Column is i % 3 and row is i / 3: button 5 lies at left 126 + 64 = 190 and top 299 + 18
        // = 317, with tab stop 37. Button 4, the middle of the grid, starts pressed, and button 0
        // has the smaller font.
        rows.push_back(Row("VBB", i, {126 + 32 * (i % 3), 299 + 18 * (i / 3), 32, 18}, "NPP", 1, 32 + i,
                           {.allowFocus = false, .fontName = "Osaka", .fontSize = i == 0 ? 9.0 : 10.0,
                            .bold = false, .underline = false, .caption = captions[i],
                            .backgroundColor = Rgb(0x000000), .captionAlignment = 3,
                            .captionPosition = 1, .captionDelta = 0, .iconAlignment = 0,
                            .bevelStyle = 0, .menuStyle = 0, .value = i == 4 ? 1 : 0}));
    }

    // Articulation: three radio buttons, each with its label to the right.
    const Design radio{.fontName = kMono, .fontSize = 10, .bold = false, .caption = ""};
    const Design label{.fontName = "Osaka", .fontSize = 9, .bold = true, .textColor = Rgb(0x000000),
                       .textAlignment = 0, .multiline = true};
    // Takes the design by value and returns the changed copy, so the shared label and title
    // designs stay as they are.
    auto with = [](Design d, const char* text) { d.text = text; return d; };
    auto selected = [](Design d, bool on) { d.value = on ? 1 : 0; return d; };
    rows.push_back(Row("ST", 10, {76, 300, 50, 19}, "NPP", 1, 41, with(label, "スタカート")));
    rows.push_back(Row("RBN", 1, {56, 314, 20, 20}, "NPP", 1, 44, selected(radio, false)));
    // The index counts from the top, and this lowest button, beside the third label, starts
    // selected. The tab stops 44, 45 and 46 run in the order 1, 2, 0, as in the creation list.
    rows.push_back(Row("RBN", 2, {56, 333, 20, 20}, "NPP", 1, 45, selected(radio, true)));
    rows.push_back(Row("RBN", 0, {56, 296, 20, 20}, "NPP", 1, 46, selected(radio, false)));
    rows.push_back(Row("ST", 21, {76, 318, 50, 19}, "NPP", 1, 49, with(label, "ノーマル")));
    rows.push_back(Row("ST", 22, {76, 337, 50, 19}, "NPP", 1, 50, with(label, "レガート")));

    // Titles over the groups.
    const Design title{.fontName = "Osaka", .fontSize = 12, .bold = true, .textColor = Rgb(0x000000),
                       .textAlignment = 2, .multiline = true};
    rows.push_back(Row("ST", 23, {150, 280, 50, 15}, "NPP", 1, 51, with(title, "強弱")));
    rows.push_back(Row("ST", 24, {380, 281, 50, 15}, "NPP", 1, 52, with(title, "音符")));
    rows.push_back(Row("ST", 37, {590, 286, 99, 18}, "NPP", 1, 58, with(title, "MIDI作成と再生")));

    // Frame of the articulation group: never shown.
    rows.push_back(Row("GB", 0, {53, 291, 65, 65}, "NPP", 1, 53,
                       {.visible = false, .fontName = "Osaka", .fontSize = 10, .caption = ""}));

    // MIDI picture buttons.
    struct Midi {
        int left;
        PictureAccessor picture;
        const char* tip;
    };
    // Left to right. The buttons are 36 wide, so the second ends at 639 and overlaps the third by
    // 1; the other neighbours touch.
    const Midi midi[4] = {{567, ChangeMidi0, "MIDI作成"},
                          {603, PlayMidi0, "MIDI再生"},
                          {638, MidiToAiff0, "MIDIをAIFFに変更"},
                          {674, PlayAiff0, "AIFFを再生"}};
    for (int i = 0; i < 4; ++i) {
        // Indexes 0 to 2 of this control belong to the transport buttons, hence 3 + i: the third
        // entry here is PlayCV 5 with tab stop 56.
        rows.push_back(Row("PlayCV", 3 + i, {midi[i].left, 314, 36, 36}, "NPP", 1, 54 + i,
                           {.lockLeft = false, .lockTop = false, .allowFocusRing = false,
                            .allowTabs = false, .transparent = true, .tooltip = midi[i].tip},
                           midi[i].picture));
    }
}

}  // namespace kv
