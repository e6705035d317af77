#include "score/velocity_digit.h"

#include "score/note_pictures.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

namespace kv {

namespace {

constexpr int kControlWidth = 15;
constexpr int kControlHeight = 35;

// Duration codes whose pictures carry a flag beside the stem, and those with a triplet mark.
constexpr std::string_view kFlaggedCodes = "5689ABCDEF";
constexpr std::string_view kTripletCodes = "7ACE";

constexpr InkBox kTripletInk{0, 2, 4, 6};

bool Flagged(char dr) { return kFlaggedCodes.find(dr) != std::string_view::npos; }

// The digit's ink at pen point `at`.
InkBox DigitInk(const InkBox& glyph, DigitAt at) { return glyph.Moved(at.x, at.baseline); }

bool InControl(const InkBox& ink) {
    return ink.left >= 0 && ink.top >= 0 && ink.right < kControlWidth && ink.bottom < kControlHeight;
}

// Each member's ink, in its own control.
using ChordInk = std::vector<std::vector<InkBox>>;

// Whether the digit of chord member `self` at `at` stays in its control and a pixel clear of
// every member's ink. `edge`: its box of paper may be cut by the control's edge.
// `core`: the digit's solid ink, which keeps a pixel clear of the chord's even where the
// paper (and the digit's soft edge) does not.
bool Clear(const std::vector<ChordNote>& chord, const ChordInk& inks, size_t self, const InkBox& glyph, DigitAt at,
           bool edge = false, const InkBox* core = nullptr) {
    const InkBox ink = DigitInk(glyph, at);
    const InkBox paper = ink.Grown(at.paper);
    const InkBox solid = core ? DigitInk(*core, at).Grown(1) : InkBox{};
    if (ink.Empty() || !InControl(edge ? ink : paper)) return false;
    for (size_t m = 0; m < chord.size(); ++m)
        for (const InkBox& box : inks[m]) {
            const InkBox there = box.Moved(0, chord[m].top - chord[self].top);
            if (paper.Meets(there) || solid.Meets(there)) return false;
        }
    return true;
}

// Places on the stem's side, past the head: above it and left of an n note's stem, next to
// the head or, clear of a sign, at the control's top; below it and right of a u note's
// stem where no flag hangs there.
std::vector<DigitAt> StemSide(const ChordNote& note, const InkBox& glyph) {
    if (!note.u) return {{9 - glyph.right, kHeadFirstRow - 2 - glyph.bottom}, {9 - glyph.right, 1 - glyph.top}};
    if (note.dr == '0' || !Flagged(note.dr)) return {{8 - glyph.left, kControlHeight - 2 - glyph.bottom}};
    return {};
}

// Below the head of a u note in the control's corner left of its stem, where the box of
// paper cannot be whole.
DigitAt LeftCorner(const InkBox& glyph) { return {-glyph.left, kControlHeight - 1 - glyph.bottom}; }

// The runs of ink of each row of the note picture of `dr` in the u or n family, a box a
// run; null when the picture is missing.
const std::vector<InkBox>* PictureInk(bool u, char dr) {
    static std::map<std::pair<bool, char>, std::optional<std::vector<InkBox>>> measured;
    auto found = measured.find({u, dr});
    if (found == measured.end()) {
        std::optional<std::vector<InkBox>> runs;
        if (plat::PicturePtr picture = DurationPicture(u ? 'u' : 'n', std::string_view(&dr, 1))) {
            const QImage& drawn = picture->drawable();
            runs.emplace();
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x) {
                    if (qAlpha(drawn.pixel(x, y)) == 0) continue;
                    int end = x;
                    while (end + 1 < drawn.width() && qAlpha(drawn.pixel(end + 1, y)) > 0) ++end;
                    runs->push_back({x, y, end, y});
                    x = end;
                }
        }
        found = measured.emplace(std::make_pair(u, dr), std::move(runs)).first;
    }
    return found->second ? &*found->second : nullptr;
}

}  // namespace

std::vector<InkBox> NoteInk(const ChordNote& note) {
    std::vector<InkBox> ink;
    if (const std::vector<InkBox>* runs = PictureInk(note.u, note.dr)) {
        ink = *runs;
    } else {
        // No picture to measure: the boxes that hold every note picture's ink.
        ink.push_back({5, kHeadFirstRow, 14, kHeadLastRow});
        if (note.dr != '0') {
            const int flag = Flagged(note.dr) ? 3 : 0;
            ink.push_back(note.u ? InkBox{6, kHeadLastRow + 1, 6 + flag, kControlHeight - 1}
                                 : InkBox{11, 0, 11 + flag, kHeadFirstRow - 1});
        }
        if (kTripletCodes.find(note.dr) != std::string_view::npos) ink.push_back(kTripletInk);
    }
    if (note.sib >= 1 && note.sib <= 3) ink.push_back({0, 9, 4, 26});  // the sign, drawn at (0, 6)
    return ink;
}

