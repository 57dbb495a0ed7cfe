#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The install tree as configured: the pkg-config file and the programs' search path for the
# library, for the packages' /usr and for an absolute library folder elsewhere.
# usage: install_tree.sh SOURCE_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# configure NAME CMAKE_ARGS...: a tree of the programs alone, configured but not built.
configure() {
  local name=$1
  shift
  cmake -S "$source_dir" -B "$work/$name" -G Ninja -DKELVANE_TESTS=OFF -DKELVANE_BENCH=OFF "$@" \
    >"$work/$name.log" 2>&1 || { cat "$work/$name.log"; exit 1; }
}
# The search path the install gives kelvane-cli ("" for none).
rpath() {
  sed -n 's/.*NEW_RPATH "\([^"]*\)".*/\1/p' "$work/$1/cli/cmake_install.cmake" | head -n 1 |
    tr -d '\\'
}
# A variable of the pkg-config file to be installed.
pc() { sed -n "s/^$2=//p" "$work/$1/link/qx50com.pc"; }

configure usr -DCMAKE_INSTALL_PREFIX=/usr
[ "$(pc usr prefix)" = '${pcfiledir}/../../..' ] ||
  fail "under /usr the pkg-config file finds its prefix from where it lies: $(pc usr prefix)"
[ "$(pc usr libdir)" = '${prefix}/lib/x86_64-linux-gnu' ] || fail "libdir: $(pc usr libdir)"
[ "$(pc usr includedir)" = '${prefix}/include' ] || fail "includedir: $(pc usr includedir)"
[ -z "$(rpath usr)" ] || fail "programs for /usr carry no search path: $(rpath usr)"

configure opt -DCMAKE_INSTALL_PREFIX=/opt/kelvane -DCMAKE_INSTALL_LIBDIR=/opt/kelvane-libs/x86_64
[ "$(pc opt prefix)" = /opt/kelvane ] || fail "prefix with an absolute libdir: $(pc opt prefix)"
[ "$(pc opt libdir)" = /opt/kelvane-libs/x86_64 ] || fail "absolute libdir: $(pc opt libdir)"
[ "$(pc opt includedir)" = '${prefix}/include' ] || fail "includedir: $(pc opt includedir)"
[ "$(rpath opt)" = '$ORIGIN/../../kelvane-libs/x86_64' ] ||
  fail "programs find an absolute libdir from where they stand: $(rpath opt)"
grep -q '"/opt/kelvane-libs/x86_64/pkgconfig"' "$work/opt/link/cmake_install.cmake" ||
  fail "the pkg-config file goes into the absolute libdir"

configure local -DCMAKE_INSTALL_PREFIX=/usr/local
[ "$(rpath local)" = '$ORIGIN/../lib' ] || fail "programs under /usr/local: $(rpath local)"

[ "$failures" -eq 0 ] || exit 1
echo "install tree: every check passed"
