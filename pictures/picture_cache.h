#pragma once
// The loading and keeping of one picture file, as every picture accessor does it.

#include <string>

#include "platform/picture.h"

namespace kv {

class PictureCache {
public:
    PictureCache(const char* fileName, bool transparent) : fileName_(fileName), transparent_(transparent) {}

    // The kept picture; on the first call, or while no load has given one, loads the file
    // from the resource folder (Transparent 1 on a fresh load of a transparent shape). A
    // failed load keeps nothing, reports the file once and returns nullptr.
    plat::PicturePtr Get();

    const char* FileName() const { return fileName_; }

private:
    const char* fileName_;
    bool transparent_;
    plat::PicturePtr pic_;
};

}  // namespace kv
