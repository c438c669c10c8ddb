#!/usr/bin/env bash
# Builds the fuzz targets of tallix2's converters with clang++ and libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer, into fuzz/out/. Apart from
# the CMake build: it compiles the compiler's sources itself (every .cpp of
# compiler/, codelist/ and system/ but the entry, the tests and the Windows bodies,
# *_win.cpp), so a new source file needs no change here.
set -euo pipefail
cd "$(dirname "$0")/.."

cxx=${CXX_FUZZ:-clang++}
out=fuzz/out
version=$(sed -n 's/^project([^ ]* VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
common=(-std=c++17 -g -O1 -fno-omit-frame-pointer -I.
        -fsanitize=address,undefined -fno-sanitize-recover=all
        "-DPSX_TOOLS_VERSION=\"${version:-0}\"")

rm -rf "$out/obj"
mkdir -p "$out/obj"

# The converters and everything they call, instrumented for coverage.
sources=()
while IFS= read -r f; do sources+=("$f"); done < <(
  find compiler codelist system -name '*.cpp' ! -name '*_test.cpp' ! -name '*_win.cpp' ! -path compiler/tallix2.cpp | sort)
printf '%s\n' "${sources[@]}" fuzz/harness.cpp |
  xargs -P "$(nproc)" -I{} sh -c '
    f=$1; shift
    o=fuzz/out/obj/$(echo "$f" | tr / _).o
    extra=""
    case "$f" in fuzz/*) extra="-Wall -Wextra -Werror" ;; esac
    exec "$@" $extra -fsanitize=fuzzer-no-link -c "$f" -o "$o"' _ {} "$cxx" "${common[@]}"

objects=("$out"/obj/*.o)
for target in fuzz/*_fuzzer.cpp; do
  name=$(basename "$target" _fuzzer.cpp)
  "$cxx" "${common[@]}" -Wall -Wextra -Werror -fsanitize=fuzzer "$target" "${objects[@]}" \
    -o "$out/$name"
done
echo "fuzz targets built in $out: $(cd fuzz && ls ./*_fuzzer.cpp | sed 's|./||; s|_fuzzer.cpp||' | tr '\n' ' ')"
