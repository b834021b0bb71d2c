#!/usr/bin/env bash
# Runs a command on an X server of its own, as xvfb-run does, on a display number the
# server itself found free (-displayfd). xvfb-run --auto-servernum picks a number
# before it starts the server: two tests started at once could take the same one,
# and each would see the other's windows and get the other's keys.
# usage: serveur_x.sh WIDTHxHEIGHTxDEPTH COMMAND [ARG...]
set -euo pipefail
ecran=$1
shift
numero=$(mktemp)
# Never reset: an X server resets as its last client leaves, and refuses whoever comes
# meanwhile (one test's command after another, xdotool after xdotool), a moment that a
# busy machine makes long enough to meet.
Xvfb -displayfd 3 -screen 0 "$ecran" -nolisten tcp -noreset 3>"$numero" 2>/dev/null &
serveur=$!
trap 'kill "$serveur" 2>/dev/null; wait "$serveur" 2>/dev/null; rm -f "$numero"' EXIT
# The server writes its number, and a new line, once it accepts clients.
until [ -s "$numero" ] && [ -z "$(tail -c 1 "$numero")" ]; do
  kill -0 "$serveur"
  sleep 0.05
done
DISPLAY=:$(head -n 1 "$numero")
export DISPLAY
"$@"
