#!/bin/bash
# Plays the MIDI file that Kalvendora wrote last, through FluidSynth with the program's
# soundfonts and KALVENDORA_FLUID settings (with its file driver, it records to a file
# beside the program's own).
. "${BASH_SOURCE%/*}/midi-scripts.sh" || exit 1

kv_need fluidsynth fluidsynth || exit 1
kv_last_midi || exit 1
kv_settings
kv_soundfonts || exit 1
if [ "$kv_driver" = file ]; then
    kv_take_file PlayMidi
    kv_audio+=(-o "audio.file.name=$kv_take")
fi
kv_play "$kv_midi" fluidsynth -n -i -q "${kv_synth[@]}" "${kv_audio[@]}" "${kv_fonts[@]}" "$kv_midi"
