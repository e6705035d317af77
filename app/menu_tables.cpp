/*
 * Builds the whole menu bar as plain rows without a toolkit call, so the order of the initializers
 * here is the order of the menus and their items. Small helpers fill a MenuRow for each kind of
 * row, one function per menu assembles them, and MenuBarTable gathers the results on its first
 * call. The pattern, scale and progression menus take their texts from the public name lists,
 * where a name's position is also its member index. Some of those positions appear again as plain
 * numbers where headers and a separator are placed, so the lists and the numbers have to change
 * together.
 */
#include "app/menu_tables.h"

#include <cstdio>

namespace kv {

namespace {

// Item, Member and AppItem take a plain string and cannot pass nullopt, so a row without a key
// passes this one.
const std::string kNoShortcut;  // set, but empty

// Index -1 marks a single item. The top-level menu rows are built here too, some of them with
// autoEnabled off.
MenuRow Item(std::string name, std::string text, std::string shortcut, bool autoEnabled = true) {
    return MenuRow{std::move(name), -1, std::move(text), std::move(shortcut), autoEnabled, false};
}
// Rows of one array share a name and are told apart by index alone, which the caller supplies and
// which need not match the row's place in the menu.
MenuRow Member(std::string name, int64_t index, std::string text, std::string shortcut = kNoShortcut,
               bool autoEnabled = true) {
    return MenuRow{std::move(name), index, std::move(text), std::move(shortcut), autoEnabled, false};
}
// The tables use both values of autoEnabled for separators, so each call has to state it.
MenuRow Separator(std::string name, bool autoEnabled) {
    return MenuRow{std::move(name), -1, "-", std::nullopt, autoEnabled, false};
}
MenuRow AppItem(std::string name, std::string text, std::string shortcut) {
    return MenuRow{std::move(name), -1, std::move(text), std::move(shortcut), true, true};
}

// "-----　label　-----": five dashes, an ideographic space on either side of the label.
std::string Header(const std::string& label, int trailingDashes = 5) {
    // The count becomes an unsigned length, so it must not be negative. The first scale header
    // passes 4 and ends one dash shorter than it begins.
    return "-----\u3000" + label + "\u3000" + std::string(trailingDashes, '-');
}

// A header row and the index of the first member it stands above.
struct Group {
    int64_t firstMember;
    std::string label;
    int trailingDashes;
    bool autoEnabled;
};

MenuTable FileMenu() {
    return {Item("fileMenu", "ファイル", kNoShortcut, false),
            {
                Item("FileOpen", "楽譜を開く", "Cmd+O"),
                Item("FileSave", "楽譜を保存", "Cmd+S"),
                Separator("UntitledMenu10", false),
                Item("FileSetup", "用紙設定", kNoShortcut),
                Item("FilePrint", "印刷", "Cmd+P"),
                Separator("UntitledSeparator", true),
                Item(kQuitItemName, "終了", "Cmd+Q"),
            }};
}

// The EditBar indexes run on across the separator: 4 stands above it and 5 below. Moving a row
// keeps its identity; renumbering it does not.
MenuTable EditMenu() {
    return {Item("editMenu", "編集", kNoShortcut, false),
            {
                Item("EditCut", "カット", "Cmd+X"),
                Item("EditCopy", "コピー", "Cmd+C"),
                Item("EditPaste", "ペースト", "Cmd+V"),
                Item("EditSelectAll", "すべて選択", "Cmd+A"),
                Separator("UntitledItem1", true),
                Member("EditBar", 0, "小節カット", "Option+X"),
                Member("EditBar", 1, "小節コピー", "Option+C"),
                Member("EditBar", 2, "小節ペースト", "Option+V"),
                Member("EditBar", 3, "小節クリアー"),
                Member("EditBar", 4, "小節挿入", "Option+I"),
                Separator("UntitledMenu5", false),
                Member("EditBar", 5, "全音符を2倍にする"),
                Member("EditBar", 6, "全音符を削除"),
                Separator("UntitledMenu4", false),
                AppItem("prefarance", "環境設定", "Cmd+,"),
            }};
}

// Header rows of one name interleaved with the members of another, then an empty row.
std::vector<MenuRow> GroupedRows(const std::string& headerName, const std::vector<Group>& groups,
                                 const std::string& memberName, const std::vector<std::string>& texts,
                                 const std::string& lastName) {
    std::vector<MenuRow> rows;
    size_t g = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        // Only the next unused group is compared, so groups must ascend by firstMember without
        // duplicates. One that never matches holds back every group after it.
        if (g < groups.size() && groups[g].firstMember == static_cast<int64_t>(i)) {
            // Headers are counted by g, apart from the members. In the pattern menu header 1 is
            // row 6 and pattern 5 follows as row 7, so a row number is no member index.
            rows.push_back(Member(headerName, static_cast<int64_t>(g), Header(groups[g].label, groups[g].trailingDashes),
                                  kNoShortcut, groups[g].autoEnabled));
            ++g;
        }
        rows.push_back(Member(memberName, static_cast<int64_t>(i), texts[i]));
    }
    // Its text is empty and not "-", so by the table's convention this last row is an item, not a
    // separator.
    rows.push_back(Item(lastName, "", kNoShortcut));
    return rows;
}

MenuTable PatternMenu() {
    std::vector<std::string> texts;
    for (size_t i = 0; i < PatternTitles().size(); ++i) texts.push_back(PatternItemText(static_cast<int64_t>(i)));
    // Each number is the position in PatternTitles where a metre begins: 0 to 4 stand under 2/2, 5
    // to 11 under 4/4, and 34 to 40 under the last header.
    const std::vector<Group> metres = {
        {0, "2/2拍子", 5, true},  {5, "4/4拍子", 5, true},  {12, "8/8拍子", 5, true},
        {27, "3/4拍子", 5, true}, {30, "6/8拍子", 5, true}, {34, "その他の拍子", 5, true},
    };
    return {Item("playpatterns", "伴奏パターン", kNoShortcut), GroupedRows("sep", metres, "patt", texts, "UntitledMenu12")};
}

MenuTable ScaleMenu() {
    // The headers split ScaleNames into 0 to 8, 9 to 19 and 20 to 35.
    const std::vector<Group> groups = {
        {0, "古典的スケール", 4, false},
        {9, "現代的スケール", 5, true},
        {20, "民族スケール", 5, true},
    };
    return {Item("Scale", "スケール", kNoShortcut, false), GroupedRows("msep", groups, "Scales", ScaleNames(), "UntitledMenu6")};
}

MenuTable ProgressionMenu() {
    MenuTable table{Item("cordpatterns", "コード進行選択", kNoShortcut), {}};
    const auto& names = ProgressionNames();
    for (size_t i = 0; i < names.size(); ++i) {
        // Name 11 is the first of the numbered song progressions. The separator uses up a row but
        // no index: that name is row 12 and still cordpatt 11.
        if (i == 11) table.rows.push_back(Separator("UntitledMenu0", true));
        table.rows.push_back(Member("cordpatt", static_cast<int64_t>(i), names[i]));
    }
    table.rows.push_back(Item("UntitledMenu3", "", kNoShortcut));
    return table;
}

MenuTable HelpMenu() {
    return {Item("helpmenu", "ヘルプ", kNoShortcut),
            {
                Item("help", "Kalvendora ヘルプ", "Cmd+?"),
                AppItem("about", "Kalvendoraについて...", kNoShortcut),
            }};
}

}  // namespace

