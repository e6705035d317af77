/*
 * Turns note-ons and note-offs given by pitch into key events on two engine channels, one melodic
 * and one for drums. PlayNote and StartNote both go through start, which picks a key, tells the
 * engine and records a Slot in sounding_; a note ends through release, which takes that record
 * away. keyHeld_ and drumHeld_ mirror sounding_, so the three must change together. SetInstrument
 * decides which channel later notes use, and the constructor calls it so that a program is chosen
 * before the first note.
 */
#include "platform/note_player.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace plat {

namespace {

constexpr int64_t kUnitsPerSemitone = 256;
constexpr int64_t kDrumBase = 16384;  // 128 × 128: codes above are drum sets
constexpr int kDrumBank = 128;
constexpr double kHighestCents = 12700;  // MIDI key 127

// Cents of a pitch, kept to the range the keys can sound.
double CentsOf(int64_t pitch) {
    // 256 units make 100 cents: pitch 15424 is 60.25 keys, so 6025 cents.
    const double cents = static_cast<double>(pitch) * 100.0 / kUnitsPerSemitone;
    return std::clamp(cents, 0.0, kHighestCents);
}

// Halves round up here: 6025 cents gives key 60, 6050 gives key 61.
int NearestKey(double cents) { return std::clamp(static_cast<int>(std::lround(cents / 100.0)), 0, 127); }

void AddChain(std::vector<PresetRef>& out, int bank, int program) {
    // The preset itself, then GS's sub-capital (the variation rounded down to a multiple
    // of 8), then the capital tone.
    out.push_back({bank, program});
    // Bank 10 yields 10, 8, 0; bank 5 yields 5, 0; bank 16 yields 16, 0.
    if (bank % 8 != 0 && bank >= 8) out.push_back({bank - bank % 8, program});
    if (bank != 0) out.push_back({0, program});
}

}  // namespace

std::vector<PresetRef> InstrumentPresets(int64_t code, bool* drumKit) {
    std::vector<PresetRef> out;
    bool drum = false;
    if (code >= 1 && code <= 128) {
        out.push_back({0, static_cast<int>(code - 1)});
    } else if (code > 128 && code <= kDrumBase) {
        // Taking 1 off first keeps program 128 in its own bank: code 256 is bank 1, program 127
        // (from 0), and code 1157 is bank 9, program 4.
        AddChain(out, static_cast<int>((code - 1) / 128), static_cast<int>((code - 1) % 128));
    } else if (code > kDrumBase && code <= kDrumBase + 128) {
        drum = true;
        const int program = static_cast<int>(code - kDrumBase - 1);
        out.push_back({kDrumBank, program});
        // Drum sets vary by program, not bank: code 16411 is program 26 and yields 26, 24, 0.
        if (program % 8 != 0) out.push_back({kDrumBank, program - program % 8});
        if (program != 0) out.push_back({kDrumBank, 0});
    }
    // A code outside the ranges arrives here with an empty list. The comparison keeps a chain that
    // already ends in the fallback from listing it twice.
    if (!drum && (out.empty() || out.back() != PresetRef{0, 0})) out.push_back({0, 0});
    if (drumKit) *drumKit = drum;
    return out;
}

NotePlayer::NotePlayer() : NotePlayer(SynthEngine::Shared()) {}

NotePlayer::NotePlayer(std::shared_ptr<SynthEngine> engine) : engine_(std::move(engine)) {
    if (engine_ && engine_->Sounding()) channels_ = engine_->AcquireChannels();
    SetInstrument(instrument_);
}

NotePlayer::~NotePlayer() {
    // Notes end before the channels are given back, because release still sends its note-offs on
    // them.
    AllNotesOff();
    if (engine_) engine_->ReleaseChannels(channels_);
}

void NotePlayer::closing() { AllNotesOff(); }

void NotePlayer::SetInstrument(int64_t code) {
    instrument_ = code;
    bool drum = false;
    const auto presets = InstrumentPresets(code, &drum);
    drumKit_ = drum;
    const int channel = drum ? channels_.drum : channels_.melodic;
    if (channel < 0) return;
    // The preset's samples are read now, not at the first note; the channel not played
    // on lets go of its preset, so memory holds only the instrument in use.
    engine_->SelectPreset(channel, presets);
    engine_->ClearPreset(drum ? channels_.melodic : channels_.drum);
}

