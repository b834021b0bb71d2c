#!/usr/bin/env bash
# Two builds of the same sources are byte for byte the same: the single file and every
# file of the site. The second is made as on another checkout (a copy of the sources,
# with new file dates) in a build folder of its own; a date or a path that leaked into
# a file would change the page's hash and the worker's version, and every player would
# fetch the whole site again for nothing.
#
# usage: reproductible.sh SOURCES BUILT   (BUILT: the folder holding chutecalc.html)
set -euo pipefail
sources=$1
construite=$2
ailleurs=$(mktemp -d)
trap 'rm -rf "$ailleurs"' EXIT

mkdir "$ailleurs/sources"
(cd "$sources" && git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$ailleurs/sources")
(cd "$ailleurs/sources" && cmake --preset web -B "$ailleurs/construction" >/dev/null)
NODE_PATH=/usr/share/nodejs cmake --build "$ailleurs/construction" --parallel "$(nproc)" >/dev/null

refaite="$ailleurs/construction/web"
diff -rq "$construite/site" "$refaite/site"
cmp "$construite/chutecalc.html" "$refaite/chutecalc.html"
cmp "$construite/ComicNeue-LICENCE.txt" "$refaite/ComicNeue-LICENCE.txt"
echo "the same bytes: chutecalc.html ($(stat -c %s "$refaite/chutecalc.html") bytes) and the site's $(find "$refaite/site" -type f | wc -l) files"
