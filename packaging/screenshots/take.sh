#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the AppStream screenshots again, of the program under Xvfb with documents read from the
# simulator: a QX50 document (qx50-document.png) and the graph of a QX62's bursts
# (qx6x-graph.png), 1024x640.
# usage: take.sh BIN_DIR (the build's bin folder)
# needs: xvfb xauth x11-apps xdotool netpbm
set -euo pipefail
bin=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=0

# document MODEL SEED_OPTION SEED FILE CLI_ARGS...: reads FILE from a simulated MODEL.
document() {
  local model=$1 seed_option=$2 seed=$3 file=$4
  shift 4
  "$bin/qxsim" --model "$model" "$seed_option" "$seed" --link "$work/tty" >/dev/null 2>&1 &
  local sim=$!
  for _ in $(seq 50); do [ -e "$work/tty" ] && break; sleep 0.1; done
  QX50COM_PORT1=$work/tty "$bin/kelvane-cli" --port 1 "$@" -o "$work/$file" >/dev/null
  kill "$sim"
  wait "$sim" || true
}
document QX50 --random-memory 3 Line-4-contacts.d50 read-memory --all
document QX62 --random-bursts 7 Bus-bars.qx6 --instrument QX62 bursts read --all

# shoot INSTRUMENT FILE OUT CLICK...: opens FILE in a 1024x640 main window, clicks at the "x,y"
# given one after the other, and keeps the screen's top left corner.
cat >"$work/shoot" <<'SHOOT'
#!/usr/bin/env bash
set -euo pipefail
bin=$1 work=$2 instrument=$3 file=$4 out=$5
shift 5
rm -rf "$work/config"
mkdir -p "$work/config/ZARN Applications"
printf '[Preferences]\nInstrument=%s\nAskUser=0\n' "$instrument" \
  >"$work/config/ZARN Applications/Kelvane.conf"
XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb "$bin/kelvane" "$work/$file" >/dev/null 2>&1 &
program=$!
for _ in $(seq 60); do
  window=$(xdotool search --onlyvisible --name Kelvane | head -n 1) && [ -n "$window" ] && break
  sleep 0.5
done
xdotool windowmove "$window" 0 0 windowsize "$window" 1024 640
sleep 2
for click in "$@"; do
  xdotool mousemove "${click%,*}" "${click#*,}" click 1
  sleep 3
done
xwd -root -silent | xwdtopnm 2>/dev/null | pnmcut -left 0 -top 0 -width 1024 -height 640 |
  pnmtopng >"$out"
kill "$program"
SHOOT
chmod +x "$work/shoot"
screen=(xvfb-run -a -s "-screen 0 1280x800x24")
# The document window's maximise button.
"${screen[@]}" "$work/shoot" "$bin" "$work" 0 Line-4-contacts.d50 "$here/qx50-document.png" 864,62
# The graph command of the toolbar, then the graph window's maximise button.
"${screen[@]}" "$work/shoot" "$bin" "$work" 2 Bus-bars.qx6 "$here/qx6x-graph.png" 269,34 988,62
