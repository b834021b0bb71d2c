#!/usr/bin/env bash
# The session bus of the tests that open one. The services it starts on demand (a
# browser's desktop portal, its GTK back end with no display to open) write their
# complaints to its error output, hundreds of lines that would bury a failing test's
# own account of what went wrong.
exec dbus-daemon "$@" 2>/dev/null
