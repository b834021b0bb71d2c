#!/usr/bin/env bash
# Makes the Debian package and checks what apt will read in it: the dependencies
# found in the binary, the recommended font and Wayland support, and its files.
set -euo pipefail
construction=$1
sortie=$(mktemp -d)
trap 'rm -rf "$sortie"' EXIT

(cd "$construction" && cpack -G DEB -B "$sortie" >/dev/null)
paquet=$(ls "$sortie"/chutecalc_*.deb)
echec=0
attendre() {
  local champ=$1 motif=$2 valeur
  valeur=$(dpkg-deb -f "$paquet" "$champ")
  if grep -q -- "$motif" <<<"$valeur"; then echo "ok   $champ: $valeur"; else echo "FAIL $champ lacks $motif: $valeur"; echec=1; fi
}
attendre Package '^chutecalc$'
attendre Depends 'libqt6widgets6'
attendre Depends 'libc6'
# GIO, which the program opens itself: no binary's link names it.
attendre Depends 'libglib2.0-0'
attendre Recommends 'fonts-comic-neue'
attendre Recommends 'qt6-wayland'
attendre Section '^education$'
contenu=$(dpkg-deb -c "$paquet")
for fichier in ./usr/bin/chutecalc ./usr/share/applications/org.chutecalc.chutecalc.desktop \
  ./usr/share/icons/hicolor/256x256/apps/org.chutecalc.chutecalc.png ./usr/share/doc/chutecalc/examples/chutecalc.conf; do
  if grep -q " $fichier\$" <<<"$contenu"; then echo "ok   $fichier"; else echo "FAIL missing $fichier"; echec=1; fi
done
exit $echec
