#!/usr/bin/env bash
# Runs the fuzz targets of the sanitizer build (tools/sanitize.sh builds them), all at once,
# each for KV_FUZZ_SECONDS seconds (20 unless set): `bash fuzz/run.sh [target ...]`, targets
# named without "fuzz_". Each starts from its seeds in fuzz/seeds and from what earlier runs
# found in <build>/fuzz-corpus/<target>. Any sanitizer report, failed check, or input that
# takes over a second fails the run; the input is kept in <build>/fuzz-findings/<target>/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KV_SANITIZE_DIR:-$root/build-sanitize}
seconds=${KV_FUZZ_SECONDS:-20}

declare -A seeds=(
  [score_line]=scores [score_loader]=scores [midi_writer]=scores
  [preferences]=preferences [note_tokens]=tokens [chord_symbols]=chords
)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(score_line score_loader preferences note_tokens midi_writer chord_symbols)
for t in "${targets[@]}"; do
  [ -n "${seeds[$t]:-}" ] || { echo "no fuzz target $t (targets: ${!seeds[*]})"; exit 2; }
done
if [ ! -f "$build/CMakeCache.txt" ]; then
  echo "No sanitizer build in $build: run bash tools/sanitize.sh first."
  exit 2
fi
cmake --build "$build" --target "${targets[@]/#/fuzz_}" >/dev/null

source "$root/tools/sanitize-env.sh"
export QT_QPA_PLATFORM=offscreen
logs="$build/fuzz-logs"
mkdir -p "$logs"
declare -A pids
for t in "${targets[@]}"; do
  corpus="$build/fuzz-corpus/$t"
  findings="$build/fuzz-findings/$t"
  mkdir -p "$corpus" "$findings"
  "$build/bin/fuzz_$t" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$corpus" "$root/fuzz/seeds/${seeds[$t]}" >"$logs/$t.log" 2>&1 &
  pids[$t]=$!
done
failed=0
passed=0
for t in "${targets[@]}"; do
  if wait "${pids[$t]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$logs/$t.log" | grep -o '[0-9]*$' || true)
    echo "fuzz_$t: ${runs:-?} inputs in ${seconds} s, no report"
    passed=$((passed + 1))
  else
    echo "fuzz_$t: FAILED (log $logs/$t.log, input in $build/fuzz-findings/$t/)"
    grep -v '^#[0-9]' "$logs/$t.log" | tail -40
    failed=$((failed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
