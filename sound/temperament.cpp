// The historical temperament tables.

#include "sound/temperament.h"

#include "platform/text.h"

namespace kv {

namespace {

constexpr HistoricalTemperament kTables[kHistoricalTemperamentCount] = {
    {{0, 76, 193, 310, 386, 503, 579, 697, 773, 890, 1007, 1083},
     "0.5225,0.5590,0.5982,5/8,0.6688,0.6988,0.7477,25/32,0.8360,0.8945,0.9346,1,"
     "1.0449,1.1180,1.1963,5/4,1.3375,1.3975,1.4953,25/16,1.6719,1.7889,1.8692"},
    {{0, 90, 192, 294, 390, 498, 588, 696, 792, 888, 996, 1092},
     "128/243,0.5590,16/27,5/8,2/3,45/64,0.7477,64/81,0.8360,8/9,15/16,1,"
     "256/243,1.1180,32/27,5/4,4/3,45/32,1.4953,128/81,1.6719,16/9,15/8"},
    {{0, 90, 193, 294, 386, 498, 590, 697, 792, 890, 996, 1088},
     "128/243,0.5590,16/27,0.6270,2/3,512/729,0.7475,64/81,0.8352,8/9,0.9396,1,"
     "256/243,1.1180,32/27,1.2539,4/3,1024/729,1.4949,128/81,1.6704,16/9,1.8792"},
    {{0, 90, 196, 294, 392, 498, 588, 698, 792, 894, 996, 1090},
     "128/243,0.56,16/27,0.6271,2/3,512/729,0.7283,64/81,0.8381,8/9,0.9386,1,"
     "256/243,1.1199,32/27,1.2542,4/3,1024/729,1.4966,128/81,1.6761,16/9,1.8771"},
};

}  // namespace

const HistoricalTemperament* HistoricalTemperamentTable(int64_t t) {
    if (t < 1 || t > kHistoricalTemperamentCount) return nullptr;
    return &kTables[t - 1];
}

TuningRows TemperamentRows(const HistoricalTemperament& t) {
    TuningRows rows;
    for (int64_t j = 0; j < 12; ++j) {
        TuningRow& r = rows[static_cast<size_t>(j)];
        r.cents = t.cents[static_cast<size_t>(j)];
        r.slider = r.cents - 100 * j;
        r.ratio = plat::NthField(t.ratioList, ",", j + 12);
    }
    return rows;
}

void FillTemperament(const HistoricalTemperament& t, std::vector<int64_t>& p) {
    std::array<double, 12> cents{};
    for (size_t j = 0; j < 12; ++j) cents[j] = static_cast<double>(t.cents[j]);
    FillFromCents(cents, p);
}

}  // namespace kv
