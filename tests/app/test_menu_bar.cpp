// The menu bar against its design: every menu and item in order, with name, index,
// text, shortcut (as designed and as Qt gets it) and automatic enabling.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/menu_bar.h"

namespace {

// Holds the whole menu bar as a table and compares the built one with it, item by item. Expected
// gives the designed rows, ExpectItem checks one of them, and QtShortcuts translates the designed
// shortcut into the text Qt should get. The remaining tests look at the same shared bar from other
// sides: that it is built once, that item arrays have no gaps, that a name and index pair names
// one item, and that the title lists have the right lengths. The bar is shared by the process, so
// a test that changes an item must put it back.
constexpr const char* kNotSet = nullptr;  // a separator: shortcut never set

// One designed item. Name and index together identify it: EditBar 3 and EditBar 4 are two members
// of one array, while FileOpen with -1 stands alone. The shortcut has two empty forms, kNotSet for
// separators and "" for an item without a key; both compare as empty text, but only the second
// also goes through the Qt translation.
struct Row {
    const char* name;
    int64_t index;  // -1 single item
    const char* text;
    const char* shortcut;
    bool autoEnabled;
};

// A top-level menu and its items in display order; the position in rows is the position in the
// menu, separators included.
struct MenuCase {
    Row menu;
    std::vector<Row> rows;
};

// The table is a local static, built at the first call and handed out by reference, so the rows
// stay valid for the whole run. A new menu item needs a row at its exact place here, and the item
// total in IsBuiltOnceAndShared goes up with it.
const std::vector<MenuCase>& Expected() {
    // Irregular rows are compared as they stand: msep 0 ends in four dashes and is not enabled
    // automatically, while msep 1 and 2 end in five and are. Evening out such a row makes the test
    // fail unless the menu changes too.
    static const std::vector<MenuCase> menus = {
    {{"fileMenu", -1, "ファイル", "", false},
     {
        {"FileOpen", -1, "楽譜を開く", "Cmd+O", true},
        {"FileSave", -1, "楽譜を保存", "Cmd+S", true},
        {"UntitledMenu10", -1, "-", kNotSet, false},
        {"FileSetup", -1, "用紙設定", "", true},
        {"FilePrint", -1, "印刷", "Cmd+P", true},
        {"UntitledSeparator", -1, "-", kNotSet, true},
        {"FileQuit", -1, "終了", "Cmd+Q", true},
     }},
    {{"editMenu", -1, "編集", "", false},
     {
        {"EditCut", -1, "カット", "Cmd+X", true},
        {"EditCopy", -1, "コピー", "Cmd+C", true},
        {"EditPaste", -1, "ペースト", "Cmd+V", true},
        {"EditSelectAll", -1, "すべて選択", "Cmd+A", true},
        {"UntitledItem1", -1, "-", kNotSet, true},
        {"EditBar", 0, "小節カット", "Option+X", true},
        {"EditBar", 1, "小節コピー", "Option+C", true},
        {"EditBar", 2, "小節ペースト", "Option+V", true},
        {"EditBar", 3, "小節クリアー", "", true},
        {"EditBar", 4, "小節挿入", "Option+I", true},
        {"UntitledMenu5", -1, "-", kNotSet, false},
        {"EditBar", 5, "全音符を2倍にする", "", true},
        {"EditBar", 6, "全音符を削除", "", true},
        {"UntitledMenu4", -1, "-", kNotSet, false},
        {"prefarance", -1, "環境設定", "Cmd+,", true},
     }},
    {{"playpatterns", -1, "伴奏パターン", "", true},
     {
        {"sep", 0, "-----　2/2拍子　-----", "", true},
        {"patt", 0, "00：コード", "", true},
        {"patt", 1, "01：和音", "", true},
        {"patt", 2, "02：サマータイム", "", true},
        {"patt", 3, "03：昂", "", true},
        {"patt", 4, "04：上を向いて歩こう", "", true},
        {"sep", 1, "-----　4/4拍子　-----", "", true},
        {"patt", 5, "05：レットイトビー", "", true},
        {"patt", 6, "06：ロゼナード", "", true},
        {"patt", 7, "07：星に願いを", "", true},
        {"patt", 8, "08：愛の讃歌", "", true},
        {"patt", 9, "09：いい日旅立ち", "", true},
        {"patt", 10, "10：500マイル", "", true},
        {"patt", 11, "11：マイウエイ", "", true},
        {"sep", 2, "-----　8/8拍子　-----", "", true},
        {"patt", 12, "12：シャンバラヤ", "", true},
        {"patt", 13, "13：サンバ", "", true},
        {"patt", 14, "14：瀬戸の花嫁", "", true},
        {"patt", 15, "15：サウンドオブサイレンス", "", true},
        {"patt", 16, "16：トワネリカナ", "", true},
        {"patt", 17, "17：ゴッドファーザー", "", true},
        {"patt", 18, "18：遠くへ行きたい", "", true},
        {"patt", 19, "19：赤い靴", "", true},
        {"patt", 20, "20：コーヒールンバ", "", true},
        {"patt", 21, "21：ベサメムーチョ", "", true},
        {"patt", 22, "22：サテンドール", "", true},
        {"patt", 23, "23：追憶", "", true},
        {"patt", 24, "24：イパネマの娘", "", true},
        {"patt", 25, "25：恋心", "", true},
        {"patt", 26, "26：白いブランコ", "", true},
        {"sep", 3, "-----　3/4拍子　-----", "", true},
        {"patt", 27, "27：グリーンスリーブズ", "", true},
        {"patt", 28, "28：河は呼んでいる", "", true},
        {"patt", 29, "29：白い恋人たち", "", true},
        {"sep", 4, "-----　6/8拍子　-----", "", true},
        {"patt", 30, "30：そっとおやすみ", "", true},
        {"patt", 31, "31：ラブミテンダー", "", true},
        {"patt", 32, "32：アドロ", "", true},
        {"patt", 33, "33：ムーンリバー", "", true},
        {"sep", 5, "-----　その他の拍子　-----", "", true},
        {"patt", 34, "34：シャフル", "", true},
        {"patt", 35, "35：夢路より帰りて9/8", "", true},
        {"patt", 36, "36：テイクファイブ5/4", "", true},
        {"patt", 37, "37：愛しのベルガモナーレ12/16", "", true},
        {"patt", 38, "38：アルファンブラの思いで16/16", "", true},
        {"patt", 39, "39：アルペジオ1", "", true},
        {"patt", 40, "40：アルペジオ2", "", true},
        {"UntitledMenu12", -1, "", "", true},
     }},
    {{"Scale", -1, "スケール", "", false},
     {
        {"msep", 0, "-----　古典的スケール　----", "", false},
        {"Scales", 0, "メージャー(イオニアン)", "", true},
        {"Scales", 1, "ナチュラルマイナー(エオリアン)", "", true},
        {"Scales", 2, "ハーモニックマイナー", "", true},
        {"Scales", 3, "メロディックマイナー", "", true},
        {"Scales", 4, "ドリアン", "", true},
        {"Scales", 5, "フリジアン", "", true},
        {"Scales", 6, "リディアン", "", true},
        {"Scales", 7, "ミクソリディアン(ジャズ)", "", true},
        {"Scales", 8, "ロクリアン", "", true},
        {"msep", 1, "-----　現代的スケール　-----", "", true},
        {"Scales", 9, "メジャーペンタトニック(螢の光)", "", true},
        {"Scales", 10, "マイナーペンタトニック", "", true},
        {"Scales", 11, "ブルーノート(ブルース)", "", true},
        {"Scales", 12, "オルタード", "", true},
        {"Scales", 13, "リディアンドミナント", "", true},
        {"Scales", 14, "ハーモニックマイナー(P5th below)", "", true},
        {"Scales", 15, "ホールトーン", "", true},
        {"Scales", 16, "ディミニッシュ", "", true},
        {"Scales", 17, "コンビネーションディミニッシュ", "", true},
        {"Scales", 18, "オーギュメントスケール", "", true},
        {"Scales", 19, "チェレプニン９音音階", "", true},
        {"msep", 2, "-----　民族スケール　-----", "", true},
        {"Scales", 20, "陽音階(民謡)", "", true},
        {"Scales", 21, "陰音階(都節)", "", true},
        {"Scales", 22, "律音階(雅楽,君が代)", "", true},
        {"Scales", 23, "琉球音階(レとシが無い)", "", true},
        {"Scales", 24, "中国スケール（メジャーペンタ）", "", true},
        {"Scales", 25, "ハワイアン", "", true},
        {"Scales", 26, "バリ/ジャワ", "", true},
        {"Scales", 27, "ヒンズー", "", true},
        {"Scales", 28, "エジプト", "", true},
        {"Scales", 29, "中近東", "", true},
        {"Scales", 30, "ペルシャン", "", true},
        {"Scales", 31, "ギリシャ", "", true},
        {"Scales", 32, "ジプシー", "", true},
        {"Scales", 33, "ナポリタン", "", true},
        {"Scales", 34, "スパニッシュ", "", true},
        {"Scales", 35, "ハンガリアン", "", true},
        {"UntitledMenu6", -1, "", "", true},
     }},
    {{"cordpatterns", -1, "コード進行選択", "", true},
     {
        {"cordpatt", 0, "メジャースリー", "", true},
        {"cordpatt", 1, "マイナースリー", "", true},
        {"cordpatt", 2, "メジャーダイアトニック", "", true},
        {"cordpatt", 3, "マイナーダイアトニック", "", true},
        {"cordpatt", 4, "メジャー4ダイアトニック", "", true},
        {"cordpatt", 5, "マイナー４ダイアトニック", "", true},
        {"cordpatt", 6, "メジャーペンタトニック", "", true},
        {"cordpatt", 7, "マイナーペンタトニック", "", true},
        {"cordpatt", 8, "ブルース/ロックンロール", "", true},
        {"cordpatt", 9, "ブルースペンタトニック", "", true},
        {"cordpatt", 10, "クリシェ/ベースライン", "", true},
        {"UntitledMenu0", -1, "-", kNotSet, true},
        {"cordpatt", 11, "名曲のコード進行00", "", true},
        {"cordpatt", 12, "名曲のコード進行01", "", true},
        {"cordpatt", 13, "名曲のコード進行02", "", true},
        {"cordpatt", 14, "名曲のコード進行03", "", true},
        {"cordpatt", 15, "名曲のコード進行04", "", true},
        {"cordpatt", 16, "名曲のコード進行05", "", true},
        {"cordpatt", 17, "名曲のコード進行06", "", true},
        {"UntitledMenu3", -1, "", "", true},
     }},
    {{"helpmenu", -1, "ヘルプ", "", true},
     {
        {"help", -1, "Kalvendora ヘルプ", "Cmd+?", true},
        {"about", -1, "Kalvendoraについて...", "", true},
     }},
    };
    return menus;
}

// The key sequence Qt gets for each designed shortcut: Cmd is Ctrl, Option is Alt.
const std::map<std::string, std::string>& QtShortcuts() {
    // Every shortcut used in the rows needs an entry, or ExpectItem stops at its lookup. The pair
    // of empty strings serves the items without a key, whose Qt text must be empty as well.
    static const std::map<std::string, std::string> map = {
        {"Cmd+O", "Ctrl+O"}, {"Cmd+S", "Ctrl+S"}, {"Cmd+P", "Ctrl+P"}, {"Cmd+Q", "Ctrl+Q"},
        {"Cmd+X", "Ctrl+X"}, {"Cmd+C", "Ctrl+C"}, {"Cmd+V", "Ctrl+V"}, {"Cmd+A", "Ctrl+A"},
        {"Option+X", "Alt+X"}, {"Option+C", "Alt+C"}, {"Option+V", "Alt+V"}, {"Option+I", "Alt+I"},
        {"Cmd+,", "Ctrl+,"}, {"Cmd+?", "Ctrl+?"}, {"", ""},
    };
    return map;
}

// The label for failure messages: EditBar with index 3 gives "EditBar(3)", and FileOpen with -1
// gives just "FileOpen".
std::string Where(const Row& r) {
    return std::string(r.name) + (r.index >= 0 ? "(" + std::to_string(r.index) + ")" : "");
}

// Compares one built item with its row. It serves menus and items alike, as both are MenuItem
// objects, and the trace adds the row's label to each failure, which would otherwise not tell
// which of the many rows was at fault.
void ExpectItem(const plat::MenuItem& item, const Row& want) {
    SCOPED_TRACE(Where(want));
    EXPECT_EQ(item.Name, want.name);
    EXPECT_EQ(item.Index, want.index);
    EXPECT_EQ(item.Text, want.text);
    // A null pointer cannot be compared as text, so kNotSet is turned into the empty string first.
    EXPECT_EQ(item.Shortcut, want.shortcut ? want.shortcut : "");
    EXPECT_EQ(item.AutoEnabled, want.autoEnabled);
    EXPECT_TRUE(item.Visible);
    // Checked is state that running handlers may change on the shared bar; it holds here only if
    // earlier tests in the process left it unchecked.
    EXPECT_FALSE(item.Checked);
    // Converted to std::string because == on two character pointers would compare addresses, not
    // text.
    const bool appItem = std::string(want.name) == "about" || std::string(want.name) == "prefarance";
    EXPECT_EQ(item.ApplicationItem, appItem);
    if (want.shortcut) {
        auto qt = QtShortcuts().find(want.shortcut);
        // The iterator is dereferenced next, so a missing entry must stop here. ASSERT leaves this
        // function only; the calling test goes on with the next row.
        ASSERT_NE(qt, QtShortcuts().end()) << want.shortcut;
        EXPECT_EQ(plat::QtShortcutText(item.Shortcut), qt->second);
    }
}

TEST(MenuBar, EveryMenuAndItemAsDesigned) {
    kv::Menu& bar = kv::TheMenu();
    const auto& menus = Expected();
    // The counts are asserted before any indexing, here and for each menu, because the loops take
    // their limits from the table and would otherwise ask the bar for items it does not have.
    ASSERT_EQ(bar.Count(), static_cast<int64_t>(menus.size()));
    for (size_t m = 0; m < menus.size(); ++m) {
        const plat::MenuItem& menu = *bar.Item(static_cast<int64_t>(m));
        ExpectItem(menu, menus[m].menu);
        ASSERT_EQ(menu.Count(), static_cast<int64_t>(menus[m].rows.size())) << menus[m].menu.name;
        for (size_t i = 0; i < menus[m].rows.size(); ++i) {
            const plat::MenuItem& item = *menu.Item(static_cast<int64_t>(i));
            ExpectItem(item, menus[m].rows[i]);
            // The table has two levels only, so a nested submenu would go unnoticed without this
            // check.
            EXPECT_EQ(item.Count(), 0) << "items have no submenus";
        }
    }
}

TEST(MenuBar, IsBuiltOnceAndShared) {
    kv::Menu& first = kv::TheMenu();
    kv::Menu& second = kv::TheMenu();
    // Equal addresses show that both calls return one object, not two equal ones.
    EXPECT_EQ(&first, &second);
    int64_t items = 0;
    for (int64_t m = 0; m < first.Count(); ++m) items += first.Item(m)->Count();
    // One term for each menu in order, 132 items with separators. As TheMenu has been called twice
    // by now, the total also shows that a further call does not append the items again.
    EXPECT_EQ(items, 7 + 15 + 48 + 40 + 20 + 2);
}

TEST(MenuBar, ItemArraysCountTheirMembersWithoutGaps) {
    kv::Menu& bar = kv::TheMenu();
    const std::vector<std::pair<std::string, int64_t>> arrays = {
        {"EditBar", 7}, {"sep", 6}, {"patt", 41}, {"msep", 3}, {"Scales", 36}, {"cordpatt", 18}};
    // Each count is one past the last index: EditBar has 7 members, so 0 to 6 are found and 7 is
    // not. Asking for -1 must also fail, which shows that Find does not take a bare name for the
    // first member.
    for (const auto& [name, count] : arrays) {
        for (int64_t i = 0; i < count; ++i) EXPECT_NE(bar.Find(name, i), nullptr) << name << i;
        EXPECT_EQ(bar.Find(name, count), nullptr) << name;
        EXPECT_EQ(bar.Find(name, -1), nullptr) << name << " has no single item";
    }
    // Different items with the same index in different arrays.
    EXPECT_EQ(bar.Find("sep", 3)->Text, "-----　3/4拍子　-----");
    // Both sep and patt have an index 3, so a lookup that ignored the name would return the wrong
    // one of them.
    EXPECT_EQ(bar.Find("patt", 3)->Text, "03：昂");
    EXPECT_EQ(bar.Find("msep", 0)->Text, "-----　古典的スケール　----");
    EXPECT_EQ(bar.Find("Scales", 0)->Text, "メージャー(イオニアン)");
}

TEST(MenuBar, NamesAreUniqueOutsideItemArrays) {
    // Menus and items share one set, so a menu may not repeat an item's pair either. Keying on the
    // name alone would fail at once, since EditBar occurs seven times; the index tells its members
    // apart.
    std::set<std::pair<std::string, int64_t>> seen;
    kv::Menu& bar = kv::TheMenu();
    for (int64_t m = 0; m < bar.Count(); ++m) {
        // insert reports false in second when the pair is already there, which makes each
        // insertion the duplicate check itself.
        EXPECT_TRUE(seen.insert({bar.Item(m)->Name, bar.Item(m)->Index}).second);
        for (int64_t i = 0; i < bar.Item(m)->Count(); ++i) {
            const plat::MenuItem* item = bar.Item(m)->Item(i);
            EXPECT_TRUE(seen.insert({item->Name, item->Index}).second) << item->Name << item->Index;
        }
    }
}

TEST(MenuTables, TitleListsFeedTheMenus) {
    // These lengths match the array sizes tested above: 41 patterns run from index 0 to 40, 36
    // scales from 0 to 35 and 18 progressions from 0 to 17. Separators belong to the menus and are
    // not counted in the lists.
    EXPECT_EQ(kv::PatternTitles().size(), 41u);
    EXPECT_EQ(kv::ScaleNames().size(), 36u);
    EXPECT_EQ(kv::ProgressionNames().size(), 18u);
    // Full-width and ASCII characters kept apart where they differ.
    EXPECT_EQ(kv::ProgressionNames()[4], "メジャー4ダイアトニック");
    // The escape spells out the full-width digit 4, which looks much like the ASCII 4 in entry 4.
    // Typed directly, the two could be swapped unnoticed.
    EXPECT_EQ(kv::ProgressionNames()[5], "マイナー\uFF14ダイアトニック");
    EXPECT_EQ(kv::ScaleNames()[19], "チェレプニン\uFF19音音階");
    // Here the brackets are full-width, whereas scale 0 has ASCII ones, so normalising the widths
    // in the list would break this comparison.
    EXPECT_EQ(kv::ScaleNames()[24], "中国スケール\uFF08メジャーペンタ\uFF09");
}

}  // namespace