// With 6025 cents and key 60 held, the search tries 61, 59, 62, 58 and so on; -1 means that all
// 128 keys are held.
int NotePlayer::freeKeyNear(double cents) const {
    const int nearest = NearestKey(cents);
    // The nearest key, then outwards, the side of the pitch first.
    const int first = cents >= nearest * 100.0 ? 1 : -1;
    for (int d = 0; d < 128; ++d) {
        for (int side : {first, -first}) {
            const int k = nearest + side * d;
            if (k >= 0 && k < 128 && !keyHeld_[k]) return k;
            if (d == 0) break;
        }
    }
    return -1;
}

void NotePlayer::PlayNote(int64_t pitch, int64_t velocity) {
    if (velocity == 0) {
        // Looks the pitch up afresh each round, since release erases the entry the iterator stands
        // on.
        while (true) {
            auto it = sounding_.find(pitch);
            if (it == sounding_.end()) return;
            release(it);
        }
    }
    for (auto [it, end] = sounding_.equal_range(pitch); it != end; ++it) {
        // Only an unnumbered note restarts; those of StartNote at this pitch go on. The loop must
        // stop after release, which invalidates the iterator.
        if (it->second.number == 0) {
            release(it);
            break;
        }
    }
    start(pitch, velocity, 0);
}

int64_t NotePlayer::StartNote(int64_t pitch, int64_t velocity) {
    if (velocity == 0) return 0;
    // The number is used up even when start fails, so no later note gets it again.
    return start(pitch, velocity, nextNumber_++) ? nextNumber_ - 1 : 0;
}

void NotePlayer::StopNote(int64_t number) {
    if (number == 0) return;
    for (auto it = sounding_.begin(); it != sounding_.end(); ++it) {
        if (it->second.number == number) {
            release(it);
            return;
        }
    }
}

bool NotePlayer::start(int64_t pitch, int64_t velocity, int64_t number) {
    const int channel = drumKit_ ? channels_.drum : channels_.melodic;
    if (channel < 0) return false;
    const int vel = static_cast<int>(std::clamp<int64_t>(velocity < 0 ? 1 : velocity, 1, 127));
    const double cents = CentsOf(pitch);
    int key;
    if (drumKit_) {
        // A drum key chooses the sound; it is not tuned.
        key = NearestKey(cents);
        if (!engine_->NoteOn(channel, key, vel)) return false;
        // Several pitches can round to one drum key, so its notes are counted rather than flagged.
        ++drumHeld_[key];
    } else {
        key = freeKeyNear(cents);
        if (key < 0) return false;
        // Tuning comes before the note-on so that the note begins at its pitch. The key is marked
        // held only after both succeed, so a failure leaves it free.
        if (!engine_->TuneKey(channel, key, cents) || !engine_->NoteOn(channel, key, vel)) return false;
        keyHeld_[key] = true;
    }
    sounding_.emplace(pitch, Slot{channel, key, number});
    return true;
}

void NotePlayer::release(std::multimap<int64_t, Slot>::iterator it) {
    // Copied because the erase destroys the entry, while the key is still needed below.
    const Slot slot = it->second;
    sounding_.erase(it);
    // Goes by the channel the note started on, not drumKit_, as the instrument may have changed
    // since.
    if (slot.channel == channels_.drum) {
        // With pitches 15360 and 15400 both on drum key 60, the first release only lowers the
        // count to 1; the second sends the note-off.
        if (--drumHeld_[slot.key] > 0) return;
        drumHeld_[slot.key] = 0;
    } else {
        keyHeld_[slot.key] = false;
    }
    engine_->NoteOff(slot.channel, slot.key);
}

void NotePlayer::AllNotesOff() {
    while (!sounding_.empty()) release(sounding_.begin());
    if (engine_) {
        engine_->AllNotesOff(channels_.melodic);
        engine_->AllNotesOff(channels_.drum);
    }
}

int NotePlayer::SoundingKey(int64_t pitch) const {
    auto it = sounding_.find(pitch);
    return it == sounding_.end() ? -1 : it->second.key;
}

}  // namespace plat