// Inserting or reordering titles shifts the indexes that PatternMenu's metre groups and the
// two-digit item texts rely on, and Event_Open selects entry 8 by number.
const std::vector<std::string>& PatternTitles() {
    static const std::vector<std::string> titles = {
        "コード", "和音", "サマータイム", "昂", "上を向いて歩こう", "レットイトビー", "ロゼナード",
        "星に願いを", "愛の讃歌", "いい日旅立ち", "500マイル", "マイウエイ", "シャンバラヤ", "サンバ",
        "瀬戸の花嫁", "サウンドオブサイレンス", "トワネリカナ", "ゴッドファーザー", "遠くへ行きたい",
        "赤い靴", "コーヒールンバ", "ベサメムーチョ", "サテンドール", "追憶", "イパネマの娘", "恋心",
        "白いブランコ", "グリーンスリーブズ", "河は呼んでいる", "白い恋人たち", "そっとおやすみ",
        "ラブミテンダー", "アドロ", "ムーンリバー", "シャフル", "夢路より帰りて9/8", "テイクファイブ5/4",
        "愛しのベルガモナーレ12/16", "アルファンブラの思いで16/16", "アルペジオ1", "アルペジオ2",
    };
    return titles;
}

std::string PatternItemText(int64_t n) {
    const auto& titles = PatternTitles();
    if (n < 0 || static_cast<size_t>(n) >= titles.size()) return "";
    char number[24];
    // Pads to at least two digits, so 8 gives 08 and 40 stays 40.
    std::snprintf(number, sizeof number, "%02lld", static_cast<long long>(n));
    // The std::string in the middle makes this a concatenation; two character pointers cannot be
    // added.
    return number + std::string("：") + titles[static_cast<size_t>(n)];
}

const std::vector<std::string>& ScaleNames() {
    static const std::vector<std::string> names = {
        "メージャー(イオニアン)", "ナチュラルマイナー(エオリアン)", "ハーモニックマイナー",
        "メロディックマイナー", "ドリアン", "フリジアン", "リディアン", "ミクソリディアン(ジャズ)",
        "ロクリアン", "メジャーペンタトニック(螢の光)", "マイナーペンタトニック", "ブルーノート(ブルース)",
        "オルタード", "リディアンドミナント", "ハーモニックマイナー(P5th below)", "ホールトーン",
        "ディミニッシュ", "コンビネーションディミニッシュ", "オーギュメントスケール", "チェレプニン９音音階",
        "陽音階(民謡)", "陰音階(都節)", "律音階(雅楽,君が代)", "琉球音階(レとシが無い)",
        "中国スケール（メジャーペンタ）", "ハワイアン", "バリ/ジャワ", "ヒンズー", "エジプト", "中近東",
        "ペルシャン", "ギリシャ", "ジプシー", "ナポリタン", "スパニッシュ", "ハンガリアン",
    };
    return names;
}

const std::vector<std::string>& ProgressionNames() {
    static const std::vector<std::string> names = {
        "メジャースリー", "マイナースリー", "メジャーダイアトニック", "マイナーダイアトニック",
        "メジャー4ダイアトニック", "マイナー４ダイアトニック", "メジャーペンタトニック",
        "マイナーペンタトニック", "ブルース/ロックンロール", "ブルースペンタトニック",
        "クリシェ/ベースライン", "名曲のコード進行00", "名曲のコード進行01", "名曲のコード進行02",
        "名曲のコード進行03", "名曲のコード進行04", "名曲のコード進行05", "名曲のコード進行06",
    };
    return names;
}

const std::vector<MenuTable>& MenuBarTable() {
    // Built once, on the first call; later calls return the same vector, so references to its rows
    // stay valid while the program runs.
    static const std::vector<MenuTable> table = {FileMenu(), EditMenu(), PatternMenu(),
                                               ScaleMenu(), ProgressionMenu(), HelpMenu()};
    return table;
}

}  // namespace kv
