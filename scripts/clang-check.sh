#!/usr/bin/env bash
# Compiles every source file of src/, tests/ and bench/ with Clang for its
# warnings only (-fsyntax-only -Wall -Wextra -Wshadow), four files at a time,
# and prints what it finds. GCC's build does not see everything Clang does
# (a local that hides a namespace global, for one). Needs clang++-14 and a
# configured build directory (for the generated .moc files); not part of CI.
#   scripts/clang-check.sh [build-dir] [file ...]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/asan}"
shift || true
autogen="${build}/src/tarvo_core_autogen/include"
[ -d "${autogen}" ] || { echo "no ${autogen}: configure and build ${build} first" >&2; exit 2; }
qt=/usr/include/x86_64-linux-gnu/qt6
flags=(-std=c++20 -fsyntax-only -Wall -Wextra -Wshadow -fPIC -Isrc -Itests -I. -I"${autogen}" -I"${qt}"
       -DTARVO_SOURCE_DIR=\"\" -DTARVO_TEST_DATA=\"\" -DTARVO_TEST_OUTPUT=\"\"
       -DQT_CORE_LIB -DQT_GUI_LIB -DQT_WIDGETS_LIB -DQT_NETWORK_LIB -DQT_TESTLIB_LIB)
for m in QtCore QtGui QtWidgets QtNetwork QtPrintSupport QtMultimedia QtTest; do flags+=(-I"${qt}/${m}"); done
if [ $# -gt 0 ]; then files=("$@"); else mapfile -t files < <(find src tests bench -name '*.cpp' | sort); fi
out=$(printf '%s\n' "${files[@]}" |
  xargs -P4 -I{} sh -c 'clang++-14 "$@" {} 2>&1 || true' sh "${flags[@]}")
if [ -n "${out}" ]; then
  printf '%s\n' "${out}"
  echo "clang-check: $(printf '%s\n' "${out}" | grep -c 'warning:\|error:') findings" >&2
  exit 1
fi
echo "clang-check: ${#files[@]} files, no finding"
