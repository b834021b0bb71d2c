#!/usr/bin/env bash
# A plain CMake configure of the game asks for nothing the tests need: here it
# must succeed with GoogleTest, X11 and Qt's test library out of reach.
set -euo pipefail
sources=$1
construction=$(mktemp -d)
trap 'rm -rf "$construction"' EXIT

cmake -S "$sources" -B "$construction" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_X11=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON
cibles=$(cmake --build "$construction" --target help)
grep -qx '[.][.][.] chutecalc' <<<"$cibles"
