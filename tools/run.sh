#!/usr/bin/env bash
# Builds Kalvendora and starts it; arguments are score files to open.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KV_BUILD_DIR:-$root/build}
bash "$root/tools/build.sh" -DBUILD_TESTING=OFF
exec "$build/bin/kalvendora" "$@"
