#!/usr/bin/env bash
# Installs the Debian packages of DIST with dpkg, uses the programs from /usr/bin as a user
# would (the console runtime's version, an example run by cvpack, a desktop program of zorer
# under Xvfb) and removes the packages again, checking that nothing of them stays.
#
#   install_check.sh DIST EXAMPLES
#
# It changes the system it runs on: scripts/check-release runs it in a throwaway root.
set -euo pipefail

dist=$1
examples=$2
work=$(mktemp -d)
xvfb=
finish() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

fail() {
    echo "install check: $*" >&2
    exit 1
}

# Holds the output of a command against the text it should be.
expect() {
    local want=$1 got
    shift
    got=$("$@") || fail "$* failed"
    [ "$got" = "$want" ] || fail "$* printed \"$got\", not \"$want\""
}

echo "--- dpkg -i"
dpkg -i "$dist"/corvane_*.deb "$dist"/corvane-dbgsym_*.deb >/dev/null
[ "$(command -v zorerc)" = /usr/bin/zorerc ] || fail "zorerc is not /usr/bin/zorerc"

echo "--- the programs from /usr/bin"
expect "Corvane 2.10 (32-bit) Runtime" zorerc --version
cd "$work"
box=$(printf 'box\t64\tCorvane\t')
expect "$(printf '%sHello, Debian!\t1\n%sCounting: 12345\t1\n%s5 digits; 1/3 is 0.333333333333333\t1' \
    "$box" "$box" "$box")" cvpack run "$examples/hello.cvs" Debian
man -w zorerc zorer cvpack >/dev/null || fail "a manual page is missing"

# A desktop program: the clipboard starts Qt on the display, and the run ends by itself
# unless the clipboard failed.
printf 'CLIPBOARD SET, packaged\nLIST 1, CREATE\nLIST 1, PASTE\nIF @EQUAL(@ITEM(1),packaged)\n  STOP\nEND\nWARN no clipboard\n' \
    >desktop.cvs
cvpack build desktop.cvs -o desktop --runtime zorer 2>/dev/null
Xvfb -displayfd 3 -nolisten tcp -screen 0 800x600x24 3>display 2>/dev/null &
xvfb=$!
until [ -s display ]; do
    kill -0 "$xvfb" 2>/dev/null || fail "Xvfb did not start"
    sleep 0.1
done
# A box would wait for a user: the timeout ends a run that shows one.
DISPLAY=:$(cat display) timeout 120 ./desktop || fail "the desktop program made from zorer failed"

echo "--- dpkg --purge"
installed=$(dpkg -L corvane corvane-dbgsym | sort -u)
dpkg --purge corvane-dbgsym corvane >/dev/null
while read -r path; do
    [ -d "$path" ] || [ ! -e "$path" ] || fail "$path stayed after the removal"
done <<<"$installed"
! command -v zorerc >/dev/null || fail "zorerc stayed after the removal"
echo "installed, used and removed"
