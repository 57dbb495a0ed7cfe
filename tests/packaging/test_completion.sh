#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completion of kelvane-cli, line by line, in a folder holding one file of each kind.
# usage: test_completion.sh COMPLETION_FILE
set -euo pipefail
completion=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
touch campaign.d50 line4.qx6 notes.txt table.csv
mkdir folder

# line, then the words offered, sorted
cases=(
  "kelvane-cli pr|print program"
  "kelvane-cli --port 2 --baud 9600 me|measure memory"
  "kelvane-cli --baud |19200 4800 9600"
  "kelvane-cli --port |1 2 3 4 5 6 7 8"
  "kelvane-cli --instrument QX62|QX62 QX62-R15"
  "kelvane-cli --language |de en es fr it"
  "kelvane-cli program |set show"
  "kelvane-cli program set |cfg limit lock metal tambiant tcompensation"
  "kelvane-cli program set limit 1 |OFF ON"
  "kelvane-cli program set limit 1 ON 12.5 |MOHM OHM"
  "kelvane-cli program set cfg AUTO OHM2|OHM25 OHM250 OHM2500"
  "kelvane-cli bursts |erase list read"
  "kelvane-cli bursts read --a|--all"
  "kelvane-cli erase --y|--yes"
  "kelvane-cli ls |campaign.d50 folder line4.qx6"
  "kelvane-cli ls campaign.d50 |"
  "kelvane-cli describe |folder line4.qx6"
  "kelvane-cli export |campaign.d50 folder"
  "kelvane-cli convert campaign.d50 |campaign.d50 folder line4.qx6 table.csv"
  "kelvane-cli read-memory --all -o |campaign.d50 folder"
  "kelvane-cli --device /dev/null bursts read --all -o |folder line4.qx6"
  "kelvane-cli print campaign.d50 --columns thr|threshold1 threshold2"
  "kelvane-cli stats line4.qx6 --format |csv json text"
  "kelvane-cli st|stats"
  "kelvane-cli --ver|--verbose --version"
  "kelvane-cli -q identify --f|--format"
  "kelvane-cli memory --format |json text"
  "kelvane-cli ls - --kind |d50 qx6"
  "kelvane-cli describe - --kind |qx6"
  "kelvane-cli convert - out.json --kind d50 --to |csv d50 json qx6"
  "kelvane-cli export campaign.d50 --encoding |utf-8 windows-1252"
  "kelvane-cli export campaign.d50 --e|--encoding"
  "kelvane-cli stats --to |"
)
failures=0
for c in "${cases[@]}"; do
  line=${c%%|*}
  expected=${c#*|}
  offered=$(bash "$here/complete.sh" "$completion" "$line" | tr ' ' '\n' | sed '/^$/d' | sort | xargs)
  if [ "$offered" != "$expected" ]; then
    echo "FAILED: '$line' offers '$offered', not '$expected'" >&2
    failures=$((failures + 1))
  fi
done
echo "${#cases[@]} lines, $failures failed"
[ "$failures" -eq 0 ]
