// The built window region by region: a sample of members of each region with its place,
// size, text, parent, page and focus place; the looks that tell members apart; the entry
// panel's page switch; the two radio groups of the panel; the inert repeat marker.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/mw.h"
#include "tests/window_fixture.h"
#include "mainwindow/mw_members.h"
#include "platform/bevel_button.h"
#include "platform/canvas.h"
#include "platform/group_box.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/menu.h"
#include "platform/page_panel.h"
#include "platform/popup_menu.h"
#include "platform/push_button.h"
#include "platform/radio_button.h"
#include "platform/text_area.h"
#include "platform/text_field.h"

namespace kv {
namespace {

// Marks a table row whose member stands alone instead of in a control array. Zero cannot serve as
// the mark, because it is a real index, as in NBB 0.
constexpr int64_t kNone = plat::Control::kSingleIndex;

// A window built as the framework builds it, before any Open event.
class Regions : public BuiltWindowTest<Regions> {};

// Builds the label that failure messages carry: "ST" with 10 gives "ST(10)", and "NPP" with kNone
// gives plain "NPP".
std::string Str(const std::string& name, int64_t index) {
    return index == kNone ? name : name + "(" + std::to_string(index) + ")";
}

// The text a member shows: a label's or field's text, a button's or frame's caption, a
// canvas's help tag.
std::string Shown(plat::Control& c) {
    // The casts run in order and the first that fits decides the text. A control that fits none of
    // them, such as a canvas, slider, list box or popup menu, falls through to its help tag. An
    // empty string in a row for the popup PMS therefore speaks of its help tag and not of its
    // entries.
    if (auto* l = dynamic_cast<plat::Label*>(&c)) return l->Text();
    if (auto* b = dynamic_cast<plat::BevelButton*>(&c)) return b->Caption();
    if (auto* g = dynamic_cast<plat::GroupBox*>(&c)) return g->Caption();
    if (auto* r = dynamic_cast<plat::RadioButton*>(&c)) return r->Caption();
    if (auto* p = dynamic_cast<plat::PushButton*>(&c)) return p->Caption();
    if (auto* f = dynamic_cast<plat::TextField*>(&c)) return f->Text();
    if (auto* a = dynamic_cast<plat::TextArea*>(&c)) return a->Text();
    return c.HelpTag();
}

// The parent as the design names it: "" the window, "NPP", "DCanvas$0".
std::string ParentName(const plat::Control& c) {
    // A null parent means the member sits directly on the window. An array parent is written with
    // "$" before its index, so DCanvas 0 reads "DCanvas$0", unlike the "(0)" form that Str gives
    // to messages.
    const plat::Control* p = c.Parent();
    if (!p) return "";
    return p->Index == kNone ? p->Name : p->Name + "$" + std::to_string(p->Index);
}

// One expected row of a table. Positions of nested members count from the same origin as those of
// their parents: DCanvas 0 is at 811, 277 and its label ST 17 at 824, 282, not at 13, 5. Focus
// places start again inside a parent, and on each page of the entry panel, so the same number may
// stand in several rows.
struct Place {
    const char* name;
    int64_t index;
    int left, top, width, height;
    const char* parent;
    int page;  // of the entry panel, from 1; 0 none
    int tab;
    const char* shown;
};

// Looks up each row's member and compares its place, parent, page, focus place and text. A missing
// member ends this function at once, so the later rows of that table go unchecked, but the calling
// test goes on after the call. A wrong value is reported and the checking continues.
void CheckPlaces(MW& w, const std::vector<Place>& places) {
    for (const Place& p : places) {
        const std::string self = Str(p.name, p.index);
        // Array members are found by name and index together, single ones by name alone, so a row
        // with the wrong kind of index asks the wrong lookup.
        plat::Control* c = p.index == kNone ? w.ControlByName(p.name) : w.ControlByNameIndex(p.name, p.index);
        ASSERT_NE(c, nullptr) << self;
        EXPECT_EQ(c->Left(), p.left) << self;
        EXPECT_EQ(c->Top(), p.top) << self;
        EXPECT_EQ(c->Width(), p.width) << self;
        EXPECT_EQ(c->Height(), p.height) << self;
        EXPECT_EQ(ParentName(*c), p.parent) << self;
        // PanelIndex counts from 0 and the table from 1, so a member with index 0 is expected as
        // page 1. It is asked only of direct children of NPP; for other parents the left side is a
        // plain 0, and their rows must say 0. The std::string wrapper makes the comparison go by
        // characters, since two char pointers would compare as addresses.
        EXPECT_EQ(std::string(p.parent) == "NPP" ? c->PanelIndex() + 1 : 0, p.page) << self;
        EXPECT_EQ(c->TabIndex, p.tab) << self;
        EXPECT_EQ(Shown(*c), p.shown) << self;
    }
}

// The sampled VBB rows fit a grid of three columns, each cell 32 wide and 18 high, from 126, 299.
// Index 7 falls in row 2, column 1, which gives left 126 + 32 = 158 and top 299 + 36 = 335. Focus
// places need not follow the index: RBN 0 has 46 and RBN 2 has 45.
TEST_F(Regions, EntryPanelAndNotePage) {
    CheckPlaces(w(), {
        {"ChangeBB", 0, 726, 273, 16, 28, "", 0, 1, "N"},
        {"ChangeBB", 1, 726, 301, 16, 28, "", 0, 2, "C"},
        {"NPP", kNone, 41, 274, 688, 90, "", 0, 3, ""},
        {"NBB", 0, 241, 300, 24, 26, "NPP", 1, 0, ""},
        {"NBB", 9, 417, 300, 16, 26, "NPP", 1, 9, ""},
        {"NBB", 27, 449, 326, 24, 26, "NPP", 1, 27, ""},
        {"NBB", 31, 529, 326, 24, 26, "NPP", 1, 31, ""},
        {"VBB", 0, 126, 299, 32, 18, "NPP", 1, 32, "ppp/3"},
        {"VBB", 5, 190, 317, 32, 18, "NPP", 1, 37, "mf/A"},
        {"VBB", 7, 158, 335, 32, 18, "NPP", 1, 39, "ff/D"},
        {"RBN", 0, 56, 296, 20, 20, "NPP", 1, 46, ""},
        {"RBN", 2, 56, 333, 20, 20, "NPP", 1, 45, ""},
        {"ST", 10, 76, 300, 50, 19, "NPP", 1, 41, "スタカート"},
        {"ST", 22, 76, 337, 50, 19, "NPP", 1, 50, "レガート"},
        {"GB", 0, 53, 291, 65, 65, "NPP", 1, 53, ""},
        {"ST", 23, 150, 280, 50, 15, "NPP", 1, 51, "強弱"},
        {"ST", 24, 380, 281, 50, 15, "NPP", 1, 52, "音符"},
        {"ST", 37, 590, 286, 99, 18, "NPP", 1, 58, "MIDI作成と再生"},
        {"PlayCV", 3, 567, 314, 36, 36, "NPP", 1, 54, "MIDI作成"},
        {"PlayCV", 5, 638, 314, 36, 36, "NPP", 1, 56, "MIDIをAIFFに変更"},
        {"PlayCV", 6, 674, 314, 36, 36, "NPP", 1, 57, "AIFFを再生"},
    });
}

// Focus places here repeat numbers used on the note page, for instance 51 for both MCBB and ST 23,
// because the two pages count separately. Within an array they can also break step with the index:
// CKBB 4 has place 4, yet CKBB 0 has 59.
TEST_F(Regions, ChordPage) {
    CheckPlaces(w(), {
        {"GB", 1, 49, 296, 45, 60, "NPP", 2, 61, ""},
        {"CKBB", 0, 173, 306, 20, 24, "NPP", 2, 59, "C"},
        {"CKBB", 4, 249, 306, 20, 24, "NPP", 2, 4, "D#"},
        {"CKBB", 10, 359, 306, 20, 24, "NPP", 2, 10, "G"},
        {"CKBB", 16, 473, 306, 20, 24, "NPP", 2, 16, "B"},
        {"CTBB", 0, 173, 331, 20, 26, "NPP", 2, 52, "M"},
        {"CTBB", 13, 493, 331, 28, 14, "NPP", 2, 29, "Sus4"},
        {"CTBB", 18, 257, 344, 26, 13, "NPP", 2, 34, "7(9)"},
        {"CTBB", 25, 460, 344, 39, 13, "NPP", 2, 41, "m7(11)"},
        {"CST", 0, 93, 311, 24, 20, "NPP", 2, 47, "C"},
        {"CST", 2, 127, 310, 40, 16, "NPP", 2, 49, ""},
        {"CST", 3, 76, 340, 95, 16, "NPP", 2, 50, "C E G"},
        {"RBC", 2, 53, 337, 20, 20, "NPP", 2, 58, ""},
        {"ST", 12, 77, 298, 17, 58, "NPP", 2, 53, "HML"},
        {"CIBB", kNone, 498, 307, 100, 20, "NPP", 2, 46, "コード入力"},
        {"PatCV", kNone, 611, 310, 105, 52, "NPP", 2, 45, ""},
        {"ST", 27, 615, 296, 100, 16, "NPP", 2, 60, "テンポ"},
        {"ST", 16, 59, 281, 55, 14, "NPP", 2, 55, "コード進行"},
        {"EFC", kNone, 118, 280, 480, 18, "NPP", 2, 54, ""},
        {"MCBB", kNone, 611, 280, 105, 18, "NPP", 2, 51, "コードを楽譜に変換"},
    });
}

TEST_F(Regions, TransportSoundModeInstrumentsPianoAndScoreBox) {
    CheckPlaces(w(), {
        {"DCanvas", 0, 811, 277, 140, 30, "", 0, 64, ""},
        {"ST", 17, 824, 282, 110, 20, "DCanvas$0", 0, 0, "楽譜読み込み中"},
        {"ST", 7, 831, 282, 100, 20, "DCanvas$0", 0, 1, "Midi 再生中  ! ! "},
        {"ST", 13, 831, 282, 103, 20, "DCanvas$0", 0, 2, "楽譜\u3000演奏中  ! ! "},
        {"PlayCV", 2, 825, 324, 36, 36, "", 0, 57, "音楽リストを再生"},
        {"PlayCV", 1, 862, 324, 36, 36, "", 0, 40, "再生停止"},
        {"PlayCV", 0, 900, 324, 36, 36, "", 0, 14, "楽譜を再生"},
        {"ST", 36, 824, 307, 120, 16, "", 0, 148, "繰り返し\u3000\u3000終了    再生"},
        {"ST", 4, 788, 387, 30, 16, "", 0, 141, "音量"},
        {"SL", 0, 825, 395, 140, 16, "", 0, 8, ""},
        {"SpeakerCV", kNone, 969, 385, 24, 24, "", 0, 66, ""},
        {"ST", 3, 788, 408, 35, 16, "", 0, 10, "テンポ"},
        {"SL", 1, 825, 415, 140, 16, "", 0, 7, ""},
        {"ST", 25, 964, 408, 30, 16, "", 0, 65, ""},
        {"ST", 28, 160, 371, 40, 15, "", 0, 72, "モード"},
        {"GB", 2, 164, 383, 74, 50, "", 0, 11, ""},
        {"RBT", 0, 170, 390, 20, 20, "GB$2", 0, 1, ""},
        {"ST", 8, 196, 392, 30, 15, "GB$2", 0, 0, "演奏"},
        {"RBT", 1, 170, 409, 20, 20, "GB$2", 0, 2, ""},
        {"ST", 9, 196, 411, 25, 14, "GB$2", 0, 3, "編集"},
        {"ST", 1, 305, 372, 70, 13, "", 0, 19, "楽器"},
        {"BBI0", kNone, 307, 407, 70, 20, "", 0, 15, "ピアノ系"},
        {"BBI1", kNone, 376, 407, 143, 20, "", 0, 16, "グランドピアノ"},
        {"PianoCV", kNone, 165, 447, 1191, 190, "", 0, 13, ""},
        {"ST", 6, 1066, 32, 64, 16, "", 0, 41, "ScoreBox"},
        {"MBB", 0, 1014, 53, 160, 14, "", 0, 30, "00：クラッシック(バロック)"},
        {"MBB", 3, 1014, 92, 160, 14, "", 0, 33, "03：クラシック(後期ロマン派/国民楽派)"},
        {"MBB", 4, 1014, 105, 160, 14, "", 0, 34, "04：クラッシック(近代/現代)"},
        {"MBB", 5, 1014, 117, 160, 14, "", 0, 35, "05：ポピュラー1"},
        {"MBB", 6, 1014, 129, 160, 14, "", 0, 36, "06：ポピュラー2"},
        {"LB0", kNone, 1014, 143, 160, 218, "", 0, 29, ""},
    });
}

// The fields stand 20 apart, with index 0 at the bottom: EFR 6 is at 338 - 6 * 20 = 218. The
// sliders keep their own spacing; SLN 2 is 39 above SLN 0, not 40. The \r characters in the text
// of ST 33 are its line breaks and take part in the comparison.
TEST_F(Regions, TuningPanel) {
    CheckPlaces(w(), {
        {"DCanvas", 1, 1182, 29, 310, 20, "", 0, 71, ""},
        {"ST", 34, 1191, 28, 120, 20, "DCanvas$1", 0, 0, "ハ長調/イ短調"},
        {"ST", 35, 1303, 27, 170, 20, "", 0, 146, ""},
        {"ST", 30, 1208, 56, 75, 16, "", 0, 74, "音律の選択"},
        {"PMS", kNone, 1291, 47, 170, 27, "", 0, 75, ""},
        {"ST", 32, 1207, 97, 285, 20, "", 0, 78,
         "周波数比率     周波数\u3000  セント値 セント差  セント値変更"},
        {"ST", 33, 1181, 116, 24, 270, "", 0, 79,
         "B：\r  ：\rA：\r  ：\rG：\r  ：\rF：\rE：\r  ：\rD：\r  ：\rC：\r"},
        {"PBS", kNone, 1270, 364, 80, 16, "", 0, 80, "音律作成"},
        {"EFR", 0, 1207, 338, 63, 20, "", 0, 129, ""},
        {"EFR", 6, 1207, 218, 63, 20, "", 0, 135, ""},
        {"EFR", 11, 1207, 118, 63, 20, "", 0, 134, ""},
        {"EFF", 1, 1270, 318, 63, 20, "", 0, 127, ""},
        {"EFF", 9, 1270, 158, 63, 20, "", 0, 124, ""},
        {"EFS", 4, 1333, 258, 43, 20, "", 0, 109, ""},
        {"EFN", 10, 1376, 138, 33, 20, "", 0, 103, ""},
        {"SLN", 0, 1414, 349, 70, 16, "", 0, 81, ""},
        {"SLN", 2, 1414, 310, 70, 16, "", 0, 83, ""},
        {"SLN", 7, 1414, 208, 70, 16, "", 0, 88, ""},
        {"SLN", 11, 1414, 127, 70, 16, "", 0, 92, ""},
    });
}

// Several of these members share edges, so moving one usually means changing the rows of its
// neighbours. MCV ends at 120 + 868 = 988, where RMCV begins, and at 60 + 188 = 248, where MSB
// begins. ICV starts on the top left corner of its parent MCV.
TEST_F(Regions, TitleStripStaffAreaBottomAndHiddenLabels) {
    CheckPlaces(w(), {
        {"SystemCV", 0, 21, 8, 18, 24, "", 0, 60, ""},
        {"SystemCV", 2, 57, 8, 18, 24, "", 0, 62, ""},
        {"ST", 20, 596, 2, 124, 20, "", 0, 63, "Kalvendora"},
        {"ST", 0, 60, 28, 30, 16, "", 0, 18, "曲名"},
        {"EF", 0, 90, 25, 275, 26, "", 0, 67, ""},
        {"EF", 1, 389, 27, 594, 20, "", 0, 43, ""},
        {"HMCV", kNone, 45, 60, 76, 198, "", 0, 150, ""},
        {"ST", 11, 47, 64, 68, 20, "HMCV", 0, 3, "Moderato"},
        {"ST", 5, 75, 88, 31, 16, "HMCV", 0, 0, "110"},
        {"PCV", kNone, 55, 89, 18, 18, "HMCV", 0, 4, ""},
        {"TCV", kNone, 74, 131, 12, 61, "HMCV", 0, 2, ""},
        {"KCV", kNone, 87, 122, 30, 76, "HMCV", 0, 1, ""},
        {"MCV", kNone, 120, 60, 868, 188, "", 0, 151, ""},
        {"ICV", 0, 120, 60, 15, 35, "MCV", 0, 0, ""},
        {"MSB", kNone, 120, 248, 870, 10, "", 0, 152, ""},
        {"RMCV", kNone, 988, 60, 10, 198, "", 0, 153, ""},
        {"BCV", kNone, 1413, 567, 54, 54, "", 0, 147, ""},
        {"DCanvas", 2, 592, 645, 250, 20, "", 0, 149, ""},
        {"ST", 26, 592, 645, 250, 20, "DCanvas$2", 0, 0, "ステージ"},
    });
    // The data labels lie below the window's bottom edge at 670.
    const struct {
        // Holds just what differs between the labels; their common size, font size and
        // switched-off state are checked as constants in the loop.
        const char* name;
        int64_t index;
        int left, top, tab;
    } hidden[] = {{"Data0", kNone, 90, 717, 26},    {"CordData", 0, 87, 704, 73},  {"CordData", 1, 90, 747, 46},
                  {"CordData", 2, 90, 775, 47},     {"CordData", 3, 602, 704, 48}, {"CordData", 4, 106, 725, 49},
                  {"CordData", 5, 596, 747, 50},    {"CordData", 6, 602, 725, 51}, {"CordData", 7, 602, 764, 52}};
    for (const auto& h : hidden) {
        const std::string self = Str(h.name, h.index);
        // The cast gives null both when the lookup finds nothing and when the member found is no
        // label, so the assertion below catches either case before the pointer is used.
        auto* label = dynamic_cast<plat::Label*>(h.index == kNone ? w().ControlByName(h.name)
                                                                  : w().ControlByNameIndex(h.name, h.index));
        ASSERT_NE(label, nullptr) << self;
        EXPECT_EQ(label->Left(), h.left) << self;
        EXPECT_EQ(label->Top(), h.top) << self;
        EXPECT_EQ(label->Width(), 500) << self;
        EXPECT_EQ(label->Height(), 20) << self;
        EXPECT_EQ(label->TabIndex, h.tab) << self;
        EXPECT_FALSE(label->Visible()) << self;
        EXPECT_FALSE(label->Enabled()) << self;
        EXPECT_TRUE(label->Multiline()) << self;
        EXPECT_EQ(label->FontSize(), 7) << self;
        // Guards the table as well as the window. The highest label is at 704 now, and if a row
        // and its member were both moved to 660, the check of Top would pass and this one would
        // fail.
        EXPECT_GT(label->Top(), 670) << self;
    }
}

// Font, size, boldness, colour and alignment of labels, where members of one array differ.
TEST_F(Regions, LabelLooks) {
    // Index is that of the ST array. Colours are red, green and blue, and alignment is the bare
    // number the label reports, so both must match exactly.
    const struct {
        int64_t index;
        double size;
        bool bold;
        plat::Color color;
        int alignment;
    } cases[] = {
        {10, 9, true, {0, 0, 0}, 0},          {23, 12, true, {0, 0, 0}, 2},          {12, 14, true, {255, 255, 0}, 0},
        {16, 12, true, {0, 0, 0}, 0},         {17, 14, false, {0, 255, 255}, 2},     {7, 16, false, {0, 255, 255}, 2},
        {13, 14, false, {255, 0, 128}, 2},    {36, 12, true, {0, 0, 0}, 0},          {4, 12, true, {255, 255, 102}, 0},
        {25, 12, true, {0, 255, 255}, 2},     {28, 12, false, {255, 255, 102}, 2},   {6, 12, false, {255, 255, 102}, 0},
        {34, 12, true, {0, 255, 255}, 2},     {35, 14, true, {0, 255, 255}, 2},      {32, 12, false, {255, 255, 102}, 0},
        {33, 16, true, {255, 255, 102}, 3},   {20, 14, true, {0, 255, 255}, 2},      {0, 12, false, {255, 255, 102}, 0},
        {5, 14, false, {0, 255, 255}, 0},     {11, 14, true, {0, 255, 255}, 2},      {26, 14, true, {0, 255, 255}, 2},
    };
    for (const auto& c : cases) {
        // A missing member stops the whole test here, because the assertion stands in the test
        // body and not in a helper.
        plat::Label* l = w().ST(c.index);
        ASSERT_NE(l, nullptr) << c.index;
        EXPECT_EQ(l->FontName(), "Osaka") << "ST(" << c.index << ")";
        EXPECT_EQ(l->FontSize(), c.size) << "ST(" << c.index << ")";
        EXPECT_EQ(l->Bold(), c.bold) << "ST(" << c.index << ")";
        EXPECT_EQ(l->TextColor(), c.color) << "ST(" << c.index << ")";
        EXPECT_EQ(l->TextAlignment(), c.alignment) << "ST(" << c.index << ")";
    }
    // CST is a separate array with its own indexes, so its labels get their own table. Its colours
    // are near those of ST but not equal: 0, 254, 255 here against 0, 255, 255 there, and rounding
    // one to the other would fail.
    const struct {
        int64_t index;
        double size;
        bool bold;
        plat::Color color;
        int alignment;
    } display[] = {{0, 18, true, {255, 0, 255}, 2},
                   {1, 14, true, {0, 254, 255}, 0},
                   {2, 12, true, {0, 254, 255}, 2},
                   {3, 10, false, {254, 254, 3}, 2}};
    for (const auto& c : display) {
        plat::Label* l = w().CST(c.index);
        EXPECT_EQ(l->FontSize(), c.size) << "CST(" << c.index << ")";
        EXPECT_EQ(l->Bold(), c.bold) << "CST(" << c.index << ")";
        EXPECT_EQ(l->TextColor(), c.color) << "CST(" << c.index << ")";
        EXPECT_EQ(l->TextAlignment(), c.alignment) << "CST(" << c.index << ")";
        EXPECT_FALSE(l->Multiline()) << "CST(" << c.index << ")";
    }
}

// The bevel buttons' fonts and menu settings, where groups differ.
TEST_F(Regions, BevelButtonLooks) {
    // The rows hold pointers taken from the window when the test runs, so the members must already
    // be built. Where an array is not uniform, two of its members are listed: CKBB 3 is bold at
    // size 12, CKBB 14 plain at size 11, and NBB 0 and NBB 17 differ in caption alignment alone.
    const struct {
        plat::BevelButton* b;
        const char* font;
        double size;
        bool bold, underline;
        int menuStyle, captionAlignment, captionDelta, bevelStyle;
    } cases[] = {
        {w().ChangeBB(0), "Osaka", 12, true, false, 0, 3, 0, 2},
        {w().NBB(0), "Osaka−等幅", 12, false, true, 0, 3, 0, 0},
        {w().NBB(17), "Osaka−等幅", 12, false, true, 0, 2, 0, 0},
        {w().VBB(0), "Osaka", 9, false, false, 0, 3, 0, 0},
        {w().VBB(8), "Osaka", 10, false, false, 0, 3, 0, 0},
        {w().CKBB(3), "Osaka", 12, true, false, 0, 3, 0, 0},
        {w().CKBB(14), "Osaka", 11, false, false, 0, 3, 0, 0},
        {w().CTBB(20), "Osaka", 9, true, false, 0, 3, 0, 0},
        {w().CIBB(), "Osaka", 12, true, false, 0, 3, 0, 0},
        {w().MCBB(), "Osaka", 12, false, false, 0, 3, 0, 2},
        {w().BBI0(), "Osaka−等幅", 9, false, false, 1, 0, 3, 0},
        {w().BBI1(), "Osaka−等幅", 9, false, false, 1, 0, 3, 0},
        {w().MBB(2), "Osaka", 9, false, false, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.b, nullptr);
        // The label comes from the member itself, which lets the table do without a name column.
        const std::string self = Str(c.b->Name, c.b->Index);
        EXPECT_EQ(c.b->FontName(), c.font) << self;
        EXPECT_EQ(c.b->FontSize(), c.size) << self;
        EXPECT_EQ(c.b->Bold(), c.bold) << self;
        EXPECT_EQ(c.b->Underline(), c.underline) << self;
        EXPECT_EQ(c.b->MenuStyle(), c.menuStyle) << self;
        EXPECT_EQ(c.b->CaptionAlignment(), c.captionAlignment) << self;
        EXPECT_EQ(c.b->CaptionDelta(), c.captionDelta) << self;
        EXPECT_EQ(c.b->BevelStyle(), c.bevelStyle) << self;
    }
    // The font name carries a minus sign, not a hyphen.
    EXPECT_EQ(w().NBB(5)->FontName(), "Osaka\u2212等幅");
}

TEST_F(Regions, TextFieldsAndTheTuningPopup) {
    // The chord-progression field is the only editable, borderless, grey one.
    plat::TextField* efc = w().EFC();
    // These values are the opposite of what the loop below demands of the tuning fields, which
    // must be read-only and bordered.
    EXPECT_FALSE(efc->ReadOnly());
    EXPECT_FALSE(efc->HasBorder());
    EXPECT_EQ(efc->BackgroundColor(), (plat::Color{230, 230, 230}));
    EXPECT_EQ(efc->TextColor(), (plat::Color{25, 25, 25}));
    EXPECT_EQ(efc->FontSize(), 12);
    EXPECT_EQ(efc->TextAlignment(), 0);
    for (int i = 0; i < 12; ++i) {
        // Takes the four fields of row i together, so the twelve passes cover 48 fields.
        for (plat::TextField* f : {w().EFR(i), w().EFF(i), w().EFS(i), w().EFN(i)}) {
            const std::string self = Str(f->Name, f->Index);
            EXPECT_TRUE(f->ReadOnly()) << self;
            EXPECT_TRUE(f->HasBorder()) << self;
            // Compares pointers, so exactly one of the 48 fields takes the special colours and
            // bold type. Counting from C as 0, index 9 is A, and its row has its top at 338 - 180
            // = 158.
            const bool a440 = f == w().EFF(9);
            // White, but for the magenta A frequency, which reads only on a dark field.
            EXPECT_EQ(f->BackgroundColor(), a440 ? plat::RGB(0x1E, 0x1E, 0x2A) : plat::RGB(255, 255, 255)) << self;
            EXPECT_EQ(f->TextAlignment(), 2) << self;
            EXPECT_EQ(f->FontName(), "System") << self;
            EXPECT_EQ(f->FontSize(), 0) << self;
            EXPECT_EQ(f->Bold(), a440) << self;
            EXPECT_EQ(f->TextColor(), a440 ? plat::RGB(255, 0, 255) : plat::RGB(0, 0, 0)) << self;
        }
        // Member i of every column sits in row i, whatever the creation order.
        EXPECT_EQ(w().EFR(i)->Top(), 338 - 20 * i);
        // The step equals the field height of 20, so the rows touch without overlapping. The first
        // and last columns are checked in full here; EFF and EFS have sampled rows in the
        // TuningPanel table.
        EXPECT_EQ(w().EFN(i)->Top(), 338 - 20 * i);
    }
    // Order counts, since each name is compared with the popup entry at the same position.
    const std::vector<std::string> tunings = {"平均律音律",       "ピタゴラス音律",         "純正律音律",
                                              "ミーントーン音律", "ヴェルクマイスター音律", "キルンベルガー音律",
                                              "ヴァロッティ&ヤング音律", "倍音律音律"};
    plat::PopupMenu* pms = w().PMS();
    // The count is asserted first so that the loop does not ask for an entry past the end of a
    // shorter list.
    ASSERT_EQ(pms->ListCount(), 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(pms->List(i), tunings[static_cast<size_t>(i)]) << i;
    // The first tuning is the one selected once the window is built.
    EXPECT_EQ(pms->ListIndex(), 0);
}

// Calls the handlers directly, so the button states seen here come from the handler and not from a
// simulated click. The page value matches the index of its button: ChangeBB 0 goes with value 0,
// the note page, and ChangeBB 1 with value 1, the chord page.
TEST_F(Regions, PageSwitchSelectsThePageAndPressesItsButtonOnly) {
    plat::PagePanel* npp = w().NPP();
    plat::BevelButton* n = w().ChangeBB(0);
    plat::BevelButton* c = w().ChangeBB(1);
    // Reads the three controls afresh at each call, as panel value, N pressed, C pressed. The note
    // page is 0, 1, 0 and the chord page 1, 0, 1.
    auto state = [&] { return std::vector<int>{npp->Value(), n->Value(), c->Value()}; };
    const std::vector<int> notePage = {0, 1, 0}, chordPage = {1, 0, 1};

    w().ChangeBB_Action(*n);
    EXPECT_EQ(state(), notePage) << "N on the note page";
    w().ChangeBB_Action(*c);
    EXPECT_EQ(state(), chordPage);
    // Choosing the page already shown must leave its button pressed; a handler that toggled the
    // button would release it here.
    w().ChangeBB_Action(*c);
    EXPECT_EQ(state(), chordPage) << "C again";
    // Whatever state the click left on the buttons, both are set again.
    n->SetValue(true);
    c->SetValue(false);
    // The buttons now read 1, 0 while the panel is still at 1. The handler has to bring them back
    // to 0, 1 even though the page itself does not change.
    w().ChangeBB_Action(*c);
    EXPECT_EQ(state(), chordPage);
    // A score loading or playing does not hold the page.
    w().playflag = true;
    w().noteReading = true;
    w().ChangeBB_Action(*n);
    EXPECT_EQ(state(), notePage) << "while busy";
    // Both flags are cleared so that the remaining steps run on an idle window again.
    w().playflag = false;
    w().noteReading = false;

    // The panel's opening selects the note page again.
    w().ChangeBB_Action(*c);
    // The chord page was chosen just before, so the return to the note page must come from this
    // handler.
    w().NPP_Open(*npp);
    EXPECT_EQ(state(), notePage);

    // A member of the class with another index changes nothing; a bevel button of another
    // class is refused before any change.
    w().ChangeBB_Action(*c);
    // A bevel button made with the ChangeBB class but index 2, which matches neither switch
    // button. It passes the handler's cast, so the index check is what this step exercises.
    ArrayMember<plat::BevelButton> stray(members::ChangeBB, 2);
    w().ChangeBB_Action(stray);
    EXPECT_EQ(state(), chordPage);
    // NBB 0 is a bevel button too, but belongs to another member class, so the cast throws. The
    // state check that follows would show a change made before the throw.
    EXPECT_THROW(w().ChangeBB_Action(*w().NBB(0)), plat::CastError);
    EXPECT_EQ(state(), chordPage);
    // Puts the note page back, so the test does not leave the window on the chord page.
    w().ChangeBB_Action(*n);
}

// Uses a window of its own because it runs the Open events, which the Regions fixture leaves out.
// They leave the panel hidden at page 0, and the timer's handler shows it later. A choice made in
// between must change the page without showing the panel, and must survive the showing.
TEST(EntryPanel, ChordPageChosenBeforeThePanelShowsIsTheOneItShows) {
    MW w;
    w.RunOpenEvents();
    EXPECT_FALSE(w.NPP()->Visible());
    EXPECT_EQ(w.NPP()->Value(), 0);
    w.ChangeBB_Action(*w.ChangeBB(1));
    EXPECT_EQ(w.NPP()->Value(), 1);
    EXPECT_FALSE(w.NPP()->Visible());
    // Calls the timer's handler by hand, so the test need not wait for the timer to fire. If
    // showing the panel reset its page, the value below would be 0 instead of 1.
    w.DelayTimer_Action(*w.DelayTimer());
    EXPECT_TRUE(w.NPP()->Visible());
    EXPECT_EQ(w.NPP()->Value(), 1);
    EXPECT_TRUE(w.ChangeBB(1)->Value());
    EXPECT_FALSE(w.ChangeBB(0)->Value());
    // The frames: the chord page's shows with its page, the note page's never.
    EXPECT_TRUE(w.GB(1)->Visible());
    EXPECT_FALSE(w.GB(0)->Visible());
}

// RBN and RBC are both children of NPP but lie on different pages, so grouping by parent alone
// would let them clear each other. The test sets a button in each group in turn and checks that
// the other group keeps its choice.
TEST_F(Regions, EachPageKeepsItsOwnRadioGroup) {
    w().RBN(2)->SetValue(true);
    w().RBC(1)->SetValue(true);
    // Choosing RBC 0 must clear RBC 1, its neighbour in the group, and leave RBN 2 as set above.
    w().RBC(0)->SetValue(true);
    EXPECT_TRUE(w().RBC(0)->Value());
    EXPECT_FALSE(w().RBC(1)->Value());
    EXPECT_TRUE(w().RBN(2)->Value()) << "a chord position cleared the articulation";
    w().RBN(0)->SetValue(true);
    EXPECT_FALSE(w().RBN(2)->Value());
    EXPECT_TRUE(w().RBC(0)->Value()) << "an articulation cleared the chord position";
    // This test does not set RBT 0, so the value has to last through all the changes above. Its
    // parent is GB 2 and not the entry panel.
    EXPECT_TRUE(w().RBT(0)->Value()) << "the mode switch lies in a group of its own";
    // Selects RBN 2 and RBC 1 again, the choices the test began with.
    w().RBN(2)->SetValue(true);
    w().RBC(1)->SetValue(true);
}

// Calls each mouse and menu handler of RMCV directly. The points 3, 100 and 5, 120 fit within the
// canvas's size of 10 by 198.
TEST_F(Regions, RepeatMarkerTakesNothing) {
    plat::Canvas& marker = *w().RMCV();
    plat::MenuItem base("");
    EXPECT_FALSE(w().RMCV_MouseDown(marker, 3, 100));
    // The drag handler's result is not examined; the call shows that it runs through even after
    // the press was refused.
    w().RMCV_MouseDrag(marker, 5, 120);
    EXPECT_FALSE(w().RMCV_ConstructContextualMenu(marker, base, 3, 100));
    // The false result alone would not show an entry added before returning, so the menu itself is
    // checked as still empty.
    EXPECT_EQ(base.Count(), 0);
    plat::MenuItem chosen("x");
    // Even with a menu item passed in, the action reports that it was not handled.
    EXPECT_FALSE(w().RMCV_ContextualMenuAction(marker, chosen));
}

}  // namespace
}  // namespace kv
