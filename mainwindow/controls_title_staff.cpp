// The title strip, the staff area, the bottom strip and the hidden data labels below the
// window's visible part.

#include "mainwindow/construction_rows.h"
#include "mainwindow/hidden_data.h"
#include "pictures/pictures.h"

namespace kv {

namespace {

// Collects the rows for the strip at the top, the staff, the strip at the bottom and a set of
// invisible labels that hold data. Two local helpers supply the label designs, one for visible
// text and one for data. Most rows belong to the window, while the parts of the staff head, the
// template note and the stage label name another control as parent. Such children count their tab
// stops from 0 again but keep window coordinates.
constexpr uint32_t kCyan = 0x00FFFF;

// Fixes font, single line and no selection for the labels, so callers vary just text, size,
// weight, colour and alignment. The unnamed namespace keeps it apart from helpers of the same name
// elsewhere.
Design Text(const char* text, double size, bool bold, uint32_t color, int alignment) {
    return {.fontName = "Osaka", .fontSize = size, .bold = bold, .text = text, .textColor = Rgb(color),
            .textAlignment = alignment, .multiline = false, .selectable = false};
}

// Hidden, disabled data labels.
Design DataLabel(const std::string& text) {
    // Neither visible nor enabled: the label serves as a store for its text, and font and colour
    // have no effect on screen.
    return {.visible = false, .enabled = false, .fontName = "Osaka", .fontSize = 7, .bold = false,
            .text = text, .textColor = Rgb(0x000000), .textAlignment = 0, .multiline = true,
            .selectable = false};
}

}  // namespace

// Appends rows for each area in turn. The rectangles of the staff area fit together, so a moved
// edge usually affects a neighbour.
void AddTitleStaffRows(std::vector<ConstructionRow>& rows) {
    // Title strip.
    rows.push_back(Row("SystemCV", 0, {21, 8, 18, 24}, "", 0, 60, {}, rButton));
    rows.push_back(Row("SystemCV", 1, {39, 8, 18, 24}, "", 0, 61, {}, yButton));
    rows.push_back(Row("SystemCV", 2, {57, 8, 18, 24}, "", 0, 62, {}, gButton));
    rows.push_back(Row("ST", 20, {596, 2, 124, 20}, "", 0, 63, Text("Kalvendora", 14, true, kCyan, 2)));
    rows.push_back(Row("ST", 0, {60, 28, 30, 16}, "", 0, 18, Text("曲名", 12, false, 0xFFFF66, 0)));
    rows.push_back(Row("EF", 0, {90, 25, 275, 26}, "", 0, 67));
    rows.push_back(Row("EF", 1, {389, 27, 594, 20}, "", 0, 43));

    // Staff area: the staff head and its children, the staff with the template note, the
    // scroll bar and the repeat marker.
    const Design focusRing{.allowFocusRing = true};
    rows.push_back(Row("HMCV", kSingle, {45, 60, 76, 198}, "", 0, 150, focusRing, Sheet));
    // The five children of the staff head take tab stops 0 to 4 in their creation order.
    rows.push_back(Row("ST", 5, {75, 88, 31, 16}, "HMCV", 0, 0, Text("110", 14, false, kCyan, 0)));
    rows.push_back(Row("KCV", kSingle, {87, 122, 30, 76}, "HMCV", 0, 1, {}, S0));
    rows.push_back(Row("TCV", kSingle, {74, 131, 12, 61}, "HMCV", 0, 2, focusRing, T4));
    rows.push_back(Row("ST", 11, {47, 64, 68, 20}, "HMCV", 0, 3, Text("Moderato", 14, true, kCyan, 2)));
    rows.push_back(Row("PCV", kSingle, {55, 89, 18, 18}, "HMCV", 0, 4, {}, Te));
    // Meets its neighbours exactly: the right edge 120 + 868 = 988 is where the repeat marker
    // starts, and the lower edge 60 + 188 = 248 is the top of the scroll bar.
    rows.push_back(Row("MCV", kSingle, {120, 60, 868, 188}, "", 0, 151,
                       {.allowFocusRing = true, .allowTabs = true}, Sheet1));
    // Starts at the same corner as the staff, its parent, and is hidden.
    rows.push_back(Row("ICV", 0, {120, 60, 15, 35}, "MCV", 0, 0,
                       {.visible = false, .enabled = true, .allowFocus = true, .allowFocusRing = true,
                        .allowTabs = false, .transparent = true, .doubleBuffer = false}));
    // The steps fit the range: 9504 is 66 line steps of 144 or 33 page steps of 288. A new maximum
    // should stay a multiple of both.
    rows.push_back(Row("MSB", kSingle, {120, 248, 870, 10}, "", 0, 152,
                       {.allowFocus = true, .transparent = false, .value = 0, .minimumValue = 0,
                        .maximumValue = 9504, .lineStep = 144, .pageStep = 288, .allowLiveScrolling = true}));
    rows.push_back(Row("RMCV", kSingle, {988, 60, 10, 198}, "", 0, 153, focusRing, Repeat));

    // Bottom strip.
    rows.push_back(Row("BCV", kSingle, {1413, 567, 54, 54}, "", 0, 147,
                       {.lockLeft = true, .lockTop = true, .allowFocusRing = true}, PianoIcon0));
    rows.push_back(Row("DCanvas", 2, {592, 645, 250, 20}, "", 0, 149,
                       {.lockLeft = true, .lockTop = true, .allowFocusRing = true}, Display3));
    // A parent that has an index is written as name, dollar sign and index. The label covers the
    // whole of its canvas, with the same rectangle.
    rows.push_back(Row("ST", 26, {592, 645, 250, 20}, "DCanvas$2", 0, 0, Text("ステージ", 14, true, kCyan, 2)));

    // Hidden data labels below the window's bottom edge.
    rows.push_back(Row("Data0", kSingle, {90, 717, 500, 20}, "", 0, 26, DataLabel(Data0Text())));
    const int lefts[8] = {87, 90, 90, 602, 106, 596, 602, 602};
    const int tops[8] = {704, 747, 775, 704, 725, 747, 725, 764};
    for (int k = 0; k < 8; ++k) {
        // Label 0 is created after the other seven and gets 73; labels 1 to 7 follow one another
        // from 46 to 52.
        const int tab = k == 0 ? 73 : 45 + k;
        rows.push_back(Row("CordData", k, {lefts[k], tops[k], 500, 20}, "", 0, tab, DataLabel(CordDataText(k))));
    }
}

}  // namespace kv
