#!/bin/sh
# The toll drive by route script, twice: the same transcript both times, then the transcript and
# the exit code. $1 antarkota, then further options (--desktop for the window).
game=$1
shift
run() { "$game" --scene TestTown --script content/scripts/toll.json "$@" 2>/dev/null; }
a=$(run "$@"); code=$?; b=$(run "$@")
[ "$a" = "$b" ] && echo 'same transcript twice'
echo "$a"
echo "exit=$code"
