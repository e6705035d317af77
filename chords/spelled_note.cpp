// Spelling a chord note by the chord's accidental preference.
#include "chords/spelled_note.h"

#include "score/key_signature.h"
#include "score/staff_geometry.h"

namespace kv {

namespace {

int64_t SignOf(int64_t sf) { return sf > 0 ? 1 : sf < 0 ? 2 : 0; }

// The note on row `nline` sounding `pitch`: the signature's offset when it alters the
// row, and the accidental (and sign) that the rest needs.
SpelledNote OnRow(int64_t pitch, int64_t nline, int64_t keyN) {
    const int64_t ks = KeySignatureOffset(keyN, nline);
    const int64_t sf = pitch - nline - ks;
    return {nline, sf, ks, sf == 0 ? 0 : (nline == pitch ? 3 : SignOf(sf))};
}

}  // namespace

SpelledNote SpellChordNote(int64_t pitch, int64_t keySF, int64_t keyN) {
    if (!IsBlackKey(pitch)) return OnRow(pitch, pitch, keyN);
    int64_t toward = keySF;
    if (toward == 0) toward = (keyN >= 8 && keyN <= 14) ? -1 : 1;
    const SpelledNote preferred = OnRow(pitch, pitch - toward, keyN);
    if (preferred.sf >= -1 && preferred.sf <= 1) return preferred;
    return OnRow(pitch, pitch + toward, keyN);
}

}  // namespace kv
