/*
 * Expands one picture list twice, into the accessor functions and into a constant table of their
 * names, sizes and addresses, so that the two cannot drift apart. Lookups by name search a sorted
 * index of pointers into that table, built on first use; lookups by accessor scan the table
 * itself.
 */
#include "pictures/pictures.h"

#include <algorithm>
#include <array>

#include "pictures/picture_cache.h"

namespace kv {

// Each accessor keeps its own picture.
#define KV_DEFINE_PICTURE(name, transparent, width, height) \
    plat::PicturePtr name() {                               \
        static PictureCache cache(#name ".png", transparent != 0); \
        return cache.Get();                                 \
    }
// The cache is a function-local static, so it is constructed at the accessor's first call and not
// at program start.
KV_PICTURE_LIST(KV_DEFINE_PICTURE)
#undef KV_DEFINE_PICTURE

namespace {

#define KV_PICTURE_ROW(name, transparent, width, height) PictureInfo{#name, transparent != 0, width, height, &name},
constexpr PictureInfo kPictures[] = {KV_PICTURE_LIST(KV_PICTURE_ROW)};
#undef KV_PICTURE_ROW

// The rows sorted by name, for lookups.
const std::array<const PictureInfo*, std::size(kPictures)>& ByName() {
    // Only pointers are sorted; kPictures keeps the table order that AllPictures promises.
    static const auto sorted = [] {
        std::array<const PictureInfo*, std::size(kPictures)> rows{};
        for (size_t i = 0; i < rows.size(); ++i) rows[i] = &kPictures[i];
        // The string_view makes this compare characters; two bare char pointers would compare
        // addresses. PictureNamed must search with the same order.
        std::sort(rows.begin(), rows.end(),
                  [](const PictureInfo* a, const PictureInfo* b) { return std::string_view(a->name) < b->name; });
        return rows;
    }();
    return sorted;
}

}  // namespace

std::span<const PictureInfo> AllPictures() { return kPictures; }

PictureAccessor PictureNamed(std::string_view name) {
    const auto& rows = ByName();
    auto it = std::lower_bound(rows.begin(), rows.end(), name,
                               [](const PictureInfo* row, std::string_view n) { return std::string_view(row->name) < n; });
    // lower_bound stops at the first name not less than the one sought, which may be a different
    // name or the end.
    return it != rows.end() && (*it)->name == name ? (*it)->accessor : nullptr;
}

std::string_view PictureName(PictureAccessor accessor) {
    for (const PictureInfo& row : kPictures)
        if (row.accessor == accessor) return row.name;
    return {};
}

}  // namespace kv
