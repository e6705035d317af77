#!/usr/bin/env bash
# Installs the build given (default ./build) into a temporary prefix, and once more under
# DESTDIR, and checks what it finds there: the program, its resource folder (pictures, help
# viewer, scripts with their run bits), the desktop's files in their places, nothing outside
# the prefix; then starts the installed program, which must find its resources.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-${KV_BUILD_DIR:-$root/build}}" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
faults=0
fault() {
  echo "check-install: $*" >&2
  faults=$((faults + 1))
}

# Every file the manifest names lies under the prefix $1 and is found under $2$1.
inside() {
  while IFS= read -r f; do
    case $f in "$1"/*) ;; *) fault "written outside $1: $f" ;; esac
    [ -e "$2$f" ] || fault "not found under ${2:-/}: $f"
  done <"$build/install_manifest.txt"
}

prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
inside "$prefix" ""
stage=$tmp/stage
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
inside /usr "$stage"
[ -z "$(find "$stage" -mindepth 1 -maxdepth 1 ! -name usr)" ] || fault "DESTDIR holds more than usr/"

share=$prefix/share
resources=$share/kalvendora
[ -x "$prefix/bin/kalvendora" ] || fault "no program in bin/"
for f in "$build"/Resources/*.png; do
  [ -f "$resources/${f##*/}" ] || fault "picture ${f##*/} not installed"
done
for s in PlayMidi.command MidiToAiff.command PlayAiff.command SetVolume HelpView.app; do
  [ -x "$resources/$s" ] || fault "$s is not a program in $resources"
done
[ -f "$resources/midi-scripts.sh" ] && [ ! -x "$resources/midi-scripts.sh" ] ||
  fault "midi-scripts.sh missing or runnable"
[ -f "$share/mime/packages/kalvendora-note.xml" ] || fault "no MIME type"

# Width and height of a PNG file, from its header.
png_size() { od -An -j16 -N8 -tu1 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }'; }

# The desktop entry names the program's icon, which the hicolor theme has at every size.
entry=$share/applications/org.kalvendora.Kalvendora.desktop
desktop-file-validate "$entry" || fault "desktop entry invalid"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ "$icon" = org.kalvendora.Kalvendora ] || fault "the desktop entry's icon is '$icon'"
for size in 16 32 48 64 128 256; do
  png=$share/icons/hicolor/${size}x$size/apps/$icon.png
  [ -f "$png" ] && [ "$(png_size "$png")" = "${size}x$size" ] || fault "no $size-pixel icon"
done

# The catalogue entry is valid, opens the score type, and its screenshot is the build's.
metainfo=$share/metainfo/org.kalvendora.Kalvendora.metainfo.xml
appstreamcli validate --no-net "$metainfo" >"$tmp/as" 2>&1 || { cat "$tmp/as" >&2; fault "catalogue entry invalid"; }
grep -q '<mediatype>application/x-kalvendora-note</mediatype>' "$metainfo" || fault "catalogue entry lacks the score type"
shot=$build/screenshots/catalogue-window.png
declared=$(sed -n 's/.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)".*/\1x\2/p' "$metainfo")
[ -f "$shot" ] && [ "$(png_size "$shot")" = "$declared" ] || fault "the window's picture is not $declared"
mkdir -p "$tmp/mime/packages"
cp "$share/mime/packages/kalvendora-note.xml" "$tmp/mime/packages/"
update-mime-database "$tmp/mime" >/dev/null 2>&1 && grep -q '^application/x-kalvendora-note' "$tmp/mime/types" ||
  fault "the MIME type does not register"

# The installed program starts, and no picture or script goes missing.
home=$tmp/home
mkdir -p "$home"
set +e
env -u KALVENDORA_RESOURCES HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
  XDG_STATE_HOME="$home/.local/state" QT_QPA_PLATFORM=offscreen \
  KALVENDORA_FLUID="audio.driver=file audio.file.name=/dev/null" \
  timeout 4 "$prefix/bin/kalvendora" 2>"$tmp/err"
status=$?
set -e
[ "$status" -eq 124 ] || fault "the installed program ended with status $status"
if grep '^kalvendora:' "$tmp/err"; then fault "the installed program reported problems"; fi

[ "$faults" -eq 0 ] || exit 1
echo "check-install: installed and started from $prefix"
