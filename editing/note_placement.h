#pragma once
// The rules by which a note or rest written by hand takes its place on the staff: the x
// bounds and bar-line nudges, the note range and the two rest heights, stepping off an
// occupied spot, the codes and picture of the entry buttons' choice, the piano's
// accidentals against the key signature, and the move of the insertion point.

#include <cstdint>
#include <string>

namespace kv {

class MW;
class NoteCV;

// Where a hand-written note comes from: a double click on the staff or a piano click.
enum class EntryPath { StaffClick, Piano };

// Left below 120 becomes 120, a bar-line nudge applies, beyond 960 becomes 960.
int64_t EntryLeft(int64_t left);
// A note's Top bounded to the staff rows 60 … 213.
int64_t EntryNoteTop(int64_t top);
// The Top a new entry moves to from an occupied spot: a note 6 px down, from below 213
// back up to 171; a rest 18 px down.
int64_t NextFreeTopCandidate(int64_t top, bool rest);

// Duration button 16 … 31 chooses a rest.
bool EntryIsRest(int64_t preNBB);
// The duration code of a duration button as one upper-case hex digit ("0" … "F").
std::string EntryDurationCode(int64_t preNBB);
// The velocity code of dynamics button 0 … 8 ("3,5,7,8,9,A,B,D,F"); "9" for any other.
std::string VelocityButtonCode(int64_t preVBB);
// How far the insertion point moves after an entry of duration code 0 … 15: 48 for 0 … 3,
// 32 for 4 … 6, 16 for 7 … 11, 8 for 12 … 15.
int64_t NoteSpaceOfCode(int64_t code);
// Whether a note at that Top shows the u picture (else the n picture), by the bands of
// the entry path.
bool EntryUsesUPicture(EntryPath path, int64_t top);

// The sign shown, explicit offset and key-signature offset of a piano note: the natural
// note `pitch` with accidental 0 none, 1 sharp, 2 flat, under key signature keyN.
struct PianoSigns {
    int64_t sib = 0;
    int64_t sf = 0;
    int64_t ks = 0;
};
PianoSigns PianoAccidental(int64_t pitch, int64_t accidental, int64_t keyN);

// Moves the new control `n` off every other member of the score at its Left and Top,
// scanning from ICV(1) again after each move. When every spot the note can reach is
// taken the note stays at the last one tried.
void StepOffOccupiedSpots(MW& w, NoteCV& n, bool rest);

// What an entry path gives the new note or rest: where it first stands and, from the
// piano, the natural note and its accidental (0 none, 1 sharp, 2 flat).
struct EntryStart {
    EntryPath path = EntryPath::StaffClick;
    int64_t left = 0;
    int64_t top = 0;
    int64_t pitch = 0;
    int64_t accidental = 0;
};
// Writes the window's chosen note or rest (preNBB, preVBB, keyN) as a new member of ICV:
// bounds, collision, codes, picture, pitch, token and visibility, then moves the
// insertion point on. Piano entries are redrawn at once.
NoteCV* WriteEntry(MW& w, const EntryStart& start);

}  // namespace kv
