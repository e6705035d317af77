// The historical temperament tables.

#include "sound/temperament.h"

#include "platform/text.h"

namespace kv {

namespace {

// Each ratio list has 23 fields: eleven notes below the keynote, the keynote's 1 as the twelfth,
// then eleven above. The cents cover only the keynote and the notes above it.
constexpr HistoricalTemperament kTables[kHistoricalTemperamentCount] = {
    {{0, 76, 193, 310, 386, 503, 579, 697, 773, 890, 1007, 1083},
     "0.5224,0.5590,0.5980,5/8,0.6685,0.6985,0.7478,25/32,0.8360,0.8943,0.9345,1,"
     "1.0447,1.1179,1.1959,5/4,1.3369,1.3971,1.4956,25/16,1.6720,1.7886,1.8691"},
    {{0, 90, 192, 294, 390, 498, 588, 696, 792, 888, 996, 1092},
     "128/243,0.5586,16/27,0.6263,2/3,512/729,0.7473,64/81,0.8350,8/9,0.9394,1,"
     "256/243,1.1172,32/27,1.2526,4/3,1024/729,1.4946,128/81,1.6701,16/9,1.8788"},
    {{0, 90, 193, 294, 386, 498, 590, 697, 792, 890, 996, 1088},
     "128/243,0.5590,16/27,5/8,2/3,45/64,0.7478,64/81,0.8360,8/9,15/16,1,"
     "256/243,1.1179,32/27,5/4,4/3,45/32,1.4956,128/81,1.6720,16/9,15/8"},
    {{0, 90, 196, 294, 392, 498, 588, 698, 792, 894, 996, 1090},
     "128/243,0.5598,16/27,0.6270,2/3,512/729,0.7481,64/81,0.8379,8/9,0.9384,1,"
     "256/243,1.1197,32/27,1.2540,4/3,1024/729,1.4963,128/81,1.6757,16/9,1.8767"},
};

}  // namespace

const HistoricalTemperament* HistoricalTemperamentTable(int64_t t) {
    // Tables are numbered from 1; 0 or any other number out of range gives null, which callers
    // must test for.
    if (t < 1 || t > kHistoricalTemperamentCount) return nullptr;
    return &kTables[t - 1];
}

TuningRows TemperamentRows(const HistoricalTemperament& t) {
    TuningRows rows;
    for (int64_t j = 0; j < 12; ++j) {
        TuningRow& r = rows[static_cast<size_t>(j)];
        r.cents = t.cents[static_cast<size_t>(j)];
        // The slider holds the deviation from equal temperament: in the first table j = 1 gives 76
        // - 100 = -24 and j = 3 gives 310 - 300 = 10.
        r.slider = r.cents - 100 * j;
        // Counting fields from 1, j = 0 reads the twelfth, "1", and j = 4 in the first table the
        // sixteenth, "5/4", beside its 386 cents.
        r.ratio = plat::NthField(t.ratioList, ",", j + 12);
    }
    return rows;
}

void FillTemperament(const HistoricalTemperament& t, std::vector<int64_t>& p) {
    std::array<double, 12> cents{};
    // Only the cents go into p; the ratio texts serve the rows alone.
    for (size_t j = 0; j < 12; ++j) cents[j] = static_cast<double>(t.cents[j]);
    FillFromCents(cents, p);
}

}  // namespace kv
