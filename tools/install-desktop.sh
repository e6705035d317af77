#!/usr/bin/env bash
# Makes the desktop know Kalvendora: installs the application entry (started from the
# build given, default ./build) and the type of score files (".note", text underneath),
# so that score files open with the program. Needs root; otherwise does nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-${KV_BUILD_DIR:-$root/build}}" 2>/dev/null && pwd) || exit 0
[ "$(id -u)" -eq 0 ] || exit 0
[ -x "$build/bin/kalvendora" ] || exit 0

apps=/usr/share/applications
mime=/usr/share/mime
mkdir -p "$apps" "$mime/packages"

# The entry starts this build's program; the path is quoted for the desktop's Exec rules.
sed "s|^Exec=.*|Exec=\"$build/bin/kalvendora\" %F|" \
  "$root/resources/data/org.kalvendora.Kalvendora.desktop" > "$apps/org.kalvendora.Kalvendora.desktop"
install -m 0644 "$root/resources/data/kalvendora-note.xml" "$mime/packages/kalvendora-note.xml"

if command -v update-mime-database >/dev/null; then update-mime-database "$mime" >/dev/null 2>&1 || true; fi
if command -v update-desktop-database >/dev/null; then update-desktop-database "$apps" >/dev/null 2>&1 || true; fi
