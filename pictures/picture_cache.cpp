#include "pictures/picture_cache.h"

#include "platform/resources.h"

namespace kv {

plat::PicturePtr PictureCache::Get() {
    if (pic_) return pic_;
    plat::PicturePtr loaded = plat::PictureOpenFromApp(fileName_);
    if (!loaded) {
        plat::ReportProblemOnce(std::string("The picture \"") + fileName_ + "\" is missing or unreadable in " +
                                plat::ResourceFolder() + "; it is left out.");
        return nullptr;
    }
    if (transparent_) loaded->Transparent = 1;
    pic_ = std::move(loaded);
    return pic_;
}

}  // namespace kv
