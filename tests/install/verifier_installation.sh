#!/usr/bin/env bash
# Installs the game into a staging folder, as a package would, and checks that a
# desktop finds everything it needs there, valid by freedesktop's own validators.
set -euo pipefail
construction=$1
scene=$(mktemp -d)
trap 'rm -rf "$scene"' EXIT

cmake --install "$construction" --prefix "$scene/usr" >/dev/null
id=org.chutecalc.chutecalc
partage=$scene/usr/share
echec=0
verifier() {
  if [ -e "$1" ]; then echo "ok   $1"; else echo "FAIL missing $1"; echec=1; fi
}

verifier "$scene/usr/bin/chutecalc"
verifier "$partage/applications/$id.desktop"
verifier "$partage/metainfo/$id.metainfo.xml"
for taille in 16 32 48 64 128 256; do
  icone=$partage/icons/hicolor/${taille}x${taille}/apps/$id.png
  verifier "$icone"
  if [ -e "$icone" ] && ! file "$icone" | grep -q "PNG image data, $taille x $taille"; then
    echo "FAIL $icone is not $taille x $taille: $(file -b "$icone")"
    echec=1
  fi
done

desktop-file-validate "$partage/applications/$id.desktop" || echec=1
appstreamcli validate --no-net --pedantic "$partage/metainfo/$id.metainfo.xml" || echec=1
exit $echec