namespace {

std::vector<std::optional<DigitAt>> Places(const std::vector<ChordNote>& chord, const InkBox& glyph,
                                           const InkBox& core) {
    std::vector<std::optional<DigitAt>> places(chord.size());
    ChordInk inks;
    for (const ChordNote& n : chord) inks.push_back(NoteInk(n));
    bool any = false;
    for (size_t i = 0; i < chord.size(); ++i) {
        const DigitAt away{kVelocityDigitX, VelocityDigitBaseline(chord[i].u)};
        if (Clear(chord, inks, i, glyph, away)) places[i] = away, any = true;
    }
    if (any) return places;
    // Every digit faces the chord's other notes: one goes beside a stem, from the lowest note
    // up, next to a head before the control's top.
    std::vector<size_t> order(chord.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return chord[a].top > chord[b].top; });
    for (size_t rank = 0; rank < 2; ++rank)
        for (size_t i : order) {
            const std::vector<DigitAt> beside = StemSide(chord[i], glyph);
            if (rank < beside.size() && Clear(chord, inks, i, glyph, beside[rank])) {
                places[i] = beside[rank];
                return places;
            }
        }
    // Flags beside the lowest stem, a sign and a triplet mark left of the highest: the lowest
    // note's corner.
    const size_t lowest = order.front();
    if (chord[lowest].u && Clear(chord, inks, lowest, glyph, LeftCorner(glyph), true)) {
        places[lowest] = LeftCorner(glyph);
        return places;
    }
    // Stems crossing each other's heads: any clear place in a member's control, nearest its
    // usual one, first with the whole box of paper, then with the box cut by the edge, last
    // on a box of paper no larger than the digit, whose soft edge may then touch a stem while
    // its solid ink stays a pixel clear.
    for (int pass = 0; pass < 3; ++pass) {
        const bool edge = pass >= 1;
        const int paper = pass == 2 ? 0 : 1;
        std::optional<std::pair<size_t, DigitAt>> best;
        int bestDistance = 0;
        for (size_t i : order) {
            const DigitAt away{kVelocityDigitX, VelocityDigitBaseline(chord[i].u)};
            for (int baseline = -glyph.top; baseline + glyph.bottom < kControlHeight; ++baseline)
                for (int x = -glyph.left; x + glyph.right < kControlWidth; ++x) {
                    const int distance = std::abs(x - away.x) + std::abs(baseline - away.baseline);
                    if (best && distance >= bestDistance) continue;
                    if (!Clear(chord, inks, i, glyph, {x, baseline, paper}, edge, paper == 0 ? &core : nullptr))
                        continue;
                    best = std::make_pair(i, DigitAt{x, baseline, paper});
                    bestDistance = distance;
                }
        }
        if (best) {
            places[best->first] = best->second;
            return places;
        }
    }
    return places;
}

}  // namespace

std::vector<std::optional<DigitAt>> VelocityDigitPlaces(const std::vector<ChordNote>& chord, const InkBox& glyph) {
    return VelocityDigitPlaces(chord, glyph, glyph);
}

std::vector<std::optional<DigitAt>> VelocityDigitPlaces(const std::vector<ChordNote>& chord, const InkBox& glyph,
                                                        const InkBox& core) {
    // Every member of a chord asks when it is drawn, and the last places search the controls:
    // a chord's shape is worked out once. Places do not depend on where the chord stands.
    using Key = std::vector<int>;
    static std::map<Key, std::vector<std::optional<DigitAt>>> known;
    Key key{glyph.left, glyph.top, glyph.right, glyph.bottom, core.left, core.top, core.right, core.bottom};
    for (const ChordNote& n : chord)
        key.insert(key.end(), {n.top - chord.front().top, n.u ? 1 : 0, n.dr, n.sib});
    if (auto found = known.find(key); found != known.end()) return found->second;
    if (known.size() >= 4096) known.clear();
    return known.emplace(std::move(key), Places(chord, glyph, core)).first->second;
}

namespace {

// The ink of `text` drawn black on white: every pixel it darkens, or with `solid` those it
// covers by a fifth or more.
InkBox MeasuredDigit(const std::string& text, bool solid) {
    static std::map<std::pair<std::string, bool>, InkBox> known;
    auto found = known.find({text, solid});
    if (found != known.end()) return found->second;
    constexpr int kSide = 40, kPen = 10, kBaseline = 30;
    auto picture = plat::NewPicture(kSide, kSide);
    plat::Graphics& g = picture->graphics();
    g.ForeColor = plat::RGB(255, 255, 255);
    g.FillRect(0, 0, kSide, kSide);
    g.ForeColor = plat::RGB(0, 0, 0);
    g.TextSize = kVelocityDigitSize;
    g.DrawString(text, kPen, kBaseline);
    const QImage& image = picture->drawable();
    InkBox ink{kSide, kSide, -1, -1};
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (qGray(image.pixel(x, y)) < (solid ? 204 : 250)) {
                ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
            }
    const InkBox glyph = ink.Empty() ? InkBox{} : ink.Moved(-kPen, -kBaseline);
    known.emplace(std::make_pair(text, solid), glyph);
    return glyph;
}

}  // namespace

InkBox VelocityDigitGlyph(const std::string& text) { return MeasuredDigit(text, false); }
InkBox VelocityDigitCore(const std::string& text) { return MeasuredDigit(text, true); }

void DrawVelocityDigit(plat::Graphics& g, const std::string& text, DigitAt at) {
    const InkBox paper = DigitInk(VelocityDigitGlyph(text), at).Grown(at.paper);
    g.ForeColor = kVelocityDigitPaper;
    g.FillRect(paper.left, paper.top, paper.right - paper.left + 1, paper.bottom - paper.top + 1);
    g.TextSize = kVelocityDigitSize;
    g.ForeColor = plat::RGB(0, 0, 255);
    g.DrawString(text, at.x, at.baseline);
}

}  // namespace kv
