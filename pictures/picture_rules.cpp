/*
 * Turns the number of a setting into the accessor of the picture that shows it. It loads no
 * picture itself: the caller gets a function pointer and calls it when the picture is wanted. Many
 * of the rules are a fixed table whose position is the setting's number, read through one bounds
 * check that yields nullptr outside the table. A rule then either passes that nullptr on or puts a
 * default picture in its place. Nothing here keeps state, so calls may come in any order.
 */
#include "pictures/picture_rules.h"

#include "pictures/pictures.h"

namespace kv {

namespace {

// N is deduced from the table, so the bound follows when a table grows. The index stays signed and
// 64 bits wide for the test: -1 fails the first half, and 8 fails the second for the eight entries
// of kSpeakers.
template <size_t N>
PictureAccessor At(const PictureAccessor (&table)[N], int64_t i) {
    return i >= 0 && i < static_cast<int64_t>(N) ? table[i] : nullptr;
}

constexpr PictureAccessor kPatterns[] = {
    PT00, PT01, PT02, PT03, PT04, PT05, PT06, PT07, PT08, PT09, PT10, PT11, PT12, PT13,
    PT14, PT15, PT16, PT17, PT18, PT19, PT20, PT21, PT22, PT23, PT24, PT25, PT26, PT27,
    PT28, PT29, PT30, PT31, PT32, PT33, PT34, PT35, PT36, PT37, PT38, PT39, PT40};
// By timeN; the pictures are numbered by beat value, then by beat count.
constexpr PictureAccessor kTimeSignatures[] = {T4, T7, T3, T2, T1, T9, T5, T6, T8};
// Flats start at position 8, so the number of flats is keyN - 7: keyN 10 gives F3.
constexpr PictureAccessor kKeySignatures[] = {S0, S1, S2, S3, S4, S5, S6, S7,
                                              F1, F2, F3, F4, F5, F6, F7};
// DurationCodePicture indexes the three duration tables with a hex digit and no further bounds
// check, so each must keep sixteen entries in digit order.
constexpr PictureAccessor kRests[] = {r0, r1, r2, r3, r4, r5, r6, r7, r8, r9, rA, rB, rC, rD, rE, rF};
constexpr PictureAccessor kNotesN[] = {n0, n1, n2, n3, n4, n5, n6, n7, n8, n9, nA, nB, nC, nD, nE, nF};
constexpr PictureAccessor kNotesU[] = {u0, u1, u2, u3, u4, u5, u6, u7, u8, u9, uA, uB, uC, uD, uE, uF};
// Shares its index with kTimeSignatures. A time signature added there without an entry here would
// fall back to Sheet1.
constexpr PictureAccessor kSheets[] = {Sheet1, Sheet2, Sheet2, Sheet1, Sheet1, Sheet2, Sheet1, Sheet2, Sheet2};
constexpr PictureAccessor kBodies[] = {PianoBack0, PianoBack1, PianoBack2, PianoBack3,
                                       PianoBack4, PianoBack5, PianoBack6, PianoBack7,
                                       PianoBack8, PianoBack9, PianoBack10};
// Both transport tables must keep the same member order, and TransportExitPicture relies on play
// standing at 0 and repeat at 2.
constexpr PictureAccessor kTransportNormal[] = {PlayButton,  StopButton, RepeatButton, ChangeMidi0,
                                                PlayMidi0,   MidiToAiff0, PlayAiff0};
constexpr PictureAccessor kTransportHighlight[] = {PlayButtonB, StopButtonB, RepeatButtonB, ChangeMidi1,
                                                   PlayMidi1,   MidiToAiff1, PlayAiff1};
constexpr PictureAccessor kSpeakers[] = {Speaker0, Speaker0, Speaker1, Speaker1,
                                         Speaker2, Speaker2, Speaker3, Speaker3};

// The piano, one octave from C: the key's offset from the octave's C, and its shape.
struct KeyShape {
    int offset;
    PictureAccessor released;
    PictureAccessor pressed;
};
// Indexed by semitones above C. The white keys lie 33 apart (0, 33, 66 ... 198); the five black
// keys share one shape.
constexpr KeyShape kOctave[12] = {
    {0, Key1, Keys1},   {20, Key7, KeyS7},  {33, Key5, Keys5},  {60, Key7, KeyS7},
    {66, Key4, Keys4},  {99, Key1, Keys1},  {119, Key7, KeyS7}, {132, Key2, Keys2},
    {156, Key7, KeyS7}, {165, Key3, Keys3}, {192, Key7, KeyS7}, {198, Key4, Keys4}};
// The lowest key has to be a C, because a note's distance from it, modulo 12, picks the entry in
// kOctave.
constexpr int kLowestKey = 36, kHighestKey = 96;
constexpr int kOctaveWidth = 7 * 33;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

PictureAccessor PatternPicture(int64_t n) {
    PictureAccessor pic = At(kPatterns, n);
    return pic ? pic : PT00;
}

PictureAccessor TimeSignaturePicture(int64_t timeN) { return At(kTimeSignatures, timeN); }

PictureAccessor KeySignaturePicture(int64_t keyN) { return At(kKeySignatures, keyN); }

PictureAccessor DurationCodePicture(char family, std::string_view code) {
    // Checked before code[0] is read, so an empty code ends here as well as one that is too long.
    if (code.size() != 1) return nullptr;
    int d = HexDigit(code[0]);
    if (d < 0) return nullptr;
    switch (family) {
        case 'r': return kRests[d];
        case 'n': return kNotesN[d];
        case 'u': return kNotesU[d];
        default: return nullptr;
    }
}

PictureAccessor StaffSheetPicture(int64_t timeN) {
    PictureAccessor pic = At(kSheets, timeN);
    return pic ? pic : Sheet1;
}

PictureAccessor BodyStylePicture(int64_t style) {
    PictureAccessor pic = At(kBodies, style);
    return pic ? pic : PianoBack0;
}

std::optional<PianoKeyPicture> PianoKeyPictures(int64_t note) {
    if (note < kLowestKey || note > kHighestKey) return std::nullopt;
    // The top C begins a sixth octave at 1 + 5 * 231 = 1156 but has a shape of its own; the table
    // would give it Key1.
    if (note == kHighestKey) return PianoKeyPicture{1 + 35 * 33, Key6, Keys6};
    // Note 64 is 28 above the lowest key: octave 2, entry 4, so x = 1 + 2 * 231 + 66 = 529 with
    // Key4.
    const int64_t octave = (note - kLowestKey) / 12;
    const KeyShape& shape = kOctave[(note - kLowestKey) % 12];
    int x = 1 + static_cast<int>(octave) * kOctaveWidth + shape.offset;
    // The two lowest black keys stand left of where the rule puts them.
    if (note == 37) x = 20;
    // The rule gives 61 for this key, and 21 for key 37.
    if (note == 39) x = 57;
    return PianoKeyPicture{x, shape.released, shape.pressed};
}

PictureAccessor TransportNormalPicture(int64_t member) { return At(kTransportNormal, member); }

PictureAccessor TransportHighlightPicture(int64_t member) { return At(kTransportHighlight, member); }

PictureAccessor TransportExitPicture(int64_t member, bool playflag, bool repeatflag) {
    if ((member == 0 && playflag) || (member == 2 && repeatflag)) return TransportHighlightPicture(member);
    return TransportNormalPicture(member);
}

PictureAccessor TitleButtonPicture(int64_t member, bool under) {
    switch (member) {
        case 0: return under ? rButtonX : rButton;
        case 1: return under ? yButtonD : yButton;
        default: return nullptr;
    }
}

PictureAccessor BodyStyleButtonPicture(BodyButtonState state) {
    switch (state) {
        case BodyButtonState::Pressed: return PianoIcon1;
        case BodyButtonState::Hover: return PianoIcon2;
        case BodyButtonState::Rest: break;
    }
    // Also the answer for a state value outside the enumerators, so the result is never nullptr.
    return PianoIcon0;
}

PictureAccessor SpeakerPicture(int64_t step) {
    PictureAccessor pic = At(kSpeakers, step);
    return pic ? pic : Speaker0;
}

}  // namespace kv
