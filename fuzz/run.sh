#!/usr/bin/env bash
# Runs every fuzz target that fuzz/build.sh built, one after the other, each
# for the given number of seconds (default 30), from its seed corpus in
# fuzz/corpus/ (a /CASE target shares the seeds of its compile). New inputs
# go to fuzz/out/corpus/<target>/, findings to fuzz/out/findings/<target>/.
# Exits 1 when any target reports a finding: a crash, a sanitizer report, a
# failed check of the harness, a leak or an input that runs over 10 seconds.
set -uo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
out=fuzz/out
# The targets' private folders go here, so that a target stopped by a
# finding leaves nothing in the system's temporary folder.
export TMPDIR=$PWD/$out/tmp
mkdir -p "$TMPDIR"

failed=()
for target in fuzz/*_fuzzer.cpp; do
  name=$(basename "$target" _fuzzer.cpp)
  seeds=fuzz/corpus/${name%_case}
  mkdir -p "$out/corpus/$name" "$out/findings/$name"
  echo "fuzzing $name for $seconds s"
  if ! "$out/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$out/findings/$name/" -print_final_stats=1 \
      "$out/corpus/$name" "$seeds" >"$out/$name.log" 2>&1; then
    failed+=("$name")
    echo "FINDING in $name (log $out/$name.log):"
    grep -E 'tallix2 fuzz finding|ERROR|SUMMARY|Test unit written|runtime error' "$out/$name.log" | head -20
  fi
done
rm -rf "$TMPDIR"

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz findings in: ${failed[*]}"
  exit 1
fi
echo "no fuzz findings"
