// The historical temperament tables.

#include "sound/temperament.h"

#include "platform/text.h"

namespace kv {

namespace {

constexpr HistoricalTemperament kTables[kHistoricalTemperamentCount] = {
    {{0, 76, 193, 310, 386, 503, 579, 697, 773, 890, 1007, 1083},
     {"261.626", "273.367", "292.48", "312.929", "326.973", "349.834", "365.533", "391.317",
      "408.878", "440", "470.764", "491.89"},
     "0.5225,0.5590,0.5982,5/8,0.6688,0.6988,0.7477,25/32,0.8360,0.8945,0.9346,1,"
     "1.0449,1.1180,1.1963,5/4,1.3375,1.3975,1.4953,25/16,1.6719,1.7889,1.8692"},
    {{0, 90, 192, 294, 390, 498, 588, 696, 792, 888, 996, 1092},
     {"262.534", "276.543", "293.326", "311.127", "328.867", "350.036", "368.714", "392.449",
      "414.825", "440", "468.323", "495.026"},
     "128/243,0.5590,16/27,5/8,2/3,45/64,0.7477,64/81,0.8360,8/9,15/16,1,"
     "256/243,1.1180,32/27,5/4,4/3,45/32,1.4953,128/81,1.6719,16/9,15/8"},
    {{0, 90, 193, 294, 386, 498, 590, 697, 792, 890, 996, 1088},
     {"263.445", "277.503", "294.514", "312.207", "329.247", "351.251", "370.422", "394.039",
      "416.265", "440", "467.782", "493.313"},
     "128/243,0.5590,16/27,0.6270,2/3,512/729,0.7475,64/81,0.8352,8/9,0.9396,1,"
     "256/243,1.1180,32/27,1.2539,4/3,1024/729,1.4949,128/81,1.6704,16/9,1.8792"},
    {{0, 90, 196, 294, 392, 498, 588, 698, 792, 894, 996, 1090},
     {"263.141", "277.183", "294.684", "311.847", "330.009", "350.846", "369.567", "393.811",
      "415.785", "440", "466.703", "492.744"},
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
        r.frequency = std::string(t.frequencyText[static_cast<size_t>(j)]);
    }
    return rows;
}

void FillTemperament(const HistoricalTemperament& t, std::vector<int64_t>& p) {
    std::array<double, 12> cents{};
    for (size_t j = 0; j < 12; ++j) cents[j] = static_cast<double>(t.cents[j]);
    FillFromCents(cents, p);
}

}  // namespace kv
