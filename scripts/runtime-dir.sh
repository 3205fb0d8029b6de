#!/usr/bin/env bash
# Prints the account's runtime folder for hx: the session's (XDG_RUNTIME_DIR) when it has one, else the folder the
# toolkit falls back to, made the account's own. A start without a desktop session (su, ssh, a fresh machine) then
# hands the program the folder instead of the toolkit warning at every start that it has none; the folder is the
# same as a start without the script finds, so that the single-instance guard stays where it is. Prints nothing
# when that folder is another account's or open to others: the toolkit then says so itself.
set -euo pipefail
if [ -n "${XDG_RUNTIME_DIR:-}" ]; then
  printf '%s\n' "$XDG_RUNTIME_DIR"
  exit 0
fi
tmp=${TMPDIR:-/tmp}
while [ "${#tmp}" -gt 1 ] && [ "${tmp%/}" != "$tmp" ]; do tmp=${tmp%/}; done
runtime="$tmp/runtime-$(id -un)"
[ -e "$runtime" ] || mkdir -m 700 "$runtime" 2>/dev/null || true
if [ -d "$runtime" ] && [ ! -L "$runtime" ] && [ -O "$runtime" ]; then
  chmod 700 "$runtime"
  printf '%s\n' "$runtime"
fi
