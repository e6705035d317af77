#pragma once
// A random chord progression from the eight lists of short progressions (basic, modern,
// popular and fusion, each in major and minor): one list, four of its progressions and
// one of four phrase forms, joined into one chord-progression text.

#include <cstdint>
#include <functional>
#include <string>

namespace kv {

// The name of list i (0 … 7), as the title of a random progression; "" outside.
std::string ProgressionListName(int64_t list);

struct RandomProgression {
    std::string title;   // the list's name
    std::string chords;  // the four pieces of the form, one blank between each two
};

// Draws, in this order, the list (lessThan(8)), four progressions of it (lessThan(P)
// each, P the number of its comma-separated progressions, taken as stored) and the form
// (lessThan(4)): A B C D, A B A B, A A B A or A B C A. `lessThan(k)` gives 0 … k − 1;
// `listText(i)` is the text of list i.
RandomProgression DrawRandomProgression(const std::function<int64_t(int64_t)>& lessThan,
                                        const std::function<std::string(int64_t)>& listText);

}  // namespace kv
