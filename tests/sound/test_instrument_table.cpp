// The instrument table behind the two instrument popups.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "sound/instrument_table.h"

using namespace kv;

// Checks the instrument table as a flat list, sorting codes into plain, (GS) and drum ranges, then
// family by family, then at single rows. The two views must agree: the row counts per family add
// up to 235, the 128 + 98 + 9 entries counted in the flat pass. An added entry therefore changes
// the numbers in both tests.
TEST(InstrumentTable, RangesAndMarkers) {
    int gm = 0, gs = 0, drums = 0;
    std::set<int64_t> programs;
    for (const InstrumentEntry& e : InstrumentTable()) {
        const bool marked = e.name.starts_with("(GS)");
        if (e.code >= 1 && e.code <= 128) {
            ++gm;
            programs.insert(e.code);
            EXPECT_FALSE(marked) << e.name;
            EXPECT_EQ((e.code - 1) / 8, e.family) << e.name;
        } else if (e.code > 16384) {
            ++drums;
            EXPECT_EQ(e.family, kDrumFamilyRow);
            EXPECT_EQ(marked, e.code != 16385) << e.name;
        } else {
            ++gs;
            EXPECT_TRUE(marked) << e.name;
            // Taking 1 off before the remainder keeps multiples of 128 at program 128: 512 gives
            // 511 % 128 + 1 = 128, family 15, where 512 % 128 would give 0.
            const int64_t program = (e.code - 1) % 128 + 1;  // 128 v + p, p = 1 … 128
            EXPECT_EQ((program - 1) / 8, e.family) << e.name;
        }
    }
    EXPECT_EQ(gm, 128);
    // With 128 entries counted in 1 … 128, 128 distinct codes mean that none is missing or
    // doubled.
    EXPECT_EQ(programs.size(), 128u);
    EXPECT_EQ(gs, 98);
    EXPECT_EQ(drums, 9);
}

TEST(InstrumentTable, FamiliesInMenuOrder) {
    const int rows[kFamilyRowCount] = {21, 12, 16, 19, 12, 9, 11, 15, 8, 8, 12, 8, 11, 10, 13, 41, 0, 9};
    for (int64_t g = 0; g < kFamilyRowCount; ++g) {
        EXPECT_EQ(InstrumentFamily(g).size(), static_cast<size_t>(rows[g])) << g;
        EXPECT_EQ(HasInstrumentFamily(g), g != kFamilySeparatorRow) << g;
        // The separator has no first entry, and the drum row starts at 16385, outside this
        // formula.
        if (g < 16) {
            EXPECT_EQ(InstrumentFamily(g)[0].code, 8 * g + 1) << g;
        }
    }
    // Below the first row, the separator itself, and one past the last row.
    for (int64_t g : {-1, 16, 18}) {
        EXPECT_TRUE(InstrumentFamily(g).empty()) << g;
        EXPECT_EQ(InstrumentFamilyName(g), "") << g;
        EXPECT_EQ(InstrumentCodeList(g), "") << g;
    }
    EXPECT_EQ(InstrumentFamilyName(0), "ピアノ系");
    EXPECT_EQ(InstrumentFamilyName(15), "効果音(SFX)系");
    EXPECT_EQ(InstrumentFamilyName(17), "ドラムセット");
    EXPECT_EQ(InstrumentCodeList(0), "1,2,3,4,5,6,7,8,1025,2049,1026,1027,1028,1029,2053,3077,1030,2054,1031,2055,3079");
}

TEST(InstrumentTable, RowsThatTheMenusShow) {
    struct Case {
        int64_t family, row;
        std::string name;
        int64_t code;
    };
    // Names repeat within a family, as 1041 and 1042 do, so only the code tells such rows apart.
    const Case cases[] = {
        {0, 0, "グランドピアノ(普通の)", 1},
        {0, 20, "(GS)チェンバロ(キーオフ付)", 3079},
        {2, 8, "(GS)電子オルガン(調子外れ)", 1041},
        {2, 11, "(GS)電子オルガン(調子外れ)", 1042},
        {2, 10, "(GS)電子オルガン(バリエーション)", 4113},
        {2, 12, "(GS)電子オルガン(バリエーション)", 4114},
        {6, 4, "合唱1(ア-)", 53},
        {6, 10, "(GS)合唱2(ア-)", 4149},
        {15, 8, "(GS)ギタ\u2212(カッティング)", 249},
        {15, 40, "(GS)爆発", 512},
        {17, 0, "標準的セット", 16385},
        {17, 4, "(GS)ドラムマシンセット", 16410},
    };
    for (const Case& c : cases) {
        // Rows count from 0: row 40 is the last of family 15's 41.
        const InstrumentEntry& e = InstrumentFamily(c.family)[static_cast<size_t>(c.row)];
        EXPECT_EQ(e.name, c.name) << c.family << " " << c.row;
        EXPECT_EQ(e.code, c.code) << c.family << " " << c.row;
    }
}
