#pragma once
// Where a note control writes its velocity digit (text size 11). Alone, a note writes it on
// the side of the head away from the stem: below the head of an n note (stem up), above
// the head of a u note (stem down). In a chord the notes' controls share their x, so each
// digit must also keep clear of the other notes' heads, stems, flags and signs; a chord
// whose digits all face its other notes writes one digit beside a stem, past the chord's
// outermost head, or else at the nearest place clear of the chord's ink in one of its
// controls. A box of paper a pixel larger than the digit's ink keeps staff lines off it.

#include <optional>
#include <string>
#include <vector>

#include "platform/picture.h"

namespace kv {

constexpr int kVelocityDigitSize = 11;
constexpr int kVelocityDigitX = 7;
// The staff paper that the digit's box knocks out of the staff lines.
constexpr plat::Color kVelocityDigitPaper{251, 248, 238};

// The digit's baseline in the control for a note whose `position` is `u`, away from the stem.
constexpr int VelocityDigitBaseline(bool u) { return u ? 14 : 32; }
// The head's ink fills rows 16 … 21 of every note picture.
constexpr int kHeadFirstRow = 16;
constexpr int kHeadLastRow = 21;

// A rectangle of pixels, both ends included.
struct InkBox {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool Empty() const { return right < left || bottom < top; }
    InkBox Moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    InkBox Grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
    bool operator==(const InkBox&) const = default;
    bool Meets(const InkBox& o) const {
        return !Empty() && !o.Empty() && left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom;
    }
};

// What a note control draws, in its own pixels: the picture of duration code `dr` in the
// u or n family and the sign `sib` (0 none).
struct ChordNote {
    int top = 0;   // the control's Top; the chord's controls share their Left
    bool u = false;
    char dr = '4';
    int sib = 0;
};
// The boxes that hold the note's ink: head, stem with its flags, triplet mark, sign.
std::vector<InkBox> NoteInk(const ChordNote& note);

// Where a digit is written: pen x and baseline in the note's control.
struct DigitAt {
    int x = 0;
    int baseline = 0;
    int paper = 1;  // how far its box of paper reaches past the digit's ink
    bool operator==(const DigitAt&) const = default;
};

// For each note of a chord (a single note is a chord of one), where it writes its digit, or
// nothing. `glyph` is the digit's ink relative to its pen point. A digit stays inside its
// control and a pixel clear of all the chord's ink; every chord writes at least one digit
// where such a place exists.
std::vector<std::optional<DigitAt>> VelocityDigitPlaces(const std::vector<ChordNote>& chord, const InkBox& glyph);
// The same, where no other place is left, also a place whose paper is no larger than the
// digit's ink `glyph` and whose solid ink `core` alone keeps a pixel clear.
std::vector<std::optional<DigitAt>> VelocityDigitPlaces(const std::vector<ChordNote>& chord, const InkBox& glyph,
                                                        const InkBox& core);

// The ink of `text` at the digit's size, relative to the pen point.
InkBox VelocityDigitGlyph(const std::string& text);
// The part of that ink that covers a pixel by a fifth or more.
InkBox VelocityDigitCore(const std::string& text);
// Writes `text` at `at` on its box of paper.
void DrawVelocityDigit(plat::Graphics& g, const std::string& text, DigitAt at);

}  // namespace kv
