#pragma once
// A note player: sounds pitches given in 1/256 semitone (MIDI key × 256 in equal
// temperament) with a General MIDI or GS instrument. Not on screen.
//
// Each note plays on a key slot of the player's channel whose tuning is set to the note's
// pitch, so no pitch is rounded to a key; the synthesizer itself sounds a pitch within
// half a cent. Two notes close in pitch take two slots. The player remembers the slot of
// every sounding pitch, so a note-off with the pitch of its note-on finds that note
// whatever happened to the key tunings meanwhile.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/control.h"
#include "platform/synth_engine.h"

namespace plat {

class NotePlayer : public Control {
public:
    // On the process-wide engine (SynthEngine::Shared()).
    NotePlayer();
    explicit NotePlayer(std::shared_ptr<SynthEngine> engine);
    ~NotePlayer() override;
    const char* KindName() const override { return "NotePlayer"; }

    // Starts the note `pitch` at `velocity` (clamped to 1 … 127; a negative one is a press
    // too), or with velocity 0 ends every note this player sounds at that pitch. A pitch
    // that PlayNote sounds already starts again. A note-off for a pitch that no note of
    // this player sounds at does nothing, however near it lies to a sounding one.
    // Pitches beyond MIDI keys 0 … 127 sound at the nearer end.
    void PlayNote(int64_t pitch, int64_t velocity);

    // Starts a note as PlayNote does, but as a note of its own: a note already sounding at
    // that pitch goes on beside it. Returns the note's number (never 0), or 0 when nothing
    // sounds (velocity 0, no sound). StopNote ends that note and no other, whatever pitch
    // the others have; a number whose note has ended already does nothing.
    int64_t StartNote(int64_t pitch, int64_t velocity);
    void StopNote(int64_t number);

    // The instrument of the notes played from now on: 1 … 128 a General MIDI program;
    // 128 × v + p (p 1 … 128) GS variation v of program p; 16384 + k the GS drum set of
    // program k. A preset the soundfonts lack falls back to its capital tone (or the
    // standard set); any other code plays program 1. Notes already sounding go on.
    int64_t Instrument() const { return instrument_; }
    void SetInstrument(int64_t code);

    // Ends every note of this player.
    void AllNotesOff();

    // The key slot on which a note at `pitch` sounds (the first started), -1 when none does.
    int SoundingKey(int64_t pitch) const;

protected:
    void closing() override;

private:
    struct Slot {
        int channel;
        int key;
        int64_t number;  // StartNote's number; 0 for a note of PlayNote
    };
    bool start(int64_t pitch, int64_t velocity, int64_t number);
    void release(std::multimap<int64_t, Slot>::iterator it);
    int freeKeyNear(double cents) const;

    std::shared_ptr<SynthEngine> engine_;
    SynthEngine::Channels channels_;
    std::multimap<int64_t, Slot> sounding_;  // by pitch
    int64_t nextNumber_ = 1;
    std::array<bool, 128> keyHeld_{};   // melodic keys held by a sounding note
    std::array<int, 128> drumHeld_{};   // sounding notes on each drum key
    int64_t instrument_ = 1;
    bool drumKit_ = false;
};

// The presets an instrument code asks for, best first, ending with the fallback;
// `drumKit` tells whether they are drum sets.
std::vector<PresetRef> InstrumentPresets(int64_t code, bool* drumKit);

}  // namespace plat
