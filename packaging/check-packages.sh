#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian packages in a folder as a user and a packager would find them: each installs
# into a private root with dpkg and is removed from it again leaving nothing; the programs state
# their version and licence without a display; the manual pages are found, render cleanly and
# name every command and option of kelvane-cli; kelvane-cli identifies the simulator of the
# qxsim package; a C program builds with pkg-config against the development package; the
# desktop entry, document types and AppStream data pass their validators; lintian finds no
# error.
#
# usage: check-packages.sh [--test-build] DEB_DIR
#   --test-build  the packages come from the sanitizer test build: tags that only such a build
#                 earns (debug symbols, search path beside the programs, no compression) are
#                 not reported, and the C program is built with the sanitizers too.
set -euo pipefail

test_build=false
if [ "${1:-}" = --test-build ]; then
  test_build=true
  shift
fi
[ $# -eq 1 ] || { echo "usage: $0 [--test-build] DEB_DIR" >&2; exit 2; }
debs=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/.." && pwd)

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}
step() { echo "== $*"; }

work=$(mktemp -d)
simulator=
cleanup() {
  [ -n "$simulator" ] && kill "$simulator" 2>/dev/null && wait "$simulator" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

packages=(kelvane libqx50com2 libqx50com-dev qxsim)
files=()
for p in "${packages[@]}"; do
  found=("$debs/${p}"_*.deb)
  [ ${#found[@]} -eq 1 ] && [ -f "${found[0]}" ] || { fail "one package $p in $debs"; continue; }
  files+=("${found[0]}")
done
[ ${#files[@]} -eq ${#packages[@]} ] || exit 1
version=$(dpkg-deb -f "${files[0]}" Version)

step "package relations"
# depends_on PACKAGE DEPENDENCY: DEPENDENCY is an entry of the package's Depends, whole ("libfoo
# (= 1.0)") or by its package name alone ("libfoo").
depends_on() {
  dpkg-deb -f "$debs/$1"_*.deb Depends | tr ',' '\n' | sed 's/^ *//; s/ *$//' |
    grep -qE -- "^$(sed 's/[().=]/\\&/g' <<<"$2")( |$)"
}
depends_on kelvane "libqx50com2 (= $version)" || fail "kelvane depends on libqx50com2 (= $version)"
depends_on libqx50com-dev "libqx50com2 (= $version)" || fail "libqx50com-dev depends on libqx50com2"
for p in kelvane libqx50com2 qxsim; do
  depends_on "$p" libc6 || fail "$p has the dependencies dpkg-shlibdeps finds (libc6)"
done
depends_on kelvane libqt6widgets6 || fail "kelvane depends on Qt's widgets"
depends_on qxsim libqx50com2 && fail "qxsim shares nothing with the library"

step "install into a private root"
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
# The system's own packages (libc, Qt) are not in the private root's database.
dpkg_root=(dpkg --root="$root" --force-depends --force-script-chrootless --log=/dev/null)
"${dpkg_root[@]}" -i "${files[@]}" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -i"; }
bin=$root/usr/bin
libdir=$(dirname "$(find "$root/usr" -name 'libQX50Com.so.*' -type f | head -n 1)")
soname=$(objdump -p "$libdir"/libQX50Com.so.*.* | awk '$1 == "SONAME" { print $2 }')
[ "$soname" = libQX50Com.so.2 ] || fail "the library's SONAME is libQX50Com.so.2, not '$soname'"
# Installed for real, the loader finds the library in the system's folder.
export LD_LIBRARY_PATH=$libdir

step "--version and --help"
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
for program in kelvane kelvane-cli qxsim; do
  if ! out=$("${no_display[@]}" "$bin/$program" --version 2>&1); then
    fail "$program --version exits 0: $out"
  elif [ "$(head -n 1 <<<"$out")" != "$program $version" ] || ! grep -q GPL-3.0-or-later <<<"$out"; then
    fail "$program --version names the program, its version and its licence: $out"
  fi
done
"${no_display[@]}" "$bin/kelvane" --help >"$work/help" 2>&1 && grep -q -- --print "$work/help" ||
  fail "kelvane --help without a display: $(cat "$work/help")"

step "manual pages"
for page in kelvane kelvane-cli qxsim; do
  file=$(MANPATH=$root/usr/share/man man -w "$page" 2>/dev/null) || { fail "man -w $page"; continue; }
  [[ $file == "$root"/usr/share/man/man1/$page.1.gz ]] || fail "$page(1) is $file"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page(1) renders with warnings: $warnings"
done
# Every command and option kelvane-cli knows has its place in its manual page.
manual=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$root/usr/share/man/man1/kelvane-cli.1.gz" 2>/dev/null)
commands=('')
for ((i = 0; i < ${#commands[@]}; i++)); do
  read -ra words <<<"${commands[i]}"
  help=$("$bin/kelvane-cli" "${words[@]}" --help)
  [ -z "${commands[i]}" ] || grep -qF "${commands[i]}" <<<"$manual" ||
    fail "kelvane-cli(1) describes the command '${commands[i]}'"
  for option in $(grep -E '^ +-' <<<"$help" | grep -oE -- '--[a-z][a-z0-9-]*' | sort -u); do
    grep -qF -- "$option" <<<"$manual" || fail "kelvane-cli(1) describes ${commands[i]} $option"
  done
  while read -r sub; do
    commands+=("${commands[i]:+${commands[i]} }$sub")
  done < <(sed -n '/^Subcommands:/,/^$/p' <<<"$help" | awk 'NR > 1 && NF { sub(",", "", $1); print $1 }')
done

step "bash completion"
completion=$root/usr/share/bash-completion/completions/kelvane-cli
if [ -f "$completion" ]; then
  offered=$(bash "$source_dir/tests/packaging/complete.sh" "$completion" "kelvane-cli ")
  for command in $("$bin/kelvane-cli" --help | sed -n '/^Subcommands:/,/^$/p' |
    awk 'NR > 1 && NF { sub(",", "", $1); print $1 }'); do
    grep -qw -- "$command" <<<"$offered" || fail "completion offers the command $command"
  done
else
  fail "the completion is where bash-completion looks: $completion"
fi

step "kelvane-cli identify against qxsim"
"$bin/qxsim" --model QX50 --link "$work/qx50" >"$work/qxsim.log" 2>&1 &
simulator=$!
for _ in $(seq 100); do [ -e "$work/qx50" ] && break; sleep 0.1; done
if out=$(QX50COM_PORT1=$work/qx50 "$bin/kelvane-cli" --port 1 identify 2>&1) &&
  grep -q "model: QX50" <<<"$out"; then
  :
else
  fail "kelvane-cli identify against qxsim: $out $(cat "$work/qxsim.log")"
fi
kill "$simulator" && wait "$simulator" 2>/dev/null || true
simulator=

step "pkg-config and a C program"
pcfile=$(find "$root" -name qx50com.pc)
grep -q '^prefix=${pcfiledir}/' "$pcfile" || fail "qx50com.pc finds its prefix from where it lies"
if flags=$(PKG_CONFIG_PATH=$(dirname "$pcfile") pkg-config --cflags --libs qx50com); then
  [[ $flags == *"-I$root/usr/include"* || $flags == *"-I$root/usr/lib/"*"/include"* ]] ||
    fail "pkg-config's include folder lies in the installed tree: $flags"
  extra=()
  $test_build && extra=(-fsanitize=address,undefined)
  # shellcheck disable=SC2086
  if cc -std=c99 -pedantic -Werror "${extra[@]}" "-DQX50COM_SONAME=\"$soname\"" -DQX50COM_MAJOR=2 \
    "$source_dir/tests/link/c_client.c" $flags -o "$work/c_client" 2>"$work/cc.log"; then
    "$work/c_client" || fail "the C program runs against the installed library"
  else
    fail "a C program builds with pkg-config: $(cat "$work/cc.log")"
  fi
else
  fail "pkg-config --cflags --libs qx50com"
fi

step "desktop entry, document types, AppStream"
desktop=$(find "$root/usr/share/applications" -name '*.desktop')
metainfo=$(find "$root/usr/share/metainfo" -name '*.metainfo.xml')
desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate $metainfo"
id=$(basename "$metainfo" .metainfo.xml)
[ "$(basename "$desktop")" = "$id.desktop" ] || fail "the desktop entry is named after the AppStream id $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the AppStream data names the desktop entry"
for type in application/x-kelvane-d50 application/x-kelvane-qx6; do
  grep -q "<mediatype>$type</mediatype>" "$metainfo" || fail "the AppStream data provides $type"
  grep -q "MimeType=.*$type;" "$desktop" || fail "the desktop entry opens $type"
done
# The document types compile, and a .d50 is known by its content as well as its name.
mime=$work/mime
mkdir -p "$mime/packages"
cp "$root"/usr/share/mime/packages/*.xml "$mime/packages/"
update-mime-database "$mime" >/dev/null 2>&1 || fail "update-mime-database"
grep -q "application/x-kelvane-d50" "$mime/magic" || fail "the .d50 type has a content rule"

step "lintian"
suppress=
if $test_build; then
  # A sanitizer Debug build carries its symbols, and, configured for /usr/local, a search path
  # beside its programs; its packages are left uncompressed to save the time. The packages of
  # ./dev package do none of this.
  suppress=unstripped-binary-or-object,custom-library-search-path,hardening-no-fortify-functions
  suppress+=,uses-no-compression-for-data-tarball
fi
# lintian warns that it runs as root, as CI does; that is no finding about the packages.
status=0
lintian --fail-on error ${suppress:+--suppress-tags "$suppress"} "${files[@]}" >"$work/lintian" 2>&1 ||
  status=$?
grep -v 'running with root privileges' "$work/lintian" || true
[ "$status" -eq 0 ] || fail "lintian reports errors (status $status)"

step "remove from the private root"
"${dpkg_root[@]}" --purge "${packages[@]}" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg --purge"; }
left=$(find "$root" -mindepth 1 -not -path "$root/var/lib/dpkg" -not -path "$root/var/lib/dpkg/*" \
  -not -path "$root/var/lib" -not -path "$root/var" -not -type d)
[ -z "$left" ] || fail "removing the packages leaves $left"
dirs=$(find "$root" -mindepth 1 -type d -not -path "$root/var" -not -path "$root/var/lib" \
  -not -path "$root/var/lib/dpkg*")
[ -z "$dirs" ] || fail "removing the packages leaves the folders $dirs"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) of the packages failed" >&2
  exit 1
fi
echo "The packages in $debs passed every check."
