#!/bin/bash
# Renders the MIDI file that Kalvendora wrote last to an AIFF file beside it (same name,
# ".aiff") and says where it wrote it. An existing file of that name is replaced only
# when this script made it (its comment says so), and keeps its mode; the new file appears
# whole or not at all, and never inside a folder of that name.
. "${BASH_SOURCE%/*}/midi-scripts.sh" || exit 1

kv_need fluidsynth fluidsynth || exit 1
kv_need sox sox || exit 1
kv_last_midi || exit 1
kv_aiff_of "$kv_midi"
if [ -e "$kv_aiff" ] || [ -L "$kv_aiff" ]; then
    if [ -L "$kv_aiff" ] || [ ! -f "$kv_aiff" ] ||
        ! head -c 256 -- "$kv_aiff" | LC_ALL=C grep -a -q -F -- "$kv_marker"; then
        echo "AIFFファイルを書き出しません。同じ名前の別のファイルがあります: $kv_aiff"
        exit 1
    fi
fi
kv_settings
kv_soundfonts || exit 1

work=$(mktemp -d) || exit 1
part=
trap 'rm -rf -- "$work"; [ -n "$part" ] && rm -f -- "$part"' EXIT
trap 'exit 143' HUP INT TERM

# The audio settings are the player's; a rendering writes its own file.
if ! fluidsynth -n -i -q "${kv_synth[@]}" -F "$work/render.wav" "${kv_fonts[@]}" "$kv_midi" >"$work/log" 2>&1 ||
    [ ! -s "$work/render.wav" ] || kv_fluid_failure "$(cat -- "$work/log")"; then
    cat -- "$work/log" >&2
    echo "MIDIファイルをAIFFに変換できませんでした: $kv_midi"
    [ -n "${kv_failure-}" ] && echo "（$kv_failure）"
    exit 1
fi
part=$(mktemp -- "${kv_aiff%/*}/.kalvendora-aiff.XXXXXX") || {
    echo "AIFFファイルを書き出せません（フォルダに書き込めません）: $kv_aiff"
    exit 1
}
if ! sox -q --no-glob "$work/render.wav" --comment "$kv_marker" -t aiff -- "$part" 2>"$work/log"; then
    cat -- "$work/log" >&2
    echo "AIFFファイルを書き出せませんでした: $kv_aiff"
    exit 1
fi
# A replaced file keeps its permissions; a new one has those of the umask.
if [ -f "$kv_aiff" ]; then
    chmod --reference="$kv_aiff" -- "$part"
    replace=-f
else
    chmod "$(printf %o $((0666 & ~0$(umask))))" -- "$part"
    replace=-n
fi
# -T: whatever appeared at the AIFF's name meanwhile (a folder) is never moved into.
mv -T "$replace" -- "$part" "$kv_aiff" 2>"$work/log"
if [ -e "$part" ]; then
    cat -- "$work/log" >&2
    echo "AIFFファイルを書き出しません。同じ名前の別のファイルがあります: $kv_aiff"
    exit 1
fi
part=
echo "AIFFファイルを書き出しました: $kv_aiff"
