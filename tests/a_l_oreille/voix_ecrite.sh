#!/usr/bin/env bash
# The voice of speech-dispatcher's generic module in the tests: writes what it was
# given to say into a log, then takes about as long as a brisk screen-reader voice
# would say it (0.3 s, and 1 s for every 20 characters), so that a phrase cut short
# by a key behaves as with a real synthesiser.
printf '%s\t%s\n' "$(date +%s.%N)" "$1" >>"$CHUTECALC_VOIX"
sleep "$((3 + ${#1} / 2))e-1"
