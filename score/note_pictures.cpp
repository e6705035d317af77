/*
 * Chooses a note's pictures: the rest flag and position pick the family, DurationCodePicture finds
 * the accessor for the code, and an accessor is called only when there is one.
 */
#include "score/note_pictures.h"

#include "pictures/pictures.h"

namespace kv {

PictureAccessor NotePictureRule(bool rest, bool position, std::string_view code) {
    return DurationCodePicture(rest ? 'r' : (position ? 'u' : 'n'), code);
}

plat::PicturePtr DurationPicture(char family, std::string_view code) {
    PictureAccessor accessor = DurationCodePicture(family, code);
    return accessor ? accessor() : nullptr;
}

plat::PicturePtr SignPicture(int64_t sib) {
    switch (sib) {
        case 1: return Sh();
        case 2: return Fl();
        case 3: return Nt();
        default: return nullptr;
    }
}

}  // namespace kv
