#pragma once
// The four historical keyboard temperaments, anchored at C in every key: meantone (1),
// Werckmeister (2), Kirnberger (3) and Vallotti & Young (4).

#include <array>
#include <cstdint>
#include <string_view>

#include "sound/tuning.h"

namespace kv {

struct HistoricalTemperament {
    std::array<int64_t, 12> cents;  // above C, by pitch class
    // 23 fields, field m for m − 12 semitones: the ratio each pitch sounds at to C, to four
    // decimals, or the temperament's exact fraction where its interval is a pure one.
    std::string_view ratioList;
};

inline constexpr int64_t kHistoricalTemperamentCount = 4;

// Table t (1 … 4); nullptr for any other number.
const HistoricalTemperament* HistoricalTemperamentTable(int64_t t);

// The panel rows of a temperament: ratios above C, its cents and the slider positions
// cents − 100 j.
TuningRows TemperamentRows(const HistoricalTemperament& t);
// Its pitch table, entries 0 … 143: every C equal-tempered, each pitch class its cents above.
void FillTemperament(const HistoricalTemperament& t, std::vector<int64_t>& p);

}  // namespace kv
