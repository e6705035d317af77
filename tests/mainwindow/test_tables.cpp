// The construction tables on their own: creation order, design rows, wiring.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "mainwindow/construction_rows.h"

namespace kv {
namespace {

using Key = std::pair<std::string, int64_t>;

// Gives a key the form used in failure messages: a single control shows its bare name, and an
// array member shows its index, as in "NBB(5)".
std::string Str(const Key& k) {
    return k.second == kSingle ? k.first : k.first + "(" + std::to_string(k.second) + ")";
}

// Flattens the steps into one list without reordering, so a member's position in the result is its
// place in the creation sequence. The parent test depends on that.
std::vector<Key> CreationOrder() {
    std::vector<Key> all;
    for (const auto& step : CreationSteps())
        for (const CreationEntry& e : step) all.emplace_back(e.name, e.index);
    return all;
}

// A range runs in the direction it is written: "EFR(6..3)" gives 6, 5, 4, 3, both ends included.
// "ST(17)" gives one array member, while a bare "NPP" gives kSingle.
TEST(CreationOrder, ParsesRangesBothWaysAndSingles) {
    const auto list = ParseCreationList("NPP EFR(6..3) NBB(0..2) ST(17)");
    std::vector<Key> got;
    for (const auto& e : list) got.emplace_back(e.name, e.index);
    const std::vector<Key> want = {{"NPP", kSingle}, {"EFR", 6}, {"EFR", 5}, {"EFR", 4}, {"EFR", 3},
                                   {"NBB", 0},       {"NBB", 1}, {"NBB", 2}, {"ST", 17}};
    EXPECT_EQ(got, want);
    EXPECT_THROW(ParseCreationList("NBB(0..3"), std::invalid_argument);
}

// Eight steps of 30 and a last one of 17 make 8 × 30 + 17 = 257 members. Putting the keys in a set
// drops duplicates, so a set of the same size proves that no member is listed twice.
TEST(CreationOrder, NineStepsOf30Then17AndEveryMemberOnce) {
    ASSERT_EQ(CreationSteps().size(), 9u);
    for (int s = 0; s < 8; ++s) EXPECT_EQ(CreationSteps()[s].size(), 30u) << "step " << s;
    EXPECT_EQ(CreationSteps()[8].size(), 17u);
    const auto all = CreationOrder();
    EXPECT_EQ(all.size(), 257u);
    EXPECT_EQ(std::set<Key>(all.begin(), all.end()).size(), 257u) << "a member is created twice";
}

TEST(CreationOrder, MembersOfEachControlHaveExactlyTheDesignedIndexes) {
    std::map<std::string, std::set<int64_t>> got;
    for (const auto& k : CreationOrder()) got[k.first].insert(k.second);
    auto range = [](int64_t a, int64_t b) {
        std::set<int64_t> s;
        for (int64_t i = a; i <= b; ++i) s.insert(i);
        return s;
    };
    std::set<int64_t> st = range(0, 37);
    // The ST indexes are not contiguous: 0 to 37 are 38 values, and removing these seven leaves
    // the 31 checked at the end of the test.
    for (int64_t gap : {2, 14, 15, 18, 19, 29, 31}) st.erase(gap);
    const std::map<std::string, std::set<int64_t>> want = {
        {"DCanvas", range(0, 2)},  {"ST", st},                {"GB", range(0, 2)},     {"RBT", range(0, 1)},
        {"ChangeBB", range(0, 1)}, {"NBB", range(0, 31)},     {"VBB", range(0, 8)},    {"CKBB", range(0, 16)},
        {"CTBB", range(0, 28)},    {"CST", range(0, 3)},      {"RBN", range(0, 2)},    {"RBC", range(0, 2)},
        {"PlayCV", range(0, 6)},   {"SL", range(0, 1)},       {"NP", range(0, 1)},     {"MBB", range(0, 6)},
        {"EF", range(0, 1)},       {"CordData", range(0, 7)}, {"SystemCV", range(0, 2)}, {"SLN", range(0, 11)},
        {"EFN", range(0, 11)},     {"EFS", range(0, 11)},     {"EFF", range(0, 11)},   {"EFR", range(0, 11)},
        {"ICV", {0}}};
    // Goes from the control table to the created members. An array needs exactly its designed
    // index set, so both a missing and an extra index fail; a single control must have kSingle and
    // nothing else. ICV is an array with the one index 0, which is not the same as a single
    // control.
    for (const ControlInfo& c : ControlTable()) {
        ASSERT_TRUE(got.count(c.name)) << c.name << " has no member";
        if (c.isArray) {
            ASSERT_TRUE(want.count(c.name)) << c.name;
            EXPECT_EQ(got[c.name], want.at(c.name)) << c.name;
        } else {
            EXPECT_EQ(got[c.name], std::set<int64_t>{kSingle}) << c.name;
        }
    }
    EXPECT_EQ(ControlTable().size(), 52u);
    // The loop above has found each table name among the created ones. Equal counts then rule out
    // a created name that the table lacks.
    EXPECT_EQ(got.size(), 52u);
    EXPECT_EQ(st.size(), 31u);
}

// Checks both directions. The loop over rows catches duplicate rows and rows for members that are
// never created; the loop over created members catches those without a row.
TEST(DesignRows, EveryMemberHasExactlyOneRowAndNoRowIsOrphaned) {
    const auto all = CreationOrder();
    const std::set<Key> created(all.begin(), all.end());
    std::set<Key> rows;
    for (const ConstructionRow& s : AllConstructionRows()) {
        const Key k{s.name, s.index};
        EXPECT_TRUE(rows.insert(k).second) << Str(k) << " has two rows";
        EXPECT_TRUE(created.count(k)) << Str(k) << " has a row but is never created";
    }
    for (const Key& k : all) EXPECT_NE(FindConstructionRow(k.first, k.second), nullptr) << Str(k) << " has no row";
}

// Resolves a row's parent text to the member it names.
Key ParentKey(const ConstructionRow& s) {
    // The text before "$" is the array's name and the number after it the index: "GB$2" becomes
    // {"GB", 2}, and "NPP", without a "$", becomes {"NPP", kSingle}. Empty text would give a key
    // with an empty name, so callers must skip rows without a parent first.
    const std::string p = s.parent;
    const size_t dollar = p.find('$');
    if (dollar == std::string::npos) return {p, kSingle};
    return {p.substr(0, dollar), std::stoll(p.substr(dollar + 1))};
}

TEST(DesignRows, EveryParentIsCreatedBeforeItsChildrenAndPagesLieOnThePanel) {
    std::map<Key, size_t> place;
    const auto all = CreationOrder();
    // Maps each member to its creation position. The strict comparison below then needs the parent
    // to come earlier, which also rules out a control that is its own parent.
    for (size_t i = 0; i < all.size(); ++i) place[all[i]] = i;
    for (const ConstructionRow& s : AllConstructionRows()) {
        const Key self{s.name, s.index};
        // Page 0 means the row lies on no page. Any other page number is valid only for a direct
        // child of NPP, and only 1 or 2 are allowed.
        if (s.page != 0) {
            EXPECT_STREQ(s.parent, "NPP") << Str(self);
            EXPECT_TRUE(s.page == 1 || s.page == 2) << Str(self);
        }
        if (std::string(s.parent).empty()) continue;
        const Key parent = ParentKey(s);
        ASSERT_TRUE(place.count(parent)) << Str(self) << " names a parent that does not exist";
        EXPECT_LT(place[parent], place[self]) << Str(self) << " is created before its parent";
    }
    // The counts of the two pages and of the other parents.
    std::map<std::string, int> children;
    // The key joins parent and page, so "NPP/1" and "NPP/2" count the two pages of one panel
    // separately. Moving a control to another page or parent changes two of these totals.
    for (const ConstructionRow& s : AllConstructionRows())
        children[std::string(s.parent) + "/" + std::to_string(s.page)]++;
    EXPECT_EQ(children["NPP/1"], 55);
    EXPECT_EQ(children["NPP/2"], 61);
    EXPECT_EQ(children["DCanvas$0/0"], 3);
    EXPECT_EQ(children["GB$2/0"], 4);
    EXPECT_EQ(children["HMCV/0"], 5);
    EXPECT_EQ(children["MCV/0"], 1);
}

// TabIndex values need to be unique only among rows with the same parent and page, so both pages
// of NPP may use the same numbers.
TEST(DesignRows, FocusOrderIsUniqueWithinEachParentAndPage) {
    std::map<std::pair<std::string, int>, std::map<int, std::string>> seen;
    for (const ConstructionRow& s : AllConstructionRows()) {
        if (!s.rect) continue;  // timers and note players take no focus
        auto& used = seen[{s.parent, s.page}];
        const std::string self = Str({s.name, s.index});
        // emplace leaves an existing entry in place, so on a clash the iterator still points at
        // the first holder and the message can name both controls.
        auto [it, fresh] = used.emplace(s.tabIndex, self);
        EXPECT_TRUE(fresh) << self << " and " << it->second << " share TabIndex " << s.tabIndex;
    }
}

// The comparison works both ways: a timer or note player must have no rectangle, and a control of
// any other kind must have one.
TEST(DesignRows, OnlyTimersAndNotePlayersHaveNoPlace) {
    for (const ConstructionRow& s : AllConstructionRows()) {
        const ControlInfo* c = FindControl(s.name);
        ASSERT_NE(c, nullptr) << s.name;
        const bool offScreen = c->kind == Kind::Timer || c->kind == Kind::NotePlayer;
        EXPECT_EQ(!s.rect.has_value(), offScreen) << Str({s.name, s.index});
    }
}

const Rect& RectOf(const char* name, int64_t index) {
    const ConstructionRow* s = FindConstructionRow(name, index);
    EXPECT_NE(s, nullptr);
    // The fallback is static because the function returns a reference, which must outlive the
    // call. A missing row or rectangle therefore gives this empty rectangle, and the test goes on
    // to compare it.
    static const Rect none;
    return s && s->rect ? *s->rect : none;
}

TEST(DesignRows, DurationRowsFillTheirSpanWithoutGapAndRestsLieBelowNotes) {
    // x carries the expected left edge from one note button to the next, so a gap or overlap fails
    // at the button where it starts. The 16 widths must add up to 553 − 241 = 312. Rest button 16
    // + k shares the left edge and width of note button k and starts exactly at its foot.
    int x = 241;
    for (int k = 0; k < 16; ++k) {
        const Rect& note = RectOf("NBB", k);
        const Rect& rest = RectOf("NBB", 16 + k);
        EXPECT_EQ(note.left, x) << "NBB(" << k << ")";
        EXPECT_EQ(rest.left, note.left);
        EXPECT_EQ(rest.width, note.width);
        EXPECT_EQ(rest.top, note.top + note.height);
        x += note.width;
    }
    EXPECT_EQ(x, 553);
}

TEST(DesignRows, SampleOfPlacesFromTheLayout) {
    const struct {
        const char* name;
        int64_t index;
        Rect rect;
    } cases[] = {
        {"NPP", kSingle, {41, 274, 688, 90}},     {"ChangeBB", 1, {726, 301, 16, 28}},
        {"VBB", 8, {190, 335, 32, 18}},           {"CKBB", 10, {359, 306, 20, 24}},
        {"CTBB", 28, {564, 344, 34, 13}},         {"PatCV", kSingle, {611, 310, 105, 52}},
        {"PianoCV", kSingle, {165, 447, 1191, 190}}, {"MBB", 6, {1014, 129, 160, 14}},
        {"LB0", kSingle, {1014, 143, 160, 218}},  {"EFR", 11, {1207, 118, 63, 20}},
        {"EFN", 0, {1376, 338, 33, 20}},          {"SLN", 7, {1414, 208, 70, 16}},
        {"MCV", kSingle, {120, 60, 868, 188}},    {"ICV", 0, {120, 60, 15, 35}},
        {"MSB", kSingle, {120, 248, 870, 10}},    {"CordData", 2, {90, 775, 500, 20}},
        {"SystemCV", 2, {57, 8, 18, 24}},         {"ST", 13, {831, 282, 103, 20}},
    };
    for (const auto& c : cases) EXPECT_EQ(RectOf(c.name, c.index), c.rect) << Str({c.name, c.index});
    // Both chord-type rows end at x 597, the right edge of the chord-input button.
    const Rect& upper = RectOf("CTBB", 16);
    const Rect& lower = RectOf("CTBB", 28);
    EXPECT_EQ(upper.left + upper.width, 598);
    EXPECT_EQ(lower.left + lower.width, 598);
}

// Each row wires one handler to every member of its control, so a row counts as often as the
// control has members: an NBB row would add 32, a row for a single control 1. The sum over the 118
// rows must be 439.
TEST(Wiring, HandlersPerControlAndWiringsInAll) {
    const auto& rows = EventWiring();
    EXPECT_EQ(rows.size(), 118u);
    std::set<std::string> handlers, controls;
    std::map<std::string, int> membersOf;
    for (const auto& k : CreationOrder()) membersOf[k.first]++;
    int wirings = 0;
    for (const EventWire& w : rows) {
        ASSERT_NE(FindControl(w.control), nullptr) << w.handler;
        // Handler names are built as control, underscore, event, for example "MCV_MouseDrag".
        // Renaming a control or an event means changing the handler text with it.
        EXPECT_EQ(std::string(w.handler), std::string(w.control) + "_" + w.event);
        handlers.insert(w.handler);
        controls.insert(w.control);
        wirings += membersOf[w.control];
    }
    // As many distinct names as rows means that no handler is wired by two rows.
    EXPECT_EQ(handlers.size(), 118u);
    EXPECT_EQ(controls.size(), 40u);
    EXPECT_EQ(wirings, 439);
}

// The position in the control table may repeat or grow from row to row, but never fall. Rows of
// one control therefore stay adjacent: once a later control has appeared, returning to an earlier
// one fails.
TEST(Wiring, RowsFollowTheControlOrderAndKeepEachControlTogether) {
    std::map<std::string, size_t> order;
    for (size_t i = 0; i < ControlTable().size(); ++i) order[ControlTable()[i].name] = i;
    size_t last = 0;
    for (const EventWire& w : EventWiring()) {
        EXPECT_GE(order[w.control], last) << w.handler << " is out of its control's place";
        last = order[w.control];
    }
    // Wiring order within a control, as designed.
    std::vector<std::string> mcv;
    // The order of events within one control is invisible to the check above, because all its rows
    // have the same position. MCV is compared event by event for that reason.
    for (const EventWire& w : EventWiring())
        if (std::string(w.control) == "MCV") mcv.push_back(w.event);
    const std::vector<std::string> want = {"MouseDrag", "MouseDown", "Paint", "MouseEnter",
                                           "ConstructContextualMenu", "ContextualMenuAction", "MouseUp"};
    EXPECT_EQ(mcv, want);
}

}  // namespace
}  // namespace kv
