#pragma once
// A token list turned into the note records the loader puts on the staff: four tokens to a
// bar, 32 pixels apart, each bar's first at 128 + 144k; pitches on their natural rows.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "score/note_pictures.h"

namespace kv {

// A longer list loads its first tokens only.
constexpr int64_t kMaxLoadedTokens = 192;

struct LoadedNote {
    std::string note;      // the token as written
    std::string ve, dr;    // velocity and duration codes
    int64_t nline = 0;     // natural note of its row ("00" gives 60)
    int64_t sf = 0;        // written accidental
    int64_t sib = 0;       // sign shown
    int64_t ks = 0;        // no key signature while loading
    int64_t noteNo = 0;    // nline + sf + ks
    bool position = false; // u pictures (notes in the standard u bands)
    int64_t left = 0;
    int64_t top = 0;       // its row, or 136 for a rest
    PictureAccessor picture = nullptr;  // n8, u2, r8 …; nullptr when the code has none
    bool IsRest() const { return ve == "0"; }
};

// Left of token i, counted from 1.
int64_t TokenLeft(int64_t i);

// The note records of the tokens of s (fields separated by one blank), at most
// kMaxLoadedTokens of them.
std::vector<LoadedNote> ParseTokenList(std::string_view s);

}  // namespace kv
