#!/usr/bin/env bash
# Runs every fuzz target that fuzz/build.sh built, side by side, each for the
# given number of seconds (default 30), from its seed corpus in fuzz/corpus/
# (a /CASE target shares the seeds of its compile). New inputs go to
# fuzz/out/corpus/<target>/, findings to fuzz/out/findings/<target>/, each
# target's output to fuzz/out/<target>.log; once all have ended, each
# target's outcome is printed in turn, a finding with the lines of its log
# that tell it. Exits 1 when any target reports a finding: a crash, a
# sanitizer report, a failed check of the harness, a leak or an input that
# runs over 10 seconds.
set -uo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
out=fuzz/out
# The targets' private folders go here, so that a target stopped by a
# finding leaves nothing in the system's temporary folder.
export TMPDIR=$PWD/$out/tmp
mkdir -p "$TMPDIR"

names=()
pids=()
for target in fuzz/*_fuzzer.cpp; do
  name=$(basename "$target" _fuzzer.cpp)
  seeds=fuzz/corpus/${name%_case}
  mkdir -p "$out/corpus/$name" "$out/findings/$name"
  "$out/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$out/findings/$name/" -print_final_stats=1 \
    "$out/corpus/$name" "$seeds" >"$out/$name.log" 2>&1 &
  names+=("$name")
  pids+=($!)
done
echo "fuzzing ${names[*]} side by side for $seconds s"

failed=()
for i in "${!names[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then
    echo "$name: no finding ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$out/$name.log" |
      sed 's/.*: *//') runs)"
  else
    failed+=("$name")
    echo "FINDING in $name (log $out/$name.log):"
    grep -E 'tallix2 fuzz finding|ERROR|SUMMARY|Test unit written|runtime error' "$out/$name.log" | head -20 |
      sed 's/^/  /'
  fi
done
rm -rf "$TMPDIR"

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz findings in: ${failed[*]}"
  exit 1
fi
echo "no fuzz findings"
