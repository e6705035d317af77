/*
 * Turns a token list into notes with pitch, place and picture, in list order; tokens past
 * kMaxLoadedTokens are dropped.
 */
#include "score/token_loader.h"

#include "platform/text.h"
#include "score/note_token.h"
#include "score/staff_geometry.h"

namespace kv {

// Counts from 1. Four tokens span one 144-pixel bar: token 1 stands at 128, token 4 at 224, token
// 5 at 272.
int64_t TokenLeft(int64_t i) { return 96 + 32 * i + 16 * ((i - 1) / 4); }

std::vector<LoadedNote> ParseTokenList(std::string_view s) {
    std::vector<LoadedNote> notes;
    int64_t n = plat::CountFields(s, " ");
    if (n > kMaxLoadedTokens) n = kMaxLoadedTokens;
    notes.reserve(static_cast<size_t>(n));
    for (int64_t i = 1; i <= n; ++i) {
        LoadedNote r;
        r.note = plat::NthField(s, " ", i);
        TokenParts parts = SplitToken(r.note);
        r.ve = parts.velocity;
        r.dr = parts.duration;
        // Only the natural's name is looked up; the sign is added afterwards. "D4b" gives nline 62
        // and noteNo 61, and its height comes from 62.
        r.nline = NotePit(plat::Left(parts.pitch, 2));
        r.sf = NoteSf(parts.pitch);
        r.sib = NoteSib(parts.pitch);
        r.ks = 0;
        r.noteNo = r.nline + r.sf + r.ks;
        r.left = TokenLeft(i);
        r.top = NoteLine(r.nline);
        if (!r.IsRest()) {
            r.position = UsesUPictures(BandSet::Standard, r.top);
        } else {
            r.top = 136;
        }
        r.picture = NotePictureRule(r.IsRest(), r.position, r.dr);
        notes.push_back(std::move(r));
    }
    return notes;
}

}  // namespace kv
