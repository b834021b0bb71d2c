#!/usr/bin/env bash
# Runs a command as on a desktop where a screen reader is on, inside the D-Bus
# session that dbus-run-session opened for it: starts the accessibility bus (with
# its registry, on demand) and turns accessibility on as a screen reader does, by
# the bus's IsEnabled status. Qt speaks to assistive tools only once both hold.
set -euo pipefail
bus=(--session --dest=org.a11y.Bus --print-reply /org/a11y/bus)
dbus-send "${bus[@]}" org.a11y.Bus.GetAddress >/dev/null
dbus-send "${bus[@]}" org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
exec "$@"
