#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian packages from this build's own tree (CPack, no second build) and checks them
# as ./dev package checks its release packages; and installs the program to another prefix and
# into a staging folder, where the desktop's caches must not be written.
# usage: packages.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cmake --install "$build" --component runtime --prefix "$out/prefix" >/dev/null
DESTDIR=$out/staged cmake --install "$build" --component runtime >/dev/null
caches=$(find "$out/prefix" "$out/staged" -name mime.cache -o -name icon-theme.cache \
  -o -name mimeinfo.cache -o -name 'magic' -o -name 'globs*')
[ -z "$caches" ] || { echo "FAILED: a staged install wrote the desktop's caches: $caches" >&2; exit 1; }
[ -f "$out/prefix/share/mime/packages/kelvane.xml" ] || { echo "FAILED: nothing installed" >&2; exit 1; }
rm -rf "$out/prefix" "$out/staged"

# Debug binaries are large: compressing them would cost more time than anything checked here.
cpack --config "$build/CPackConfig.cmake" -B "$out" -D CPACK_DEBIAN_COMPRESSION_TYPE=none \
  >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
"$here/../../packaging/check-packages.sh" --test-build "$out"
