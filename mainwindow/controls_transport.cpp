// The status display, transport buttons, volume and tempo, the play/edit switch, the
// instrument buttons, the on-screen piano, the timers, the note players and the score box.

#include "mainwindow/construction_rows.h"
#include "pictures/pictures.h"

namespace kv {

namespace {

// Adds the rows for playback, settings, instruments, piano and score list, along with controls
// that have no place on screen. Visible controls go through Row with a rectangle; timers and note
// players go through OffScreenRow, which takes none. Starting values are set here as well: slider
// positions, the selected mode, the pressed category and the run state of the timers. Groups of
// similar controls share a Design and change copies of it.
constexpr uint32_t kPaleYellow = 0xFFFF66;
constexpr uint32_t kCyan = 0x00FFFF;

// Leaves the selectable field at its default and fixes font and single line; the rest comes from
// the caller.
Design Text(const char* text, double size, bool bold, uint32_t color, int alignment) {
    return {.fontName = "Osaka", .fontSize = size, .bold = bold, .text = text, .textColor = Rgb(color),
            .textAlignment = alignment, .multiline = false};
}

// Works on its own copy and changes nothing but visibility, so it can wrap the result of Text
// directly.
Design Hidden(Design d) {
    d.visible = false;
    return d;
}

}  // namespace

// Appends the rows group by group. Tab stops are given as explicit numbers, so the position of a
// push_back does not decide the focus order.
void AddTransportRows(std::vector<ConstructionRow>& rows) {
    // Status display with its three stacked labels, all hidden.
    rows.push_back(Row("DCanvas", 0, {811, 277, 140, 30}, "", 0, 64,
                       {.lockLeft = true, .lockTop = true, .allowFocusRing = false}, Display));
    // The three labels occupy nearly the same rectangle inside the canvas. Showing one therefore
    // means hiding the other two, or their texts would be drawn over one another.
    rows.push_back(Row("ST", 17, {824, 282, 110, 20}, "DCanvas$0", 0, 0,
                       Hidden(Text("楽譜読み込み中", 14, false, kCyan, 2))));
    rows.push_back(Row("ST", 7, {831, 282, 100, 20}, "DCanvas$0", 0, 1,
                       Hidden(Text("Midi 再生中  ! ! ", 16, false, kCyan, 2))));
    rows.push_back(Row("ST", 13, {831, 282, 103, 20}, "DCanvas$0", 0, 2,
                       Hidden(Text("楽譜\u3000演奏中  ! ! ", 14, false, 0xFF0080, 2))));

    // Transport buttons and their caption.
    const Design transport{.allowFocusRing = false};
    // Copies the shared design before setting the tooltip. It captures by reference, which is fine
    // because it is used only within this function.
    auto tip = [&](const char* text) { Design d = transport; d.tooltip = text; return d; };
    // The indexes run against the screen order: button 2 is leftmost at 825, button 1 stands at
    // 862 and button 0 is rightmost at 900.
    rows.push_back(Row("PlayCV", 2, {825, 324, 36, 36}, "", 0, 57, tip("音楽リストを再生"), RepeatButton));
    rows.push_back(Row("PlayCV", 1, {862, 324, 36, 36}, "", 0, 40, tip("再生停止"), StopButton));
    rows.push_back(Row("PlayCV", 0, {900, 324, 36, 36}, "", 0, 14, tip("楽譜を再生"), PlayButton));
    // One label captions the three buttons below it. The spaces inside the text place the words
    // over their buttons, so a change of font, size or button position needs new spacing.
    rows.push_back(Row("ST", 36, {824, 307, 120, 16}, "", 0, 148,
                       Text("繰り返し\u3000\u3000終了    再生", 12, true, 0x000000, 0)));

    // Volume and tempo.
    rows.push_back(Row("ST", 4, {788, 387, 30, 16}, "", 0, 141, Text("音量", 12, true, kPaleYellow, 0)));
    // Slider 0 is the volume, from 0 to 9 and starting at 5. The tempo slider is index 1, has the
    // range 0 to 15 and starts at 7.
    rows.push_back(Row("SL", 0, {825, 395, 140, 16}, "", 0, 8,
                       {.value = 5, .minimumValue = 0, .maximumValue = 9, .pageStep = 1, .tickMarkStyle = 2}));
    rows.push_back(Row("SpeakerCV", kSingle, {969, 385, 24, 24}, "", 0, 66,
                       {.lockLeft = true, .lockTop = true, .allowFocusRing = true}, Speaker0));
    rows.push_back(Row("ST", 3, {788, 408, 35, 16}, "", 0, 10, Text("テンポ", 12, true, kPaleYellow, 0)));
    rows.push_back(Row("SL", 1, {825, 415, 140, 16}, "", 0, 7,
                       {.value = 7, .minimumValue = 0, .maximumValue = 15, .pageStep = 1, .tickMarkStyle = 2}));
    // Starts empty and stands to the right of the tempo slider.
    rows.push_back(Row("ST", 25, {964, 408, 30, 16}, "", 0, 65, Text("", 12, true, kCyan, 2)));

    // Play/edit mode switch in a hidden group box.
    rows.push_back(Row("ST", 28, {160, 371, 40, 15}, "", 0, 72, Text("モード", 12, false, kPaleYellow, 2)));
    // Parent of the two radio buttons and their labels, which take tab stops 0 to 3 inside it. The
    // heading above belongs to the window instead, so it does not depend on the visibility of this
    // box.
    rows.push_back(Row("GB", 2, {164, 383, 74, 50}, "", 0, 11, {.visible = false, .caption = ""}));
    const Design mode{.fontName = "Osaka", .fontSize = 10, .caption = ""};
    // Two copies so that the values can differ: play starts selected and edit does not.
    Design play = mode, edit = mode;
    play.value = 1;
    edit.value = 0;
    rows.push_back(Row("RBT", 0, {170, 390, 20, 20}, "GB$2", 0, 1, play));
    rows.push_back(Row("ST", 8, {196, 392, 30, 15}, "GB$2", 0, 0, Text("演奏", 12, false, kPaleYellow, 0)));
    rows.push_back(Row("RBT", 1, {170, 409, 20, 20}, "GB$2", 0, 2, edit));
    rows.push_back(Row("ST", 9, {196, 411, 25, 14}, "GB$2", 0, 3, Text("編集", 12, false, kPaleYellow, 0)));

    // Instruments: family and instrument, each with a pop-up menu filled when it opens.
    rows.push_back(Row("ST", 1, {305, 372, 70, 13}, "", 0, 19, Text("楽器", 12, true, kPaleYellow, 0)));
    // Shared by the family and the instrument button. Menu style 1 is what distinguishes them from
    // the plain bevel buttons, which have 0.
    const Design instrument{.allowFocus = false, .fontName = "Osaka−等幅", .fontSize = 9, .bold = false,
                            .underline = false, .textColor = Rgb(0x000000), .captionAlignment = 0,
                            .captionPosition = 1, .captionDelta = 3, .iconAlignment = 0, .bevelStyle = 0,
                            .menuStyle = 1, .value = 0};
    Design family = instrument, member = instrument;
    family.caption = "ピアノ系";
    member.caption = "グランドピアノ";
    rows.push_back(Row("BBI0", kSingle, {307, 407, 70, 20}, "", 0, 15, family));
    // Starts at 376, while the family button ends at 307 + 70 = 377. The overlap of 1 goes to this
    // button, as it is created later.
    rows.push_back(Row("BBI1", kSingle, {376, 407, 143, 20}, "", 0, 16, member));

    // The on-screen piano.
    rows.push_back(Row("PianoCV", kSingle, {165, 447, 1191, 190}, "", 0, 13, {.allowFocusRing = true}, pianoB));

    // Timers: only the key polling runs from the start.
    const Design playback{.runMode = 0, .period = 0, .timerEnabled = true};
    rows.push_back(OffScreenRow("Ti2", kSingle, playback));
    // The one timer with run mode 2, and thus the one that is active from the start.
    rows.push_back(OffScreenRow("Ti0", kSingle, {.runMode = 2, .period = 0, .timerEnabled = true}));
    rows.push_back(OffScreenRow("Ti21", kSingle, playback));
    rows.push_back(OffScreenRow("Ti41", kSingle, playback));
    // Idle like the playback timers, but its period of 1500 is already set, so starting it needs
    // no further value.
    rows.push_back(OffScreenRow("DelayTimer", kSingle, {.runMode = 0, .period = 1500, .timerEnabled = true}));
    rows.push_back(OffScreenRow("Ti4", kSingle, playback));

    // Note players.
    rows.push_back(OffScreenRow("NP", 0, {.instrument = 1}));
    // Both players begin with the same instrument number.
    rows.push_back(OffScreenRow("NP", 1, {.instrument = 1}));

    // Score box: category buttons, each overlapping the one above, and the list.
    rows.push_back(Row("ST", 6, {1066, 32, 64, 16}, "", 0, 41, Text("ScoreBox", 12, false, kPaleYellow, 0)));
    const char* const categories[7] = {"00：クラッシック(バロック)",
                                       "01：クラッシック(古典派)",
                                       "02：クラッシック(ロマン派)",
                                       "03：クラシック(後期ロマン派/国民楽派)",
                                       "04：クラッシック(近代/現代)",
                                       "05：ポピュラー1",
                                       "06：ポピュラー2"};
    // The distances are 13 and, for the last two, 12, with a button height of 14; that is why
    // neighbours overlap by 1 or 2. The last button ends at 129 + 14 = 143, exactly where the list
    // begins.
    const int tops[7] = {53, 66, 79, 92, 105, 117, 129};
    for (int i = 0; i < 7; ++i) {
        // Button i gets tab stop 30 + i, directly after the list's 29, and the first category
        // starts pressed.
        rows.push_back(Row("MBB", i, {1014, tops[i], 160, 14}, "", 0, 30 + i,
                           {.allowFocus = false, .fontName = "Osaka", .fontSize = 9, .bold = false,
                            .underline = false, .textColor = Rgb(0x000000), .caption = categories[i],
                            .captionAlignment = 0, .captionPosition = 1, .captionDelta = 0,
                            .iconAlignment = 0, .bevelStyle = 0, .menuStyle = 0, .value = i == 0 ? 1 : 0}));
    }
    // The header text, the column count and the widths must agree on two columns: the tab
    // character separates the two headings, and 15% and 85% of 160 give 24 and 136.
    rows.push_back(Row("LB0", kSingle, {1014, 143, 160, 218}, "", 0, 29,
                       {.allowFocusRing = true, .transparent = true, .fontName = "Osaka", .fontSize = 9,
                        .bold = false, .hasBorder = true, .initialValue = "No\t曲名", .columnCount = 2,
                        .columnWidths = "15%,85%", .hasHeader = true, .headingIndex = -1,
                        .defaultRowHeight = -1, .gridLinesHorizontalStyle = 2, .gridLinesVerticalStyle = 0,
                        .dropIndicatorVisible = true, .allowAutoHideScrollbars = true,
                        .allowResizableColumns = false, .allowRowDragging = true, .allowRowReordering = true,
                        .allowExpandableRows = false, .requiresSelection = false, .rowSelectionType = 0}));
}

}  // namespace kv
