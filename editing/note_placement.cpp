/*
 * Turns a staff or piano entry into a finished note control. WriteEntry creates the control first,
 * so the collision scan has to skip it, then bounds its place and steps it off occupied spots.
 * Only then does it choose a note's picture and, for a staff note, its pitch, because both follow
 * from the final Top. At the end it stores the insertion point, from which the next piano entry
 * starts.
 */
#include "editing/note_placement.h"

#include <set>

#include "mainwindow/mw.h"
#include "platform/text.h"
#include "score/key_signature.h"
#include "score/note_cv.h"
#include "score/staff_geometry.h"

namespace kv {

namespace {

constexpr int64_t kEntryRightmost = 960;
constexpr int64_t kNoteStep = 6;
constexpr int64_t kNoteWrapTop = 171;
constexpr int64_t kRestStep = 18;
constexpr int64_t kPianoNoteAdvance = 32;

const char* const kVelocityButtonCodes = "3,5,7,8,9,A,B,D,F";

}  // namespace

// The nudge is tested before the right limit, so a nudged x is returned without the test against
// 960.
int64_t EntryLeft(int64_t left) {
    if (left < kStaffLeft) return kStaffLeft;
    if (auto nudged = BarLineNudge(left)) return *nudged;
    if (left > kEntryRightmost) return kEntryRightmost;
    return left;
}

int64_t EntryNoteTop(int64_t top) {
    if (top < kStaffTopRow) return kStaffTopRow;
    if (top > kStaffBottomRow) return kStaffBottomRow;
    return top;
}

// A note at 207 goes to 213; from there 219 would be below the last row, so it goes to 171. A rest
// has no lower bound here.
int64_t NextFreeTopCandidate(int64_t top, bool rest) {
    if (rest) return top + kRestStep;
    top += kNoteStep;
    return top > kStaffBottomRow ? kNoteWrapTop : top;
}

bool EntryIsRest(int64_t preNBB) { return preNBB >= 16; }

// Button 20 is a rest with code 4, the code that note button 4 has too.
std::string EntryDurationCode(int64_t preNBB) {
    const int64_t code = EntryIsRest(preNBB) ? preNBB - 16 : preNBB;
    return plat::Hex(code & 0xF);
}

// Buttons count from 0 but fields from 1: button 4 takes the fifth field, "9".
std::string VelocityButtonCode(int64_t preVBB) {
    if (preVBB < 0 || preVBB > 8) return "9";
    return plat::NthField(kVelocityButtonCodes, ",", preVBB + 1);
}

int64_t NoteSpaceOfCode(int64_t code) {
    if (code <= 3) return 48;
    if (code <= 6) return 32;
    if (code <= 11) return 16;
    return 8;
}

bool EntryUsesUPicture(EntryPath path, int64_t top) {
    return UsesUPictures(path == EntryPath::Piano ? BandSet::Standard : BandSet::StaffClick, top);
}

// Where the key sharpens the row (ks 1), a plain natural gets sign 3 and sf -1, which cancels ks;
// a sharp is already given by the key, so sign and sf are 0. Flat keys mirror this.
PianoSigns PianoAccidental(int64_t pitch, int64_t accidental, int64_t keyN) {
    PianoSigns s;
    s.sib = accidental;
    if (accidental == 1) s.sf = 1;
    else if (accidental == 2) s.sf = -1;
    s.ks = KeySignatureOffset(keyN, pitch);
    if (s.ks == 1) {
        if (accidental == 0) s = {3, -1, 1};
        else if (accidental == 1) s = {0, 0, 1};
    } else if (s.ks == -1) {
        if (accidental == 0) s = {3, 1, -1};
        else if (accidental == 2) s = {0, 0, -1};
    }
    return s;
}

void StepOffOccupiedSpots(MW& w, NoteCV& n, bool rest) {
    // The starting Top counts as tried, so a cycle that returns to it ends the search. A rest's
    // Top only grows, so its search ends once it is past the occupied spots.
    std::set<int64_t> tried{n.Top()};
    for (int64_t i = 1; NoteCV* other = w.ICV(i);) {
        if (other != &n && other->Left() == n.Left() && other->Top() == n.Top()) {
            const int64_t next = NextFreeTopCandidate(n.Top(), rest);
            // A note's moves run in a cycle through 171 … 213: back at a spot already
            // found taken, no free one is left.
            if (!tried.insert(next).second) return;
            n.SetTop(static_cast<int>(next));
            // Members already passed may stand at the new Top.
            i = 1;
            continue;
        }
        ++i;
    }
}

NoteCV* WriteEntry(MW& w, const EntryStart& start) {
    NoteCV* n = NewNoteControl(w);
    // Without a control, neither the insertion point nor NoteChanged is touched.
    if (!n) return nullptr;
    const bool piano = start.path == EntryPath::Piano;
    const bool rest = EntryIsRest(w.preNBB);
    const std::string dr = EntryDurationCode(w.preNBB);

    n->SetLeft(static_cast<int>(EntryLeft(start.left)));
    // Rests keep this advance even from the piano; a piano note replaces it with 32.
    int64_t advance = w.noteSpace;
    if (rest) {
        n->SetTop(static_cast<int>(RestTop(start.top)));
        StepOffOccupiedSpots(w, *n, true);
        // A rest sounds nothing (noteNo 0, velocity code "0"). From the piano it keeps the
        // key's natural note in nline, as the score file then holds it; from the staff 0.
        n->SetPitch(piano ? start.pitch : 0, 0, 0);
        n->SetVe("0");
        n->SetDr(dr);
        n->SetBackdrop(w.rNotePicture(dr));
    } else {
        n->SetTop(static_cast<int>(EntryNoteTop(start.top)));
        StepOffOccupiedSpots(w, *n, false);
        // From the staff, the row's pitch under the key must be a key of the keyboard.
        if (!piano) n->SetTop(static_cast<int>(SoundingRangeTop(n->Top(), 0, w.keyN)));
        n->SetDr(dr);
        n->position = EntryUsesUPicture(start.path, n->Top());
        n->SetBackdrop(n->position ? w.uNotePicture(dr) : w.nNotePicture(dr));
        if (piano) {
            const PianoSigns s = PianoAccidental(start.pitch, start.accidental, w.keyN);
            n->sib = s.sib;
            n->SetPitch(start.pitch, s.sf, s.ks);
            advance = kPianoNoteAdvance;
        } else {
            const int64_t nline = NaturalNoteOfTop(n->Top());
            n->SetPitch(nline, 0, KeySignatureOffset(w.keyN, nline));
        }
        n->SetVe(VelocityButtonCode(w.preVBB));
    }
    n->SetVisible(true);
    // Counts from the bounded Left: an entry asked for at 50 stands at 120, so an advance of 32
    // stores 152.
    w.preNote[0] = n->Left() + advance;
    w.preNote[1] = n->Top();
    if (piano) n->RefreshNow();
    w.NoteChanged = true;
    return n;
}

}  // namespace kv
