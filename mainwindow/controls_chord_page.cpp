// The chord page of the entry panel: root and type buttons, the chord display, the
// position group, the chord-input and convert buttons, the pattern picture and the
// chord-progression text.

#include "mainwindow/construction_rows.h"
#include "pictures/pictures.h"

namespace kv {

void AddChordPageRows(std::vector<ConstructionRow>& rows) {
    constexpr int kPage = 2;

    // Frame of the position group, shown by the delayed start.
    rows.push_back(Row("GB", 1, {49, 296, 45, 60}, "NPP", kPage, 61,
                       {.visible = false, .fontName = "Osaka", .fontSize = 10, .caption = ""}));

    // Roots: "C,C#,Db,D,D#,Eb,E,F,F#,Gb,G,G#,Ab,A,A#,Bb,B".
    struct Root {
        const char* caption;
        int left;
        double size;
        bool bold;
        int tab;
    };
    const Root roots[17] = {{"C", 173, 12, false, 59},  {"C#", 192, 12, false, 1}, {"Db", 211, 12, false, 2},
                            {"D", 230, 12, true, 3},    {"D#", 249, 11, false, 4}, {"Eb", 266, 12, false, 5},
                            {"E", 285, 12, true, 6},    {"F", 304, 12, true, 7},   {"F#", 323, 12, false, 8},
                            {"Gb", 342, 12, false, 9},  {"G", 359, 12, true, 10},  {"G#", 378, 11, false, 11},
                            {"Ab", 397, 11, false, 12}, {"A", 416, 12, true, 13},  {"A#", 435, 11, false, 14},
                            {"Bb", 454, 12, false, 15}, {"B", 473, 12, true, 16}};
    for (int i = 0; i < 17; ++i) {
        const Root& r = roots[i];
        rows.push_back(Row("CKBB", i, {r.left, 306, 20, 24}, "NPP", kPage, r.tab,
                           {.allowFocus = i == 0, .fontName = "Osaka", .fontSize = r.size, .bold = r.bold,
                            .underline = false, .caption = r.caption, .backgroundColor = Rgb(0x000000),
                            .hasBackgroundColor = false, .captionAlignment = 3,
                            .captionPosition = i == 1 ? 0 : 1, .captionDelta = 0, .iconAlignment = 0,
                            .bevelStyle = 0, .menuStyle = 0, .value = i == 0 ? 1 : 0}));
    }

    // Types, by chord-type code.
    struct Type {
        const char* caption;
        Rect rect;
        int tab;
    };
    const Type types[29] = {
        {"M", {173, 331, 20, 26}, 52},      {"m", {192, 331, 20, 26}, 17},      {"7", {211, 331, 20, 26}, 18},
        {"M7", {230, 331, 22, 14}, 19},     {"m7", {251, 331, 22, 14}, 20},     {"mM7", {272, 331, 26, 14}, 21},
        {"m7(-5)", {296, 331, 36, 14}, 22}, {"7(-5)", {331, 331, 28, 14}, 23},  {"7(+5)", {359, 331, 31, 14}, 24},
        {"6", {389, 331, 22, 14}, 25},      {"m6", {410, 331, 22, 14}, 26},     {"add9", {431, 331, 30, 14}, 27},
        {"madd9", {460, 331, 34, 14}, 28},  {"Sus4", {493, 331, 28, 14}, 29},   {"7sus4", {520, 331, 31, 14}, 30},
        {"aug", {550, 331, 24, 14}, 31},    {"dim", {573, 331, 25, 14}, 32},    {"dim7", {230, 344, 28, 13}, 33},
        {"7(9)", {257, 344, 26, 13}, 34},   {"7(-9)", {281, 344, 28, 13}, 35},  {"7(+9)", {308, 344, 31, 13}, 36},
        {"M7(9)", {338, 344, 33, 13}, 37},  {"m7(9)", {370, 344, 33, 13}, 38},  {"6(9)", {402, 344, 26, 13}, 39},
        {"m6(9)", {427, 344, 34, 13}, 40},  {"m7(11)", {460, 344, 39, 13}, 41}, {"7(+11)", {498, 344, 37, 13}, 42},
        {"7(13)", {534, 344, 31, 13}, 43},  {"7(-13)", {564, 344, 34, 13}, 44}};
    for (int i = 0; i < 29; ++i) {
        rows.push_back(Row("CTBB", i, types[i].rect, "NPP", kPage, types[i].tab,
                           {.allowFocus = false, .fontName = "Osaka", .fontSize = 9, .bold = true,
                            .underline = false, .caption = types[i].caption,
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

    const Design button{.allowFocus = false, .fontName = "Osaka", .fontSize = 12, .underline = false,
                        .backgroundColor = Rgb(0x000000), .hasBackgroundColor = false,
                        .captionAlignment = 3, .captionPosition = 1, .captionDelta = 0,
                        .iconAlignment = 0, .menuStyle = 0, .value = 0};
    Design input = button;
    input.bold = true;
    input.caption = "コード入力";
    input.bevelStyle = 0;
    rows.push_back(Row("CIBB", kSingle, {498, 307, 100, 20}, "NPP", kPage, 46, input));
    Design convert = button;
    convert.bold = false;
    convert.caption = "コードを楽譜に変換";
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
    const Display display[4] = {{{93, 311, 24, 20}, "C", 2, 18, true, 0xFF00FF},
                                {{118, 324, 45, 16}, "", 0, 14, true, 0x00FEFF},
                                {{127, 310, 40, 16}, "", 2, 12, true, 0x00FEFF},
                                {{76, 340, 95, 16}, "C E G", 2, 10, false, 0xFEFE03}};
    for (int i = 0; i < 4; ++i) {
        const Display& s = display[i];
        rows.push_back(Row("CST", i, s.rect, "NPP", kPage, 47 + i,
                           {.fontName = "Osaka", .fontSize = s.size, .bold = s.bold, .text = s.text,
                            .textColor = Rgb(s.color), .textAlignment = s.alignment, .multiline = false}));
    }

    // Position group: high, middle, low; the label's letters stand one above the other.
    const Rect positions[3] = {{54, 299, 20, 20}, {54, 317, 20, 20}, {53, 337, 20, 20}};
    for (int i = 0; i < 3; ++i) {
        rows.push_back(Row("RBC", i, positions[i], "NPP", kPage, 56 + i,
                           {.fontName = "Osaka", .fontSize = 9, .bold = false, .caption = "",
                            .value = i == 1 ? 1 : 0}));
    }
    rows.push_back(Row("ST", 12, {77, 298, 17, 58}, "NPP", kPage, 53,
                       {.fontName = "Osaka", .fontSize = 14, .bold = true, .text = "HML",
                        .textColor = Rgb(0xFFFF00), .textAlignment = 0, .multiline = true}));

    // Chord-progression text with its title.
    rows.push_back(Row("ST", 16, {59, 281, 55, 14}, "NPP", kPage, 55,
                       {.fontName = "Osaka", .fontSize = 12, .bold = true, .text = "コード進行",
                        .textColor = Rgb(0x000000), .textAlignment = 0, .multiline = false}));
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
