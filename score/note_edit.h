#pragma once
// What the note control's mouse events and its menu share: the window it lies on, ending
// its sound, deriving its pitch from its place, deleting it from the score, and telling
// whether an edit changed it.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/picture.h"

namespace kv {

class MW;
class NoteCV;

// The main window the note lies on, or nullptr.
MW* WindowOf(NoteCV& n);

// Ends the sound of MIDI number noteNo on NP(1), at its pitch-table entry; nothing when
// the number has no entry in the table or the window has no player.
void EndNoteSound(MW& w, int64_t noteNo);

// The note's pitch fields from its place, as a drop gives them: nline from the staff row
// at its Top, ks from the key signature keyN, sf from the sign shown (sib 1 sharp +1,
// 2 flat -1, 3 natural cancels ks; any other sib keeps sf).
void DerivePitchFromPlace(NoteCV& n, int64_t keyN);

// The place in the playback schedule of an event whose note control is gone; ICV(-1) is
// nothing, so the timers find no control for it.
constexpr int64_t kNoNoteControl = -1;
// The schedule's note-control indexes after member `closed` of ICV is closed: its own
// events get kNoNoteControl, those of the members above it follow them one index down.
void ForgetClosedNote(std::vector<int64_t>& places, int64_t closed);

// Deletes the note from the score: the playback schedule forgets it, the score is marked
// changed and the control is closed (the members above it move down one index).
void DeleteNote(NoteCV& n);
// Deletes every note from ICV(first) on, as DeleteNote does one by one, from the last down,
// so that no member above a closed one is left to move: the cost is that of the notes closed.
void DeleteNotesFrom(MW& w, int64_t first);

// What an edit of one note may change, for telling whether it did.
struct NoteState {
    int left = 0, top = 0;
    std::string ve, dr, note;
    int64_t sib = 0, sf = 0, ks = 0, nline = 0;
    bool position = false;
    plat::PicturePtr backdrop;
    bool operator==(const NoteState&) const = default;
};
NoteState StateOf(const NoteCV& n);
// Marks the score changed when the note is no longer in state `before`.
void MarkChangedUnlessSame(NoteCV& n, const NoteState& before);

}  // namespace kv
