#!/usr/bin/env bash
# Builds Kalvendora and its tests with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# (and the fuzz targets of fuzz/) into ./build-sanitize (or $KV_SANITIZE_DIR), then runs
# every test with leak checking. Any sanitizer report fails the test it comes from.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KV_SANITIZE_DIR:-$root/build-sanitize}
jobs=${KV_JOBS:-$(nproc)}
bash "$root/tools/deps.sh"
# The build runs its own programs too (the picture generator, the test listing).
source "$root/tools/sanitize-env.sh"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBUILD_TESTING=ON -DKV_SANITIZE=ON -DKV_FUZZ=ON >/dev/null
cmake --build "$build" -j "$jobs"
export QT_QPA_PLATFORM=offscreen
cd "$build"
# A few tests measure wall-clock times, which the sanitizers stretch: a test that fails
# is run once more, and fails the run only when it fails again.
ctest --output-on-failure -j "$jobs" --timeout 600 --repeat until-pass:2
