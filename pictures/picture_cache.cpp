/*
 * Get returns the kept picture, or loads the file, marks it if transparent and only then stores
 * it, so later calls receive it already marked.
 */
#include "pictures/picture_cache.h"

#include "platform/resources.h"

namespace kv {

plat::PicturePtr PictureCache::Get() {
    if (pic_) return pic_;
    plat::PicturePtr loaded = plat::PictureOpenFromApp(fileName_);
    if (!loaded) {
        plat::ReportProblemOnce(std::string("画像「") + fileName_ + "」が " + plat::ResourceFolder() +
                                " にないか読めないので、表示しません。");
        return nullptr;
    }
    if (transparent_) loaded->Transparent = 1;
    pic_ = std::move(loaded);
    return pic_;
}

}  // namespace kv
