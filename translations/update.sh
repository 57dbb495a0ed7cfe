#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the translation sources in step with the program's texts: a new text arrives
# unfinished, a text the program no longer has is dropped. Without locations, so that
# moving code does not rewrite the translations.
set -eu
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
for lang in ${*:-fr de es it}; do
    "$lupdate" -silent -no-obsolete -locations none -source-language en -target-language "$lang" -I . \
        app framework graph qx50 qx6x common print -ts "translations/kelvane_$lang.ts"
done
