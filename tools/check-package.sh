#!/usr/bin/env bash
# Makes the Debian package of the build given (default ./build) in a temporary folder and
# checks it: the file name, the declared dependencies, the contents in their places, and
# lintian without an error or a warning.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-${KV_BUILD_DIR:-$root/build}}" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
faults=0
fault() {
  echo "check-package: $*" >&2
  faults=$((faults + 1))
}

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
cpack -G DEB -B "$tmp" --config "$build/CPackConfig.cmake" >"$tmp/cpack.log" 2>&1 || {
  cat "$tmp/cpack.log" >&2
  exit 1
}
deb=$tmp/kalvendora_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { fault "no ${deb##*/}"; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
for p in fluid-soundfont-gm fluid-soundfont-gs fonts-ipafont-gothic qt6-translations-l10n sox fluidsynth \
  libfluidsynth3 libqt6widgets6 libqt6printsupport6; do
  case ", $depends," in *", $p"[\ ,]*) ;; *) fault "does not depend on $p" ;; esac
done

dpkg-deb -c "$deb" | awk '{ print $6 }' >"$tmp/contents"
for f in ./usr/bin/kalvendora ./usr/share/kalvendora/Sheet.png ./usr/share/kalvendora/PlayMidi.command \
  ./usr/share/kalvendora/HelpView.app ./usr/libexec/kalvendora/HelpView.app \
  ./usr/share/applications/org.kalvendora.Kalvendora.desktop ./usr/share/mime/packages/kalvendora-note.xml \
  ./usr/share/icons/hicolor/256x256/apps/org.kalvendora.Kalvendora.png \
  ./usr/share/metainfo/org.kalvendora.Kalvendora.metainfo.xml ./usr/share/doc/kalvendora/copyright; do
  grep -qxF "$f" "$tmp/contents" || fault "lacks $f"
done
if grep -v '^\./usr/' "$tmp/contents" | grep -vqx '\./'; then fault "holds files outside /usr"; fi

# lintian refuses nothing as root but says so; only its findings count.
lintian --fail-on error,warning "$deb" 2>"$tmp/lintian.err" | tee "$tmp/lintian" >&2 || fault "lintian: $(cat "$tmp/lintian")"

[ "$faults" -eq 0 ] || exit 1
echo "check-package: ${deb##*/} checked"
