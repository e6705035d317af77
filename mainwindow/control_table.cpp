// The window's 52 controls and the creation order of their 257 members.

#include <stdexcept>

#include "mainwindow/construction_rows.h"
#include "platform/text.h"

namespace kv {

// Turns a fixed table and a compact text into the shared description of the window's controls. The
// table gives each control name its kind, a flag and a string, and a lookup searches it by name.
// On a second path, nine strings of creation text are split into name and index entries, one list
// per string, in the order written. Both results are built on first use and returned by const
// reference, so callers may keep references and pointers into them.
const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Canvas: return "Canvas";
        case Kind::Label: return "Label";
        case Kind::GroupBox: return "GroupBox";
        case Kind::RadioButton: return "RadioButton";
        case Kind::BevelButton: return "BevelButton";
        case Kind::PagePanel: return "PagePanel";
        case Kind::TextField: return "TextField";
        case Kind::TextArea: return "TextArea";
        case Kind::Slider: return "Slider";
        case Kind::ScrollBar: return "ScrollBar";
        case Kind::ListBox: return "ListBox";
        case Kind::PopupMenu: return "PopupMenu";
        case Kind::PushButton: return "PushButton";
        case Kind::NotePlayer: return "NotePlayer";
        case Kind::Timer: return "Timer";
        // The text differs from the enumerator here: Kind::Note gives "NoteCV", so a name cannot
        // be derived from the enumerator's spelling.
        case Kind::Note: return "NoteCV";
    }
    // Reached when kind holds a value outside the cases above; the caller gets an empty string,
    // not a null pointer.
    return "";
}

// Rows stand in the order in which the names first appear in the creation text. The flag is true
// exactly for names written there with an index, such as ST(17), and false for single ones such as
// NPP, so a control that gains or loses an index needs both places changed.
const std::vector<ControlInfo>& ControlTable() {
    static const std::vector<ControlInfo> table = {
        {"DCanvas", Kind::Canvas, true, "MW.DCanvas"},
        {"ST", Kind::Label, true, "MW.ST"},
        {"GB", Kind::GroupBox, true, "MW.GB"},
        {"RBT", Kind::RadioButton, true, "MW.RBT"},
        {"ChangeBB", Kind::BevelButton, true, "MW.ChangeBB"},
        {"NPP", Kind::PagePanel, false, ""},
        {"NBB", Kind::BevelButton, true, "MW.NBB"},
        {"VBB", Kind::BevelButton, true, "MW.VBB"},
        {"CKBB", Kind::BevelButton, true, "MW.CKBB"},
        {"CTBB", Kind::BevelButton, true, "MW.CTBB"},
        {"PatCV", Kind::Canvas, false, ""},
        {"CIBB", Kind::BevelButton, false, ""},
        {"CST", Kind::Label, true, "MW.CST"},
        {"MCBB", Kind::BevelButton, false, ""},
        {"RBN", Kind::RadioButton, true, "MW.RBN"},
        {"EFC", Kind::TextField, false, ""},
        {"RBC", Kind::RadioButton, true, "MW.RBC"},
        {"PlayCV", Kind::Canvas, true, "MW.PlayCV"},
        {"SL", Kind::Slider, true, "MW.SL"},
        {"PianoCV", Kind::Canvas, false, ""},
        {"BBI0", Kind::BevelButton, false, ""},
        {"BBI1", Kind::BevelButton, false, ""},
        {"Ti2", Kind::Timer, false, "MW._wrapper_Ti2"},
        {"NP", Kind::NotePlayer, true, "MW.NP"},
        {"Data0", Kind::Label, false, ""},
        {"LB0", Kind::ListBox, false, ""},
        {"MBB", Kind::BevelButton, true, "MW.MBB"},
        {"EF", Kind::TextArea, true, "MW.EF"},
        {"CordData", Kind::Label, true, "MW.CordData"},
        {"Ti0", Kind::Timer, false, "MW._wrapper_Ti0"},
        {"Ti21", Kind::Timer, false, "MW._wrapper_Ti21"},
        {"Ti41", Kind::Timer, false, "MW._wrapper_Ti41"},
        {"SystemCV", Kind::Canvas, true, "MW.SystemCV"},
        {"DelayTimer", Kind::Timer, false, "MW._wrapper_DelayTimer"},
        {"SpeakerCV", Kind::Canvas, false, ""},
        {"PMS", Kind::PopupMenu, false, ""},
        {"PBS", Kind::PushButton, false, ""},
        {"SLN", Kind::Slider, true, "MW.SLN"},
        {"EFN", Kind::TextField, true, "MW.EFN"},
        {"EFS", Kind::TextField, true, "MW.EFS"},
        {"EFF", Kind::TextField, true, "MW.EFF"},
        {"EFR", Kind::TextField, true, "MW.EFR"},
        {"Ti4", Kind::Timer, false, "MW._wrapper_Ti4"},
        {"BCV", Kind::Canvas, false, ""},
        {"HMCV", Kind::Canvas, false, ""},
        {"KCV", Kind::Canvas, false, ""},
        {"TCV", Kind::Canvas, false, ""},
        {"PCV", Kind::Canvas, false, ""},
        {"MCV", Kind::Canvas, false, ""},
        {"ICV", Kind::Note, true, "MW.ICV"},
        {"MSB", Kind::ScrollBar, false, ""},
        {"RMCV", Kind::Canvas, false, ""},
    };
    return table;
}

