// The note tokens: a token list (as the scale examples and the list scores hold) read
// into notes, written back as a list and read again gives the same notes; every token's
// codes, MIDI events and pitch name answer without fault.
#include <QString>

#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "score/note_token.h"
#include "score/token_loader.h"
#include "sound/midi_file.h"
#include "sound/midi_text.h"

namespace {

bool Same(const kv::LoadedNote& a, const kv::LoadedNote& b) {
    return a.note == b.note && a.ve == b.ve && a.dr == b.dr && a.nline == b.nline && a.sf == b.sf &&
           a.sib == b.sib && a.ks == b.ks && a.noteNo == b.noteNo && a.position == b.position &&
           a.left == b.left && a.top == b.top && a.picture == b.picture;
}

void CheckToken(const std::string& token) {
    using namespace kv;
    const TokenParts parts = SplitToken(token);
    // Text is split by characters; bytes that are no UTF-8 have none to be split by.
    if (QString::fromUtf8(token.data(), static_cast<qsizetype>(token.size())).toStdString() == token)
        kvfuzz::Check(parts.pitch + parts.velocity + parts.duration == token, "a token splits into its parts");
    const int64_t key = NoteNot(parts.pitch);
    kvfuzz::Check(key == 0 || (key >= 21 && key <= 108), "a pitch part names a piano key or none");
    const int64_t pit = NotePit(parts.pitch);
    kvfuzz::Check(pit == 0 || (pit >= 21 && pit <= 108) || parts.pitch == "00", "a sharp name names a piano key");
    const int64_t velocity = VelocityOfCode(parts.velocity);
    kvfuzz::Check(velocity >= 0 && velocity <= 127, "a velocity code gives a MIDI velocity");
    const int64_t ticks = TicksOfCode(parts.duration);
    kvfuzz::Check(ticks >= 0 && ticks <= 1920, "a duration code gives a length");
    kvfuzz::Check(NoteDur(parts.duration, 1.0) == ticks * 1000, "a length in microseconds");
    std::string bytes;
    kvfuzz::Check(HexToBytes(TokenEventText(token), bytes), "a token's MIDI events are hex text");
    (void)ScoreChange(parts.velocity, parts.duration);
    // The token the staff writes for the key it names reads back as that key.
    if (key != 0) {
        for (bool flat : {false, true}) {
            const std::string written = PitchName(key, flat) + parts.velocity + parts.duration;
            kvfuzz::Check(NoteNot(SplitToken(written).pitch) == key, "a written pitch name reads back as its key");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kv;
    const std::vector<LoadedNote> first = ParseTokenList(kvfuzz::Text(data, size));
    kvfuzz::Check(first.size() <= static_cast<size_t>(kMaxLoadedTokens), "a list loads at most its limit");
    std::string list;
    for (const LoadedNote& n : first) {
        CheckToken(n.note);
        kvfuzz::Check(n.noteNo == n.nline + n.sf + n.ks, "a loaded note sounds its row and sign");
        if (&n != &first.front()) list += ' ';
        list += n.note;
    }
    const std::vector<LoadedNote> again = ParseTokenList(list);
    kvfuzz::Check(again.size() == first.size(), "a written list holds as many notes");
    for (size_t i = 0; i < first.size(); ++i) kvfuzz::Check(Same(first[i], again[i]), "a written list reads back the same");
    return 0;
}
