#!/bin/bash
# Plays the AIFF file made from the MIDI file that Kalvendora wrote last, with SoX, on the
# audio output that KALVENDORA_FLUID names (with its file driver, records to a file beside
# the program's own).
. "${BASH_SOURCE%/*}/midi-scripts.sh" || exit 1

kv_need sox sox || exit 1
kv_last_midi || exit 1
kv_aiff_of "$kv_midi"
if [ ! -f "$kv_aiff" ]; then
    echo "AIFFファイルがまだありません。先に「MIDIをAIFFに変更」で作ってください: $kv_aiff"
    exit 1
fi
kv_settings
case $kv_driver in
file)
    kv_take_file PlayAiff
    output=(-- "$kv_take")
    ;;
alsa) output=(-t alsa -- "${kv_alsa_device:-default}") ;;
*) output=(-d) ;;
esac
kv_play "$kv_aiff" sox -q --no-glob "$kv_aiff" "${output[@]}"
