#!/bin/bash
# tallix2_tests/readme_examples.sh - runs README's examples as a reader types
# them, in README's order, in a fresh folder that holds a copy of examples/
# and the built programs in build/:
#   bash readme_examples.sh README.md EXAMPLES_FOLDER TALLIX2 VELTRUP_SIM
# - Each ```sh block runs as one bash script with errexit, from the folder,
#   standard input empty. A line that ends in "# status N" must end so; every
#   other command must succeed. A line that builds, tests or installs (cmake,
#   ctest, cpack, sudo) is this test's own business: only the part of it from
#   "./build/" on runs, when there is one (the quick start's compile).
# - A line "`./build/tallix2 SOURCE DESTINATION ...` writes ..." runs its
#   command, and DESTINATION must then hold the text of the ``` block that
#   follows (line ends aside, and the empty lines at its end).
# Exit status: 0 when every example ran as README says, else 1.
set -u -o pipefail

if [ $# -ne 4 ]; then
  echo "usage: bash readme_examples.sh README.md EXAMPLES_FOLDER TALLIX2 VELTRUP_SIM" >&2
  exit 2
fi
readme=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/readme_examples_XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT
mkdir "$work/build"
cp -R "$2" "$work/examples" && cp "$3" "$work/build/tallix2" && cp "$4" "$work/build/veltrup-sim" ||
  exit 2

# README as a list of steps: "block" followed by a script, "writes" followed
# by a command line and the text it writes, each step's lines ended by a line
# holding only \x01.
steps=$work/steps
awk '
  function flush() { print kind; printf "%s", body; print "\001"; kind = ""; body = "" }
  # A line of a build, a test run or an installation: the part from ./build/
  # on, or nothing.
  function runs(line,   at) {
    if (line !~ /(^|[ ;&|])(cmake|ctest|cpack|sudo) /) return line "\n"
    at = index(line, "./build/")
    return at > 0 ? substr(line, at) "\n" : ""
  }
  fence && /^```/ { fence = 0; if (kind != "") flush(); next }
  fence { body = body (kind == "block" ? runs($0) : $0 "\n"); next }
  /^```sh$/ { fence = 1; kind = "block"; body = ""; next }
  /^```/ { fence = 1; kind = writes ? "writes" : ""; body = command "\n"; writes = 0; next }
  /^`\.\/build\/tallix2 .*` writes/ {
    command = $0; sub(/^`/, "", command); sub(/`.*/, "", command); writes = 1; next
  }
  END { if (fence) { print "README: a block is not closed" > "/dev/stderr"; exit 1 } }
' "$readme" >"$steps" || exit 1

failed=0
n=0
# Runs one block's script; its output goes to the log.
run_block() {
  local script=$work/block.$n.sh
  {
    echo "set -e"
    while IFS= read -r line; do
      if [[ $line =~ ^(.*[^[:space:]])[[:space:]]+#\ status\ ([0-9]+)$ ]]; then
        printf 'if %s; then s=0; else s=$?; fi\n' "${BASH_REMATCH[1]}"
        printf '[ "$s" = %s ] || { echo "README: status $s, not %s: %q"; exit 1; }\n' \
          "${BASH_REMATCH[2]}" "${BASH_REMATCH[2]}" "${BASH_REMATCH[1]}"
      else
        printf '%s\n' "$line"
      fi
    done
  } >"$script"
  if ! (cd "$work" && bash "$script" </dev/null >>"$work/log" 2>&1); then
    echo "README: block $n failed:"
    sed 's/^/  | /' "$script"
    echo "  its output, last lines:"
    tail -n 15 "$work/log" | sed 's/^/  > /'
    failed=1
  fi
}

# Runs a command that README says writes a text, and compares the text.
check_writes() {
  local command want got
  IFS= read -r command
  want=$(cat)
  local -a words
  eval "words=($command)"
  if ! (cd "$work" && eval "$command" </dev/null >>"$work/log" 2>&1); then
    echo "README: failed: $command"
    tail -n 15 "$work/log" | sed 's/^/  > /'
    failed=1
    return
  fi
  got=$(tr -d '\r' <"$work/${words[2]}")
  if [ "$got" != "$want" ]; then
    echo "README: $command writes otherwise than README shows:"
    diff <(printf '%s\n' "$want") <(printf '%s\n' "$got") | sed 's/^/  /'
    failed=1
  fi
}

kind=""
body=""
while IFS= read -r line; do
  if [ -z "$kind" ]; then
    kind=$line
    body=""
  elif [ "$line" = $'\001' ]; then
    n=$((n + 1))
    if [ "$kind" = block ]; then
      run_block <<<"$body"
    else
      check_writes <<<"$body"
    fi
    kind=""
  else
    body+=$line$'\n'
  fi
done <"$steps"

if [ "$n" -eq 0 ]; then
  echo "README: no example found"
  exit 1
fi
[ "$failed" -eq 0 ] && echo "README: $n examples ran as written"
exit "$failed"
