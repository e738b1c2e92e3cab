#!/usr/bin/env bash
# The Debian package as a user gets it: built by CPack from the install rules, unpacked
# into a temporary root, its file list checked, its vtctl run, its desktop entry and
# metainfo validated, its maintainer script tried, and lintian without errors.
# Usage: check-package.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work/out" > "$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"; fail "cpack did not build the package"; }
debs=("$work"/out/veltrane_*.deb)
[ -f "${debs[0]}" ] || fail "no veltrane_*.deb in $work/out"
deb="${debs[0]}"
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

# Exactly these files, nothing left out and nothing extra.
dpkg-deb -x "$deb" "$work/root"
expected="$work/expected"
{
  printf '%s\n' usr/bin/veltrane usr/bin/vtctl usr/bin/veltrane-emulator \
    usr/lib/udev/rules.d/70-veltrane.rules \
    usr/share/applications/veltrane.desktop \
    usr/share/metainfo/org.veltrane.Veltrane.metainfo.xml \
    usr/share/bash-completion/completions/vtctl \
    usr/share/doc/veltrane/copyright usr/share/doc/veltrane/changelog.Debian.gz
  for page in veltrane vtctl veltrane-emulator; do echo "usr/share/man/man1/$page.1.gz"; done
  for size in 16 22 24 32 48 64 128 256; do echo "usr/share/icons/hicolor/${size}x${size}/apps/veltrane.png"; done
} | sort > "$expected"
(cd "$work/root" && find . -type f -printf '%P\n' | sort) > "$work/actual"
diff -u "$expected" "$work/actual" || fail "the package's file list differs (- expected, + packaged)"

for size in 16 48 256; do
  file "$work/root/usr/share/icons/hicolor/${size}x${size}/apps/veltrane.png" | grep -q "PNG image data, $size x $size" ||
    fail "the ${size}x${size} icon is not a $size-pixel PNG"
done

# Dependencies come from the shared libraries; the maintainer scripts are in the package.
depends="$(dpkg-deb -f "$deb" Depends)"
for library in libqt6core6 libqt6widgets6 libhidapi-hidraw0 qt6-qpa-plugins; do
  grep -q "$library" <<< "$depends" || fail "Depends lacks $library: $depends"
done
dpkg-deb -e "$deb" "$work/control"
[ -x "$work/control/postinst" ] && [ -x "$work/control/postrm" ] || fail "maintainer scripts missing"

# The unpacked program runs.
"$work/root/usr/bin/vtctl" defaults -o "$work/defaults.VT" || fail "the packaged vtctl defaults failed"
[ "$(stat -c %s "$work/defaults.VT")" -eq 252000 ] || fail "the packaged vtctl wrote a wrong-sized preset"
"$work/root/usr/bin/vtctl" --version | grep -q '^vtctl ' || fail "the packaged vtctl --version"

# postinst reloads udev exactly when udev runs: a stand-in udevadm records its calls.
mkdir "$work/bin"
printf '#!/bin/sh\necho "$*" >> "%s"\n' "$work/udevadm.calls" > "$work/bin/udevadm"
chmod +x "$work/bin/udevadm"
PATH="$work/bin:$PATH" sh "$work/control/postinst" configure || fail "postinst configure failed"
if [ -S /run/udev/control ]; then
  grep -q 'control --reload-rules' "$work/udevadm.calls" || fail "udev runs but postinst did not reload it"
else
  [ ! -e "$work/udevadm.calls" ] || fail "postinst called udevadm where udev does not run"
fi

desktop-file-validate "$work/root/usr/share/applications/veltrane.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/org.veltrane.Veltrane.metainfo.xml" ||
  fail "appstreamcli validate"

# lintian: exit 1 means errors, anything else above 0 that it could not check.
status=0
lintian --tag-display-limit 0 "$deb" > "$work/lintian.log" 2>&1 || status=$?
cat "$work/lintian.log"
if [ "$status" -eq 1 ] || grep -q '^E: ' "$work/lintian.log"; then fail "lintian reports errors"; fi
[ "$status" -eq 0 ] || fail "lintian could not check the package (status $status)"
echo "package checked"
