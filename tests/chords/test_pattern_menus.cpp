// Choosing the accompaniment pattern from the pattern canvas's menu and the menu bar.
#include "chord_fixture.h"

#include "pictures/pictures.h"
#include "platform/canvas.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/page_panel.h"
#include "platform/text_area.h"
#include "platform/text_field.h"

using namespace chordtest;

namespace {

// The texts of the canvas menu's checked items as it is built now.
std::vector<std::string> CheckedCanvasItems(kv::MW& w) {
    // The menu is built anew on each call, so the marks reflect the pattern at that moment and
    // have to be read again after a change.
    plat::MenuItem base;
    EXPECT_TRUE(w.PatCV_ConstructContextualMenu(*w.PatCV(), base, 5, 5));
    // One title, six separators and 41 patterns make 48 rows.
    EXPECT_EQ(base.Count(), 48);
    std::vector<std::string> checked;
    for (int64_t i = 0; i < base.Count(); ++i)
        if (base.Item(i)->Checked) checked.push_back(base.Item(i)->Text);
    return checked;
}

// The pattern numbers whose menu bar items carry a mark. These marks are stored in the items,
// unlike those of the canvas menu; a number without an item is skipped.
std::vector<int64_t> CheckedBarItems(kv::MW& w) {
    std::vector<int64_t> checked;
    for (int64_t i = 0; i <= 40; ++i)
        if (w.patt(i) && w.patt(i)->Checked) checked.push_back(i);
    return checked;
}

}  // namespace

// The mark follows cordPat. With 41, which no item stands for, nothing is marked.
TEST_F(ChordWindow, CanvasMenuMarksTheCurrentPatternAlone) {
    EXPECT_EQ(CheckedCanvasItems(*w), (std::vector<std::string>{"08：愛の讃歌"}));
    w->pChange(0);
    EXPECT_EQ(CheckedCanvasItems(*w), (std::vector<std::string>{"00：コード"}));
    w->pChange(41);
    EXPECT_TRUE(CheckedCanvasItems(*w).empty());
}

TEST_F(ChordWindow, CanvasChoiceSetsPatternPictureLabelAndTheMenuBarsMark) {
    ASSERT_EQ(CheckedBarItems(*w), (std::vector<int64_t>{8}));
    EXPECT_EQ(w->ST(27)->Text(), "愛の讃歌");
    w->playflag = true;  // no busy test here
    ASSERT_TRUE(w->PatCV()->SimulateContextualChoice(5, 5, "04：上を向いて歩こう "));
    EXPECT_EQ(w->cordPat, 4);
    // The choice is also kept in mIndex[3], which must agree with cordPat.
    EXPECT_EQ(w->mIndex[3], 4);
    EXPECT_EQ(w->PatCV()->Backdrop(), kv::PT04());
    // The label ends in the first two characters of the item's text, here "04". That is why the
    // title item below gives "伴奏" in place of a number.
    EXPECT_EQ(w->ST(27)->Text(), "コードパターン04");
    EXPECT_EQ(CheckedBarItems(*w), (std::vector<int64_t>{4}));
    // A choice on the canvas leaves the page as it was, whereas one from the menu bar turns to the
    // chord page.
    EXPECT_EQ(w->NPP()->Value(), 0);
    // The same again keeps its mark.
    ASSERT_TRUE(w->PatCV()->SimulateContextualChoice(5, 5, "04：上を向いて歩こう "));
    EXPECT_EQ(CheckedBarItems(*w), (std::vector<int64_t>{4}));
    // The title item reads as pattern 0 with picture PT00.
    plat::MenuItem title("伴奏パターン");
    // The handler is called directly with the title. PatternOfCanvasItem gives -1 for this text,
    // yet the window ends up with pattern 0.
    EXPECT_TRUE(w->PatCV_ContextualMenuAction(*w->PatCV(), title));
    EXPECT_EQ(w->cordPat, 0);
    EXPECT_EQ(w->PatCV()->Backdrop(), kv::PT00());
    EXPECT_EQ(w->ST(27)->Text(), "コードパターン伴奏");
}

TEST_F(ChordWindow, MenuBarChoiceShowsTheChordPageAndTheLabelNamesThePattern) {
    // Both controls are disabled first, so that finding them enabled afterwards shows the action's
    // effect.
    w->EFC()->SetEnabled(false);
    w->EF(0)->SetEnabled(false);
    ASSERT_EQ(w->NPP()->Value(), 0);
    // The action returns false even when it has carried out the choice, so the result does not
    // tell whether the pattern changed.
    EXPECT_FALSE(w->_patt_Action(12));
    EXPECT_EQ(w->cordPat, 12);
    EXPECT_EQ(w->PatCV()->Backdrop(), kv::PT12());
    EXPECT_EQ(w->NPP()->Value(), 1);
    EXPECT_FALSE(w->ChangeBB(0)->Value());
    EXPECT_TRUE(w->ChangeBB(1)->Value());
    EXPECT_EQ(CheckedBarItems(*w), (std::vector<int64_t>{12}));
    EXPECT_TRUE(w->EFC()->Enabled());
    EXPECT_TRUE(w->EF(0)->Enabled());
    EXPECT_EQ(w->ST(27)->Text(), "コードパターン12");

    // While repeatflag is set, the menu bar choice is ignored: pattern and mark both stay at 12.
    // The canvas menu makes no such test.
    w->repeatflag = true;
    EXPECT_FALSE(w->_patt_Action(30));
    EXPECT_EQ(w->cordPat, 12);
    EXPECT_EQ(CheckedBarItems(*w), (std::vector<int64_t>{12}));
}

TEST_F(ChordWindow, PatternNumbersShowTheirOwnPictureAndOthersTheFirst) {
    struct Case {
        int64_t n;
        // A function and not a picture; it is called when the backdrop is compared.
        kv::PictureAccessor picture;
        const char* label;  // a number outside the patterns leaves the label
    };
    // The order matters: 41 and -1 leave the label alone, so they still show the "00" set by the
    // row for pattern 0 before them.
    const Case cases[] = {{9, kv::PT09, "コードパターン09"}, {10, kv::PT10, "コードパターン10"},
                          {40, kv::PT40, "コードパターン40"}, {0, kv::PT00, "コードパターン00"},
                          {41, kv::PT00, "コードパターン00"}, {-1, kv::PT00, "コードパターン00"}};
    for (const Case& c : cases) {
        w->pChange(c.n);
        // A number outside the patterns is stored as it is, although the picture falls back to
        // PT00.
        EXPECT_EQ(w->cordPat, c.n);
        EXPECT_EQ(w->PatCV()->Backdrop(), c.picture()) << c.n;
        EXPECT_EQ(w->ST(27)->Text(), c.label) << c.n;
    }
    // pChange does not touch the menu bar, so the mark is still on 8, the pattern the window
    // opened with.
    EXPECT_EQ(CheckedBarItems(*w), (std::vector<int64_t>{8}));
}
