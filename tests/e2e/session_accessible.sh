#!/usr/bin/env bash
# Runs a command as on a desktop where a screen reader is on, inside the D-Bus
# session that dbus-run-session opened for it: starts the accessibility bus (with
# its registry, on demand) and turns accessibility on as a screen reader does, by
# the bus's IsEnabled status. Qt speaks to assistive tools only once both hold.
set -euo pipefail
# The accessibility bus's socket goes in the runtime directory, or with none in
# ~/.cache/at-spi: shared, a session ending as the next begins would remove the
# next one's socket, and the program would start with no bus to speak to. The bus
# is started by the session's D-Bus daemon, which is told of the directory.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
# A browser may have the session's bus start the desktop portal, whose document store
# mounts itself in the runtime directory: it is let go of before the directory goes.
trap 'fusermount3 -uz "$XDG_RUNTIME_DIR/doc" 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
dbus-update-activation-environment XDG_RUNTIME_DIR
bus=(--session --dest=org.a11y.Bus --print-reply /org/a11y/bus)
dbus-send "${bus[@]}" org.a11y.Bus.GetAddress >/dev/null
dbus-send "${bus[@]}" org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
"$@"
