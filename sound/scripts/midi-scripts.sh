# Shared by PlayMidi.command, MidiToAiff.command and PlayAiff.command (sourced, not run):
# the last MIDI file the program wrote, its AIFF file, and FluidSynth's soundfonts and
# settings as the program takes them. Nothing read here is ever evaluated: paths and
# settings stay whole words from the file or the environment to the command line.

kv_marker="Kalvendora MidiToAiff"

# kv_record: the file in which the program records the path of its last MIDI file.
kv_record_file() {
    local state=${XDG_STATE_HOME-}
    case $state in
    /*) ;;
    *) state=${HOME-}/.local/state ;;
    esac
    kv_record=$state/Kalvendora/LastMidiFile
}

# kv_midi: the last MIDI file, which must still be there; says why not and fails otherwise.
kv_last_midi() {
    kv_midi=
    kv_record_file
    if [ ! -f "$kv_record" ]; then
        echo "MIDIファイルがまだありません。先に「MIDI作成」でMIDIファイルを書き出してください。"
        return 1
    fi
    # The whole file is the path: any character but NUL, blanks and newlines included.
    IFS= read -r -d '' kv_midi <"$kv_record"
    case $kv_midi in
    /*) ;;
    *)
        echo "MIDIファイルの記録が読めません: $kv_record"
        return 1
        ;;
    esac
    if [ ! -f "$kv_midi" ]; then
        echo "最後に書き出したMIDIファイルが見つかりません（移動か削除されたようです）: $kv_midi"
        return 1
    fi
}

# kv_aiff: the AIFF file beside MIDI file $1, of the same name with ".aiff".
kv_aiff_of() {
    local dir=${1%/*} name=${1##*/}
    case $name in
    ?*.*) name=${name%.*} ;;
    esac
    kv_aiff=$dir/$name.aiff
}

# Fails with a message when program $1 (from Debian package $2) is not installed.
kv_need() {
    command -v "$1" >/dev/null 2>&1 && return 0
    echo "$1 がありません。Debian ではパッケージ $2 を入れてください（apt-get install $2）。"
    return 1
}

# Reads KALVENDORA_FLUID as the program does: blank-separated name=value items, a value in
# double quotes when it holds blanks, soundfont=PATH for the soundfonts. Sets
#   kv_synth:  FluidSynth options (-o name=value) of the program's defaults and the synth settings
#   kv_audio:  the options of the audio settings (audio.*) but the file name
#   kv_fonts:  the soundfonts named (empty: the program's own choice)
#   kv_driver, kv_file, kv_alsa_device: the audio driver, the file driver's file, the ALSA device.
kv_settings() {
    local s=${KALVENDORA_FLUID-} name value blank=$' \t\n\r'
    kv_synth=(-o synth.sample-rate=48000 -o synth.chorus.active=0 -o synth.reverb.active=1)
    kv_audio=()
    kv_fonts=()
    kv_driver= kv_file=fluidsynth.wav kv_alsa_device=
    while :; do
        s=${s#"${s%%[!$blank]*}"}
        [ -n "$s" ] || break
        name=${s%%[=$blank]*}
        s=${s#"$name"}
        if [ "${s:0:1}" != "=" ]; then
            echo "KALVENDORA_FLUID: \"$name\" has no value (name=value expected), left out." >&2
            continue
        fi
        s=${s:1}
        if [ "${s:0:1}" = '"' ]; then
            s=${s:1}
            case $s in
            *'"'*) ;;
            *)
                echo "KALVENDORA_FLUID: \"$name=\"$s\" lacks its closing quote, left out." >&2
                break
                ;;
            esac
            value=${s%%'"'*}
            s=${s#*'"'}
            case ${s:0:1} in
            '' | [$blank]) ;;
            *)
                echo "KALVENDORA_FLUID: \"$name=...\" is not name=value, left out." >&2
                s=${s#"${s%%[$blank]*}"}
                continue
                ;;
            esac
        else
            value=${s%%[$blank]*}
            s=${s#"$value"}
        fi
        if [ -z "$name" ]; then
            echo "KALVENDORA_FLUID: \"=$value\" has no name, left out." >&2
            continue
        fi
        case $name in
        soundfont) kv_fonts+=("$value") ;;
        audio.file.name) kv_file=$value ;;
        audio.*)
            kv_audio+=(-o "$name=$value")
            case $name in
            audio.driver) kv_driver=$value ;;
            audio.alsa.device) kv_alsa_device=$value ;;
            esac
            ;;
        *) kv_synth+=(-o "$name=$value") ;;
        esac
    done
}

# kv_fonts: the soundfonts named in KALVENDORA_FLUID, or the program's: the first General
# MIDI soundfont found, with FluidR3's GS set after FluidR3_GM. Fails with a message when none.
kv_soundfonts() {
    local f gs=/usr/share/sounds/sf2/FluidR3_GS.sf2
    if [ ${#kv_fonts[@]} -eq 0 ]; then
        for f in /usr/share/sounds/sf2/FluidR3_GM.sf2 /usr/share/sounds/sf2/default-GM.sf2 \
            /usr/share/soundfonts/FluidR3_GM.sf2 /usr/share/soundfonts/default.sf2; do
            [ -r "$f" ] || continue
            kv_fonts=("$f")
            case $f in *FluidR3_GM*) [ -r "$gs" ] && kv_fonts+=("$gs") ;; esac
            break
        done
    fi
    if [ ${#kv_fonts[@]} -eq 0 ]; then
        echo "サウンドフォントがありません。Debian ではパッケージ fluid-soundfont-gm を入れてください。"
        return 1
    fi
}

# kv_take: the file that script $1 records to with the file driver: the program's file with
# "-$1" before its extension, so that the program's own recording stays whole.
kv_take_file() {
    local dir= name=$kv_file
    case $kv_file in
    */*) dir=${kv_file%/*}/ name=${kv_file##*/} ;;
    esac
    case $name in
    ?*.*) kv_take=$dir${name%.*}-$1.${name##*.} ;;
    *) kv_take=$dir$name-$1 ;;
    esac
}

# kv_failure: the line of FluidSynth's words $1 that tells that it could not play or load
# a file (it goes on and ends well after a file that is no MIDI file or soundfont, or one it
# cannot read): the first of its summaries, else its first error. Fails when there is none.
kv_fluid_failure() {
    local line
    kv_failure=
    while IFS= read -r line; do
        case $line in
        *"not a SoundFont or MIDI file"* | "Failed to "* | "No midi file"*)
            kv_failure=$line
            return 0
            ;;
        "fluidsynth: error:"*) [ -n "$kv_failure" ] || kv_failure=$line ;;
        esac
    done <<<"$1"
    [ -n "$kv_failure" ]
}

# Runs player "$@" to its end. When it fails (for FluidSynth, also when it says that it
# could not play or load a file), says that `what` could not be played, with the player's
# word on it, and fails; what else the player says goes to standard error.
kv_play() {
    local what=$1 said status why
    shift
    said=$("$@" 2>&1 >/dev/null)
    status=$?
    [ -n "$said" ] && printf '%s\n' "$said" >&2
    why=${said##*$'\n'}
    if [ "$1" = fluidsynth ] && kv_fluid_failure "$said"; then
        status=1
        why=$kv_failure
    fi
    [ $status -eq 0 ] && return 0
    echo "$what を再生できませんでした。"
    [ -n "$why" ] && echo "（$why）"
    return 1
}
