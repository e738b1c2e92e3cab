#!/usr/bin/env bash
# The manual pages as man shows them: every page renders without a warning, and no option
# runs into its argument or into the next bracket (a space inside an unquoted font macro
# argument is lost: "[--viewV][--slotsing|disco]").
# Usage: check-man-pages.sh MAN_DIR
set -euo pipefail
dir="$1"
status=0
for page in "$dir"/*.1; do
  if ! text="$(groff -man -ww -z "$page" 2>&1)" || [ -n "$text" ]; then
    echo "FAIL: $(basename "$page") does not render cleanly: $text" >&2
    status=1
  fi
  # Wide lines, so that no option is hyphenated or broken across lines.
  rendered="$(groff -man -Tascii -P-cbou -rLL=300n "$page")"
  if glued="$(grep -nE -- '--[a-z][a-z-]*[A-Z]|[^ (]\[' <<< "$rendered")"; then
    echo "FAIL: $(basename "$page") runs words together:" >&2
    echo "$glued" >&2
    status=1
  fi
done
rendered="$(groff -man -Tascii -P-cbou -rLL=300n "$dir/vtctl.1")"
for synopsis in 'response FILE.VT --page P [--view V] [--slot sing|disco] [--width W]' \
  'plot FILE.VT --page P [--view V] [--slot sing|disco] -o OUT.png [--width W --height H]'; do
  grep -qF -- "$synopsis" <<< "$rendered" || { echo "FAIL: vtctl.1 lacks \"$synopsis\"" >&2; status=1; }
done
exit "$status"
