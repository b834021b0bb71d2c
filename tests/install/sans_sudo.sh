#!/usr/bin/env bash
# An ordinary user without sudo who lacks packages is told, in one sentence, what
# to do instead, and the command fails: apt-get is never tried.
set -euo pipefail
installeur=$1
bancs=$(mktemp -d)
trap 'rm -rf "$bancs"' EXIT

# A machine where nothing is installed, the user is not root and there is no sudo:
# the PATH holds only these stand-ins and grep.
printf '#!%s\nexit 1\n' "$BASH" >"$bancs/dpkg-query"
printf '#!%s\necho 1000\n' "$BASH" >"$bancs/id"
printf '#!%s\ntouch %s/apt-get-appele\n' "$BASH" "$bancs" >"$bancs/apt-get"
chmod +x "$bancs"/*
ln -s "$(command -v grep)" "$bancs/grep"

statut=0
message=$(PATH=$bancs "$BASH" "$installeur" play 2>&1) || statut=$?
echo "exit status $statut: $message"
echec=0
[ "$statut" -ne 0 ] && [ "$statut" -ne 127 ] || { echo "FAIL expected a non-zero status of its own"; echec=1; }
grep -q 'run this command as root' <<<"$message" || { echo "FAIL no word of what to do instead"; echec=1; }
grep -q 'qt6-base-dev' <<<"$message" || { echo "FAIL the missing packages are not listed"; echec=1; }
[ ! -e "$bancs/apt-get-appele" ] || { echo "FAIL apt-get was run"; echec=1; }
exit $echec
