#!/bin/bash
# Checks an installed camcurves package as a lab machine meets it: the menu entries validate, man finds both
# pages, and the installed designer page opens in headless Chromium and computes the default cam.
# Run as root after `apt install ./build/camcurves_*.deb`; installs desktop-file-utils, man-db and chromium.
# Exit status 0 when every check holds.
set -u
apt-get install -y -qq desktop-file-utils man-db chromium >/dev/null || { echo "cannot install the checkers"; exit 1; }
fail=0
check() { if "$@" >/dev/null 2>&1; then echo "ok: $*"; else echo "FAILED: $*"; fail=1; fi; }
for entry in /usr/share/applications/camcurves*.desktop; do check desktop-file-validate "$entry"; done
check man -w camprofile
check man -w camcurves
page=/usr/share/camcurves/web/designer.html
check test -f "$page"
# The page's DOM after it has run: ready, with the report of `camprofile cam cycloid` (its default cam).
dom=$(chromium --headless --no-sandbox --disable-gpu --virtual-time-budget=30000 --dump-dom "file://$page" 2>/dev/null)
expected=$(camprofile cam cycloid --json | grep -o '"max_pressure_angle_deg": [^,]*' | head -n 1)
if grep -q 'data-state="ready"' <<<"$dom" && grep -qF "$expected" <<<"$dom"; then
  echo "ok: the installed designer page computes the default cam ($expected)"
else
  echo "FAILED: the installed designer page did not compute the default cam"; fail=1
fi
exit $fail
