#!/bin/sh
# The first trip by route script, as the README runs it, twice: the same transcript both times,
# then the transcript and the exit code. $1 antarkota, then the seed and step options; SCRIPT
# names another route script.
game=$1
shift
run() { "$game" --headless --scene TestTown --script "${SCRIPT:-content/scripts/first-trip.json}" "$@" 2>/dev/null; }
a=$(run "$@"); code=$?; b=$(run "$@")
[ "$a" = "$b" ] && echo 'same transcript twice'
echo "$a"
echo "exit=$code"
