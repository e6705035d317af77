// The random progression: the list names and the phrase forms.
#include "chords/random_progression.h"

#include <algorithm>
#include <array>

#include "platform/text.h"

namespace kv {

namespace {

constexpr const char* kListNames =
    "基本的なコード進行(メジャー),基本的なコード進行(マイナー),モダンなコード進行(メジャー),"
    "モダンなコード進行(マイナー),ポピュラーなコード進行(メジャー),ポピュラーなコード進行(マイナー),"
    "フュージョンなコード進行(メジャー),フュージョンなコード進行(マイナー)";

constexpr int64_t kLists = 8;
constexpr int64_t kForms = 4;

// The pieces of each form, as indexes of the four drawn progressions.
constexpr std::array<std::array<int, 4>, kForms> kForm{{
    {0, 1, 2, 3},  // A B C D
    {0, 1, 0, 1},  // A B A B
    {0, 0, 1, 0},  // A A B A
    {0, 1, 2, 0},  // A B C A
}};

}  // namespace

std::string ProgressionListName(int64_t list) {
    if (list < 0 || list >= kLists) return "";
    return plat::NthField(kListNames, ",", list + 1);
}

RandomProgression DrawRandomProgression(const std::function<int64_t(int64_t)>& lessThan,
                                        const std::function<std::string(int64_t)>& listText) {
    const int64_t list = lessThan(kLists);
    const std::string text = listText(list);
    const int64_t count = plat::CountFields(text, ",");
    std::array<std::string, 4> picked;
    for (std::string& s : picked) s = plat::NthField(text, ",", lessThan(count) + 1);
    RandomProgression result{ProgressionListName(list), ""};
    const auto& form = kForm[static_cast<size_t>(std::clamp<int64_t>(lessThan(kForms), 0, kForms - 1))];
    for (size_t i = 0; i < form.size(); ++i) {
        if (i > 0) result.chords += " ";
        result.chords += picked[static_cast<size_t>(form[i])];
    }
    return result;
}

}  // namespace kv
