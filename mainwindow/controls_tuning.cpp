// The tuning panel: key and tuning names, the tuning popup, the twelve-row table of
// ratios, frequencies, cents and cent offsets, and the button that builds a tuning.

#include "mainwindow/construction_rows.h"
#include "pictures/pictures.h"

namespace kv {

namespace {

// Lays out the panel around a table of twelve rows, one per pitch class, with C at the bottom and
// B at the top. Four columns of read-only fields and one of hidden sliders use the same index, so
// index i in each column refers to the same pitch. Vertical places come from a formula for the
// fields and from a table for the sliders. Tab stops are computed to follow the creation lists,
// which do not run upwards everywhere.
constexpr uint32_t kPaleYellow = 0xFFFF66;

// Row i (pitch class i from C) lies at 338 − 20 i; its slider somewhat lower.
int RowTop(int i) { return 338 - 20 * i; }
// Kept as a table because the offset from the row top varies between 9 and 12: row 0 has 349
// against 338, row 2 has 310 against 298.
constexpr int kSliderTop[12] = {349, 329, 310, 289, 268, 249, 228, 208, 187, 167, 147, 127};

// The A row's frequency is magenta, which reads on no light ground: its field is dark.
Design Field(bool a440 = false) {
    // Read-only, so values reach these fields from code and not by typing. The flag changes
    // weight, text colour and ground together.
    return {.fontName = "System", .fontSize = 0, .bold = a440, .text = "",
            .textColor = Rgb(a440 ? 0xFF00FF : 0x000000), .textAlignment = 2, .hasBorder = true,
            .backgroundColor = Rgb(a440 ? 0x1E1E2A : 0xFFFFFF), .readOnly = true};
}

}  // namespace

// Appends the headings and the popup first, then the table column by column.
void AddTuningRows(std::vector<ConstructionRow>& rows) {
    rows.push_back(Row("DCanvas", 1, {1182, 29, 310, 20}, "", 0, 71,
                       {.lockLeft = true, .lockTop = true, .allowFocusRing = true}, Display2));
    rows.push_back(Row("ST", 34, {1191, 28, 120, 20}, "DCanvas$1", 0, 0,
                       {.fontName = "Osaka", .fontSize = 12, .bold = true, .text = "ハ長調/イ短調",
                        .textColor = Rgb(0x00FFFF), .textAlignment = 2}));
    rows.push_back(Row("ST", 30, {1208, 56, 75, 16}, "", 0, 74,
                       {.fontName = "Osaka", .fontSize = 12, .bold = true, .text = "音律の選択",
                        .textColor = Rgb(kPaleYellow), .textAlignment = 2}));
    // The carriage returns separate eight entries, and row 0, the first, is selected at the start.
    // Their order fixes the row indexes.
    rows.push_back(Row("PMS", kSingle, {1291, 47, 170, 27}, "", 0, 75,
                       {.tabStop = false, .transparent = false, .fontName = "System", .fontSize = 0,
                        .bold = false,
                        .initialValue = "平均律音律\rピタゴラス音律\r純正律音律\rミーントーン音律\r"
                                        "ヴェルクマイスター音律\rキルンベルガー音律\r"
                                        "ヴァロッティ&ヤング音律\r倍音律音律",
                        .selectedRowIndex = 0}));
    // A single label heads five columns, with spaces as the only alignment, so it depends on font,
    // size and column positions.
    rows.push_back(Row("ST", 32, {1207, 97, 285, 20}, "", 0, 78,
                       {.fontName = "Osaka", .fontSize = 12, .bold = false,
                        .text = "周波数比率     周波数\u3000  セント値 セント差  セント値変更",
                        .textColor = Rgb(kPaleYellow), .textAlignment = 0}));
    // Twelve lines from B down to C, in the reverse of the index order; the A line is third from
    // the top, as is row 9.
    rows.push_back(Row("ST", 33, {1181, 116, 24, 270}, "", 0, 79,
                       {.fontName = "Osaka", .fontSize = 16, .bold = true,
                        .text = "B：\r  ：\rA：\r  ：\rG：\r  ：\rF：\rE：\r  ：\rD：\r  ：\rC：\r",
                        .textColor = Rgb(kPaleYellow), .textAlignment = 3, .multiline = true}));
    rows.push_back(Row("PBS", kSingle, {1270, 364, 80, 16}, "", 0, 80,
                       {.tabStop = false, .transparent = false, .fontName = "System", .fontSize = 0,
                        .bold = false, .caption = "音律作成", .macButtonStyle = 0, .cancel = false,
                        .isDefault = false}));

    for (int i = 0; i < 12; ++i) {
        // Centred on 0 with 50 to either side. Row 11 has a page step of 10, the others 1.
        rows.push_back(Row("SLN", i, {1414, kSliderTop[i], 70, 16}, "", 0, 81 + i,
                           {.visible = false, .value = 0, .minimumValue = -50, .maximumValue = 50,
                            .pageStep = i == 11 ? 10 : 1, .tickMarkStyle = 0}));
    }
    // The columns touch: this one starts at 1376, where the next one to the left ends, 1333 + 43.
    for (int i = 0; i < 12; ++i) rows.push_back(Row("EFN", i, {1376, RowTop(i), 33, 20}, "", 0, 93 + i, Field()));
    for (int i = 0; i < 12; ++i) rows.push_back(Row("EFS", i, {1333, RowTop(i), 43, 20}, "", 0, 105 + i, Field()));
    // Focus order follows the creation order: 2 … 11, then 1, 0.
    for (int i = 0; i < 12; ++i) {
        // Rows 2 to 11 get 117 to 126, row 1 gets 127 and row 0 gets 128.
        const int tab = i >= 2 ? 115 + i : 128 - i;
        // Index 9 is A counted from C, the row with the special colours, at top 338 - 180 = 158.
        rows.push_back(Row("EFF", i, {1270, RowTop(i), 63, 20}, "", 0, tab, Field(i == 9)));
    }
    // 0, then 7 … 11, then 6 … 1.
    for (int i = 0; i < 12; ++i) {
        // Row 0 gets 129, rows 7 to 11 get 130 to 134, and rows 6 down to 1 get 135 to 140.
        const int tab = i == 0 ? 129 : (i >= 7 ? 123 + i : 141 - i);
        rows.push_back(Row("EFR", i, {1207, RowTop(i), 63, 20}, "", 0, tab, Field()));
    }

    // Lies over the canvas at the top but belongs to the window; being created later keeps it in
    // front.
    rows.push_back(Row("ST", 35, {1303, 27, 170, 20}, "", 0, 146,
                       {.fontName = "Osaka", .fontSize = 14, .bold = true, .text = "",
                        .textColor = Rgb(0x00FFFF), .textAlignment = 2}));
}

}  // namespace kv
