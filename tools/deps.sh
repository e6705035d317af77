#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev libgl-dev
  libfluidsynth-dev fluid-soundfont-gm fluid-soundfont-gs
  fonts-ipafont-gothic fonts-ipafont-mincho qt6-translations-l10n
  libgtest-dev
  xvfb xauth shared-mime-info desktop-file-utils appstream
  # The Debian package: dpkg-shlibdeps finds its library dependencies, lintian checks it.
  dpkg-dev lintian
  # The printing tests read the printed PDF's pages back with pdftoppm.
  poppler-utils
  # The clang build, the sanitizers and libFuzzer (tools/sanitize.sh, fuzz/), and the
  # symbolizer that names functions in their reports.
  clang libclang-rt-14-dev llvm-14
  # The transport's scripts (FluidSynth's player, SoX) and SetVolume's tools: pactl and
  # amixer; wpctl comes with wireplumber wherever PipeWire runs.
  fluidsynth sox pulseaudio-utils alsa-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Kalvendora needs these Debian packages: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "Run as root, then start again:"
  echo "  apt-get update && apt-get install -y ${missing[*]}"
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${missing[@]}"
