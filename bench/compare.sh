#!/bin/bash
# bench/compare.sh - runs two tallix2 binaries on the same few thousand
# cases and reports every case where they behave differently:
#   bash bench/compare.sh REF_TALLIX2 NEW_TALLIX2
# For a rewrite that must keep tallix2's behaviour byte for byte: build the
# old one aside, build the new one, compare. The cases come from
# build/bench_compare_cases (another build folder: BUILD=folder); they are
# the same on every run. Each run of a case starts in a fresh folder holding
# the case's files, at the same path for both binaries, with the same piped
# standard input; its standard output, standard error and exit status, and
# the bytes of every file in the folder afterwards, must be the same.
# Exit status: 0 all the same, 1 some case differs, 2 could not run.
set -u -o pipefail

if [ $# -ne 2 ]; then
  echo "usage: bash bench/compare.sh REF_TALLIX2 NEW_TALLIX2" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
ref=$(realpath "$1") || exit 2
new=$(realpath "$2") || exit 2
cases_tool=${BUILD:-$root/build}/bench_compare_cases
for f in "$ref" "$new" "$cases_tool"; do
  if [ ! -x "$f" ]; then
    echo "compare.sh: $f is not an executable (build the project first)" >&2
    exit 2
  fi
done

# In memory where there is room: the cases are thousands of small files.
scratch=${TMPDIR:-/tmp}
[ -d /dev/shm ] && [ -w /dev/shm ] && scratch=/dev/shm
work=$(mktemp -d "$scratch/tallix2_compare_XXXXXX") || exit 2
# KEEP=1 keeps the cases and the runs' results for a look afterwards.
if [ -n "${KEEP:-}" ]; then
  echo "compare.sh: cases and results kept in $work" >&2
else
  trap 'rm -rf "$work"' EXIT
fi
started=$SECONDS
"$cases_tool" "$work/cases" "$root/examples" >"$work/count" || exit 2

# One case for both binaries: its runs in $work/run/<case>, then the folder
# and what each run printed go to $work/ref/<case> and $work/new/<case>.
run_case() {
  local case=$1 side bin n line input
  local from=$work/cases/$case run=$work/run/$case
  mkdir "$work/ref/$case" "$work/new/$case"
  for side in ref new; do
    if [ $side = ref ]; then bin=$ref; else bin=$new; fi
    local out=$work/$side/$case
    cp -a "$from/files" "$run"
    n=0
    while IFS= read -r line; do
      input=${line%% *}
      set -f
      # shellcheck disable=SC2086  # the arguments are blank-separated
      set -- ${line#"$input"}
      set +f
      # A run that loops is stopped after 30 s of processor time.
      (cd "$run" && ulimit -t 30 && exec "$bin" "$@") \
        <"$from/$input" >"$out/stdout.$n" 2>"$out/stderr.$n"
      echo $? >"$out/status.$n"
      n=$((n + 1))
    done <"$from/cmds"
    mv "$run" "$out/files"
  done
}
export -f run_case
export work ref new
mkdir "$work/run" "$work/ref" "$work/new"

ls "$work/cases" | xargs -d '\n' -n 40 -P "$(nproc)" bash -c 'for c; do run_case "$c"; done' _
total=$(ls "$work/cases" | wc -l)

# The differences, one line per file: "<case>/<what>".
# Links are compared as links, and two named pipes are the same. (The
# alternatives of "Only in" need a delimiter other than |, which \| would
# match literally.)
diff -r -q --no-dereference "$work/ref" "$work/new" >"$work/diff" 2>&1
# Names may hold blanks: each is matched up to where the new side's path
# begins.
sed -e "\|^File $work/ref/.* is a fifo while file $work/new/.* is a fifo\$|d" \
    -e "s|^File $work/ref/\(.*\) is an\? \(.*\) while file $work/new/.* is an\? \(.*\)\$|\1 (\2 with ref, \3 with new)|" \
    -e "s|^Symbolic links $work/ref/\(.*\) and $work/new/.* differ\$|\1 (link)|" \
    -e "s|^Files $work/ref/\(.*\) and $work/new/.* differ\$|\1|" \
    -e "s#^Only in $work/\(ref\|new\)/\([^:]*\): \(.*\)\$#\2/\3 (only with \1)#" \
    -e "s#^Only in $work/\(ref\|new\): \(.*\)\$#\2 (only with \1)#" \
    "$work/diff" | sort >"$work/differs" || exit 2
# A line of diff's that the names above do not cover is a difference too.
if grep -q "$work" "$work/differs"; then
  echo "compare.sh: the comparison of the results says:"
  grep "$work" "$work/differs" | head
  exit 1
fi
bad=$(cut -d/ -f1 "$work/differs" | sort -u | wc -l)

# Shows a file of one side, its bytes made visible, shortened.
show() {
  if [ -f "$1" ]; then
    head -c 400 "$1" | cat -v | sed 's/^/      | /'
    [ "$(stat -c %s "$1")" -gt 400 ] && echo "      | ... ($(stat -c %s "$1") bytes)"
  else
    echo "      (no such file)"
  fi
  return 0
}

# Where two files of a case differ: the lines for a text, the bytes
# (position from 1, octal values) otherwise.
show_difference() {
  echo "      $(cmp "$1" "$2" 2>&1 | sed 's/^.*differ: /first difference: /'), sizes $(stat -c %s "$1") and $(stat -c %s "$2")"
  if grep -qI . "$1" && grep -qI . "$2"; then
    diff <(cat -v "$1") <(cat -v "$2") | head -12 | sed -e 's/^</      ref:/' -e 's/^>/      new:/' -e '/^---$/d' -e '/^[0-9]/s/^/      line /'
  else
    echo "      position, ref and new byte (octal)"
    cmp -l "$1" "$2" 2>/dev/null | head -8 | sed 's/^/      /'
  fi
}

if [ "$bad" -eq 0 ]; then
  echo "compare.sh: all $total cases the same ($((SECONDS - started)) s)"
  exit 0
fi
echo "compare.sh: $bad of $total cases differ:"
cut -d/ -f1 "$work/differs" | sort -u | paste -sd ' ' | fold -s -w 100 | sed 's/^/  /'
echo "the first ones:"
shown=0
for case in $(cut -d/ -f1 "$work/differs" | sort -u); do
  [ $shown -ge 5 ] && break
  shown=$((shown + 1))
  echo
  echo "== $case"
  n=0
  while IFS= read -r line; do
    input=${line%% *}
    echo "   run $n: tallix2${line#"$input"}  < $input ($(stat -c %s "$work/cases/$case/$input") bytes)"
    n=$((n + 1))
  done <"$work/cases/$case/cmds"
  grep "^$case/" "$work/differs" | head -4 | while IFS= read -r what; do
    path=${what%% (only*}
    echo "   differs: ${what#"$case"/}"
    if [ -f "$work/ref/$path" ] && [ -f "$work/new/$path" ]; then
      show_difference "$work/ref/$path" "$work/new/$path"
    else
      echo "    ref:"
      show "$work/ref/$path"
      echo "    new:"
      show "$work/new/$path"
    fi
  done
done
echo
echo "compare.sh: $bad of $total cases differ ($((SECONDS - started)) s)"
exit 1
