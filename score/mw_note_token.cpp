// The main window's note-token conversions, over the shared token tables.

#include <utility>
#include <vector>

#include "mainwindow/mw.h"
#include "score/note_cv.h"
#include "score/note_token.h"

namespace kv {

int64_t MW::NotePit(const std::string& name) { return kv::NotePit(name); }
int64_t MW::NoteVel(const std::string& code) { return VelocityOfCode(code); }
int64_t MW::NoteDur(const std::string& code) { return kv::NoteDur(code, d); }
int64_t MW::NoteSf(const std::string& pitchPart) { return kv::NoteSf(pitchPart); }
int64_t MW::NoteSib(const std::string& pitchPart) { return kv::NoteSib(pitchPart); }
std::string MW::ScoreChange(const std::string& a, const std::string& b) { return kv::ScoreChange(a, b); }

std::string MW::NoteStr(int64_t noteNumber) {
    // The chord roots "C#"… spelled with flats: Db, Eb, Gb, Ab, Bb.
    bool flat = preKNBB == 2 || preKNBB == 6 || preKNBB == 9 || preKNBB == 13 || preKNBB == 16;
    return PitchName(noteNumber, flat);
}

std::string MW::MakeNuvik() {
    std::vector<std::pair<int, std::string>> notes;
    for (int64_t i = 1; NoteCV* n = ICV(i); ++i) notes.emplace_back(n->Left(), n->note());
    return JoinTokensByLeft(std::move(notes));
}

}  // namespace kv