// Scans the table from the top and compares the whole name, case included. The index is no part of
// the key: "ST" is found, "ST(17)" is not.
const ControlInfo* FindControl(std::string_view name) {
    for (const ControlInfo& c : ControlTable())
        if (name == c.name) return &c;
    // An unknown name is reported by null, so callers have to test the result before using it.
    return nullptr;
}

// Back to front; a later member lies above an earlier one and every parent comes before
// its children. "X(a..b)" runs from a to b, downwards when b < a.
static const char* const kCreationText[kCreationSteps] = {
    "DCanvas(0) ST(17) ST(7) ST(13) GB(2) ST(8) RBT(0) RBT(1) ST(9) ChangeBB(0) ChangeBB(1) "
    "NPP GB(1) GB(0) NBB(0..15)",
    "NBB(16..31) VBB(0..8) ST(10) CKBB(1..4)",
    "CKBB(5..16) CTBB(1..18)",
    "CTBB(19..28) PatCV CIBB CST(0..3) MCBB RBN(1) RBN(2) RBN(0) CTBB(0) ST(12) EFC ST(16) "
    "RBC(0..2) CKBB(0) ST(21) ST(22)",
    "ST(23) ST(24) ST(27) PlayCV(3..6) ST(37) SL(1) SL(0) ST(3) PianoCV PlayCV(0) BBI0 BBI1 "
    "ST(0) Ti2 NP(0) NP(1) Data0 LB0 MBB(0..6) PlayCV(1) ST(6)",
    "EF(1) CordData(1..7) PlayCV(2) Ti0 Ti21 Ti41 SystemCV(0..2) ST(20) DelayTimer ST(25) "
    "SpeakerCV EF(0) DCanvas(1) ST(34) ST(28) CordData(0) ST(30) PMS ST(32) ST(33) PBS SLN(0)",
    "SLN(1..11) EFN(0..11) EFS(0..6)",
    "EFS(7..11) EFF(2..11) EFF(1) EFF(0) EFR(0) EFR(7..11) EFR(6..1) Ti4",
    "ST(4) ST(35) BCV ST(36) DCanvas(2) ST(26) HMCV ST(5) KCV TCV ST(11) PCV MCV ICV(0) MSB "
    "RMCV ST(1)",
};

// Expands one creation string into entries, left to right. A bare name gives one entry with
// kSingle, "RBT(0)" gives one entry with index 0, and "EFR(6..1)" gives six entries, from 6 down
// to 1. Fields are numbered from 1.
std::vector<CreationEntry> ParseCreationList(std::string_view text) {
    std::vector<CreationEntry> out;
    const int64_t n = plat::CountFields(text, " ");
    for (int64_t f = 1; f <= n; ++f) {
        const std::string item = plat::NthField(text, " ", f);
        // An empty field adds no entry.
        if (item.empty()) continue;
        const size_t open = item.find('(');
        if (open == std::string::npos) {
            out.push_back({item, kSingle});
            continue;
        }
        // This test also protects the subtraction below: an item that has "(" and ends in ")" is
        // at least open + 2 characters long, so the length cannot wrap around.
        if (item.back() != ')') throw std::invalid_argument("creation list: bad item " + item);
        const std::string name = item.substr(0, open);
        // Drops both brackets: "NBB(0..15)" has 10 characters with open at 3, which leaves 5
        // characters, "0..15".
        const std::string range = item.substr(open + 1, item.size() - open - 2);
        const size_t dots = range.find("..");
        // Without ".." dots is npos, and substr(0, npos) yields the whole text, so a single index
        // needs no branch here. std::stoll throws on text that does not start with a number.
        const int64_t first = std::stoll(range.substr(0, dots));
        const int64_t last = dots == std::string::npos ? first : std::stoll(range.substr(dots + 2));
        const int64_t step = last >= first ? 1 : -1;
        for (int64_t i = first;; i += step) {
            out.push_back({name, i});
            // Tested after the push, so both ends are included and a range with equal ends still
            // gives one entry.
            if (i == last) break;
        }
    }
    return out;
}

const std::vector<std::vector<CreationEntry>>& CreationSteps() {
    static const std::vector<std::vector<CreationEntry>> steps = [] {
        std::vector<std::vector<CreationEntry>> s;
        // The lists keep the order of the strings, and a malformed string throws out of the first
        // call. Adjacent literals join without a separator, so the space before a closing quote
        // must stay or two items would merge.
        for (const char* text : kCreationText) s.push_back(ParseCreationList(text));
        return s;
    }();
    return steps;
}

}  // namespace kv
