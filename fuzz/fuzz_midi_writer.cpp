// The MIDI writer: any score loaded on a window exports as a well-formed format-0 file
// whose note events, read back, start and end every note within the piano's keys 21 … 108,
// with the score's tuning as system-exclusive and control-change events of channel 1.
#include <cstdint>
#include <map>
#include <string>

#include "files/score_documents.h"
#include "fuzz/fuzz_window.h"
#include "score/note_cv.h"
#include "score/note_token.h"
#include "sound/midi_file.h"

namespace {

using kvfuzz::Check;

// A cursor over the file's bytes, which it refers to and does not own. Its reads go through Byte,
// which ends the run rather than pass the end; code that moves `at` itself must check the bound
// first.
struct Reader {
    const std::string& b;
    size_t at = 0;
    bool More() const { return at < b.size(); }
    unsigned Byte() {
        Check(at < b.size(), "the track ends inside an event");
        return static_cast<unsigned char>(b[at++]);
    }
    // Big-endian: the bytes 01 E0 give 1 × 256 + 224 = 480.
    uint32_t Number(int bytes) {
        uint32_t n = 0;
        for (int i = 0; i < bytes; ++i) n = n << 8 | Byte();
        return n;
    }
    // Seven bits a byte, highest first, the top bit saying that another byte follows: 83 60 gives
    // 3 × 128 + 96 = 480.
    uint32_t VarLen() {
        uint32_t n = 0;
        for (int i = 0; i < 4; ++i) {
            const unsigned c = Byte();
            n = n << 7 | (c & 0x7F);
            if (!(c & 0x80)) return n;
        }
        Check(false, "a variable-length quantity of at most four bytes");
        return 0;
    }
};

// Reads the file back and checks it; the number of notes that sound.
size_t CheckMidiFile(const std::string& bytes) {
    Reader r{bytes};
    Check(r.Number(4) == 0x4D546864 && r.Number(4) == 6, "the header chunk");
    Check(r.Number(2) == 0 && r.Number(2) == 1 && r.Number(2) == 480, "format 0, one track, 480 ticks");
    Check(r.Number(4) == 0x4D54726B, "the track chunk");
    Check(r.Number(4) == bytes.size() - r.at, "the track's length is the rest of the file");
    // Counts rather than flags, as a key may be started again before its first note ends; each
    // start then needs its own end.
    std::map<unsigned, int> sounding;
    size_t started = 0;
    bool ended = false;
    while (r.More()) {
        Check(!ended, "nothing after the end of track");
        r.VarLen();
        // Each event must carry its own status byte: a data byte in its place falls through to the
        // last branch and fails there.
        const unsigned status = r.Byte();
        if (status == 0xF0) {
            const uint32_t length = r.VarLen();
            // The length must be positive because the byte just before the new position is then
            // tested as the message's last.
            Check(length > 0 && r.at + length <= bytes.size(), "a system-exclusive event within the track");
            r.at += length;
            Check(static_cast<unsigned char>(bytes[r.at - 1]) == 0xF7, "a system-exclusive message ends with F7");
        } else if (status == 0xFF) {
            const unsigned type = r.Byte();
            const uint32_t length = r.VarLen();
            Check(r.at + length <= bytes.size(), "a meta event within the track");
            r.at += length;
            ended = type == 0x2F;
        } else if (status == 0xC0) {
            Check(r.Byte() < 128, "a program number");
        } else if (status == 0xB0) {
            Check(r.Byte() < 128 && r.Byte() < 128, "a control change's data bytes below 128");
        } else {
            // A note ends as a note-on with velocity 0, so a note-off status (80) fails here too.
            Check(status == 0x90, "only note events on channel 1 besides the opening");
            const unsigned key = r.Byte();
            const unsigned velocity = r.Byte();
            Check(key < 128 && velocity < 128, "data bytes below 128");
            if (velocity > 0) {
                Check(key >= 21 && key <= 108, "every note written lies within 21 … 108");
                ++sounding[key];
                ++started;
            } else if (sounding[key] > 0) {
                // An end for a key that is not sounding is passed over, so the count stays at 0 or
                // above.
                --sounding[key];
            }
        }
    }
    Check(ended, "the track ends with its end-of-track event");
    for (const auto& [key, count] : sounding) Check(count == 0, "every note started is ended");
    return started;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // libFuzzer calls this once before the first input, so one window serves the whole run.
    kvfuzz::OpenWindow();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kv;
    MW& w = *kvfuzz::Window().w;
    if (LoadScoreText(w, std::string(kvfuzz::Text(data, size)), "", 2)) {
        std::string hex, bytes, error;
        Check(MidiFileHex(w.MadeMidi(), w.tempo, w.inst, w.MadeMidiTuning(), hex, error),
              "the window's notes make a MIDI file");
        Check(HexToBytes(hex, bytes), "the file's hex text is bytes");
        size_t sounding = 0;
        // ICV counts from 1 and a null ends the loop. Only velocities above 0 count, the same test
        // by which CheckMidiFile counts the notes started.
        for (int64_t i = 1; NoteCV* n = w.ICV(i); ++i) sounding += VelocityOfCode(n->ve()) > 0;
        Check(CheckMidiFile(bytes) == sounding, "every note that sounds is written once");
    }
    kvfuzz::Settle();
    return 0;
}
