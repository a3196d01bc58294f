#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the program $1 (with its further arguments) on an X server of its own.
set -euo pipefail
work=$(mktemp -d /tmp/kolvex-x.XXXXXX)
# The server writes its display's number into the pipe once it accepts clients.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -noreset -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
read -r -t 60 display <"$work/display" || { echo "no X server could be started" >&2; exit 1; }
export DISPLAY=":$display"
"$@"
